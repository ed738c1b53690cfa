/*
 * Drives the web page export from the menu, with the save dialog and messages answered by a
 * script. Each test opens a quiz, queues the answers it expects, triggers mnuExportWeb, and then
 * examines the recorded dialogs and the file. Together they show the order of the command: checks
 * first, then the save dialog, then the page and a closing message.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "creator_fixture.h"
#include "doubles/temp_quiz.h"

using creator_testing::FileBytes;
using platform::MessageAnswer;
using platform::MessageIcon;

namespace {

using WebMenuTest = creator_testing::ExportMenuTest;

TEST_F(WebMenuTest, WritesThePageWhereTheSaveDialogSaysAfterTheChecksFoundNothing) {
  const QString quiz = openQuiz({"|essay|", "1. Why do we sleep?", "url. ", "|end|", ""});
  const QString out = folder.path(QStringLiteral("homework.html"));
  // The queue follows the order in which the dialogs appear: first the file name, then the report.
  dialogs.expectSave(out).expectMessage(
      QStringLiteral("The web page %1 was written. It plays the quiz in any browser.").arg(out));
  trigger("mnuExportWeb");

  EXPECT_EQ(dialogs.records[kSaving].request.title, QStringLiteral("Export as web page"));
  EXPECT_EQ(dialogs.records[kSaving].request.filter, QStringLiteral("Web pages|*.html"));
  EXPECT_EQ(dialogs.records[kSaving].request.defaultExtension, QStringLiteral("html"));
  // The proposed name is the quiz's own with the ending html, in the quiz's folder.
  EXPECT_EQ(dialogs.records[kSaving].request.fileName, QFileInfo(quiz).dir().filePath(QStringLiteral("week1.html")));
  EXPECT_EQ(dialogs.records[kSaving + 1].icon, MessageIcon::Information);
  const QByteArray page = FileBytes(out);
  EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
  EXPECT_TRUE(page.contains("Why do we sleep?"));
}

// A missing media file does not stop the export: the page is still written, and the message names
// the question and file under an exclamation icon instead of the information one.
TEST_F(WebMenuTest, ListsWhatThePageGoesWithout) {
  openQuiz({"|true false|", "1. The Sun is a star.", "true", "url. ", "mm. gone.wav", "|end|", ""});
  const QString out = folder.path(QStringLiteral("page.html"));
  dialogs.expectSave(out).expectMessage(QStringLiteral("The web page %1 was written without:\n"
                                                       "True / false question 1: gone.wav is left out: the file is "
                                                       "not there")
                                            .arg(out));
  trigger("mnuExportWeb");
  EXPECT_EQ(dialogs.last().icon, MessageIcon::Exclamation);
  EXPECT_TRUE(QFile::exists(out));
}

TEST_F(WebMenuTest, ShowsTheChecksFindingsAsTestDoesAndWritesNoPage) {
  // None of the three choices is marked as right, which is what the check objects to.
  openQuiz({"|multiple choice|", "1. Which?", "a. x", "b. y", "c. z", "url. ", "mm. ", "|end|", ""});
  // The check's finding comes as Test shows it; no save dialog follows.
  dialogs.expectMessage();
  trigger("mnuExportWeb");
  // The finding takes the place in the records where a save dialog would stand, and nothing may
  // follow it. The size is asserted first because the next line indexes that record.
  ASSERT_EQ(dialogs.records.size(), kSaving + 1);
  EXPECT_TRUE(dialogs.records[kSaving].text.contains(QStringLiteral("multiple choice question")));
}

TEST_F(WebMenuTest, WritesNothingWhenTheSaveDialogIsCancelled) {
  openQuiz({"|essay|", "1. Why?", "url. ", "|end|", ""});
  // An empty path stands for Cancel. The test then looks for week1.html, the name the dialog would
  // have proposed.
  dialogs.expectSave(std::nullopt);
  trigger("mnuExportWeb");
  EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("week1.html"))));
}

}  // namespace
