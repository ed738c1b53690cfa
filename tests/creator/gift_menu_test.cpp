/*
 * Drives the creator's GIFT import and export through the window's menu actions, with scripted
 * dialogs standing in for the user. Each test first queues the answers in the order in which the
 * command will ask, then triggers the menu item, and afterwards looks at the recorded dialogs, the
 * editor and the files in the test folder. Import runs from the question about unsaved changes to
 * the file box, the conversion and the report. Export runs from the editor's text to the file box,
 * the written file and the report. Neither gives the quiz a current file.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "creator/creator_title.h"
#include "creator_fixture.h"
#include "quizfile/gift/gift_mapping.h"

using creator_testing::CreatorWindowTest;
using creator_testing::FileBytes;
using platform::MessageAnswer;
using platform::MessageIcon;
using testing_doubles::DialogKind;

namespace {

// Both directions offer the same filter, so an import and an export test compare against this one
// value.
const QString kGiftFilter = QStringLiteral("GIFT files|*.gift *.txt");

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class GiftMenuTest : public CreatorWindowTest {};

TEST_F(GiftMenuTest, ImportPutsTheConvertedQuizIntoTheEditorAsNewTextAndShowsTheReport) {
  const QString gift =
      folder.write(QStringLiteral("bank.gift"), QStringLiteral("::T1::The Sun is a star.{T}\n\nPi?{#3.14}\n"));
  // The expected text and report come from the converter itself, so the test checks what the
  // window does with the result and not the conversion rules.
  const quizfile::GiftImport expected = quizfile::ImportGift(FileBytes(gift));
  // Stops the test here if there is no quiz text, because the optional is dereferenced below.
  ASSERT_TRUE(expected.quizText);
  editor().setText(QStringLiteral("old text"));
  dialogs.expectOpen(gift).expectMessage(expected.report.lines().join(u'\n'));
  trigger("mnuImportGift");

  EXPECT_EQ(dialogs.records[0].request.title, QStringLiteral("Import GIFT"));
  EXPECT_EQ(dialogs.records[0].request.filter, kGiftFilter);
  EXPECT_EQ(dialogs.records[1].icon, MessageIcon::Exclamation);  // something was left out
  // fileText() is the text with CR LF line ends, as it goes to a file, while text() gives bare
  // line feeds.
  EXPECT_EQ(editor().fileText(), *expected.quizText);
  EXPECT_TRUE(window->isWindowModified());
  EXPECT_TRUE(window->currentFile().isEmpty());
  EXPECT_EQ(window->windowTitle(), creator::kCreatorTitle + "[*]");
}

// The imported quiz has no file yet: its pictures go beside the GIFT file,
// where the quiz is then saved.
TEST_F(GiftMenuTest, ImportPutsAPictureBesideTheGiftFile) {
  const QString gift =
      folder.write(QStringLiteral("bank.gift"), QStringLiteral("[html]Sun? <img src=\"sun.bmp\"> {T}\n"));
  folder.writeBytes(QStringLiteral("sun.bmp"), "BM sun");
  dialogs.expectOpen(gift).expectMessage();
  trigger("mnuImportGift");
  // The picture must stand on an mm. line of its own, hence the line break on both sides of the
  // searched text.
  EXPECT_TRUE(editor().fileText().contains(QStringLiteral("\r\nmm. sun.bmp\r\n"))) << editor().fileText().toStdString();
  EXPECT_EQ(dialogs.records[1].icon, MessageIcon::Information);  // nothing was dropped
  EXPECT_EQ(FileBytes(folder.path(QStringLiteral("sun.bmp"))), QByteArray("BM sun"));
}

TEST_F(GiftMenuTest, ImportAsksAboutUnsavedChangesFirst) {
  const QString kUnsaved = QStringLiteral("The quiz has changes that are not saved. Save them first?");
  const QString gift = folder.write(QStringLiteral("q.gift"), QStringLiteral("Why?{}\n"));
  editor().setFocus();
  // Real key strokes are needed: they mark the document as modified, which setText() does not, and
  // without that mark no question would come.
  QTest::keyClicks(&editor(), QStringLiteral("typed"));

  // Cancel ends the command before the file box, so no Open answer is queued.
  dialogs.expectMessage(kUnsaved, MessageAnswer::Cancel);
  trigger("mnuImportGift");
  EXPECT_EQ(editor().text(), QStringLiteral("typed"));

  dialogs.expectMessage(kUnsaved, MessageAnswer::No).expectOpen(gift).expectMessage();
  trigger("mnuImportGift");
  // The typed text is gone, and the empty answer braces have become an essay question with a blank
  // url. line.
  EXPECT_EQ(editor().text(), QStringLiteral("|essay|\n1. Why?\nurl. \n\n|end|\n"));
}

TEST_F(GiftMenuTest, ImportLeavesTheEditorAloneOnCancelOrWithoutAQuestion) {
  editor().setText(QStringLiteral("keep me"));
  // std::nullopt plays a cancelled file box; a chosen file is passed as its path.
  dialogs.expectOpen(std::nullopt);
  trigger("mnuImportGift");

  const QString notes = folder.write(QStringLiteral("notes.gift"), QStringLiteral("// only notes\n"));
  dialogs.expectOpen(notes).expectMessage(notes + QStringLiteral(" holds no GIFT question."));
  trigger("mnuImportGift");

  const QString missing = folder.path(QStringLiteral("missing.gift"));
  dialogs.expectOpen(missing).expectMessage();
  trigger("mnuImportGift");
  // Only the start is compared, since the reason that follows the path comes from the system.
  EXPECT_TRUE(dialogs.last().text.startsWith(QStringLiteral("Cannot open the GIFT file ") + missing));
  EXPECT_EQ(editor().text(), QStringLiteral("keep me"));
}

TEST_F(GiftMenuTest, ExportSavesTheEditorsQuizAsGiftAndShowsTheReport) {
  editor().setText(QStringLiteral("|essay|\n1. Why do we sleep?\nurl. pages/sleep.htm\n|end|\n"));
  const QString out = folder.path(QStringLiteral("sleep.gift"));
  dialogs.expectSave(out).expectMessage(
      QStringLiteral("Dropped: 1 more-information page.\n"
                     "Carried over: 0 multiple choice, 0 true/false, 0 fill in the blank, 1 essay, 0 matching."));
  trigger("mnuExportGift");

  EXPECT_EQ(dialogs.records[0].request.title, QStringLiteral("Export as GIFT"));
  EXPECT_EQ(dialogs.records[0].request.filter, kGiftFilter);
  EXPECT_EQ(dialogs.records[0].request.defaultExtension, QStringLiteral("gift"));
  // The url. line has no place in the GIFT text, which is why the report counts one dropped page.
  EXPECT_EQ(FileBytes(out), QByteArray("Why do we sleep? {}\n\n"));
  EXPECT_TRUE(window->currentFile().isEmpty());  // the quiz itself is not saved
}

TEST_F(GiftMenuTest, ExportAsksBeforeReplacingAndWritesNothingOnNo) {
  editor().setText(QStringLiteral("|essay|\n1. Why?\n|end|\n"));
  const QString out = folder.write(QStringLiteral("old.gift"), QStringLiteral("old"));
  dialogs.expectSave(out).expectMessage(QStringLiteral("File already exists. Replace?"), MessageAnswer::No);
  trigger("mnuExportGift");
  EXPECT_EQ(FileBytes(out), QByteArray("old"));

  // A cancelled box ends the export without a report, so nothing more is queued.
  dialogs.expectSave(std::nullopt);
  trigger("mnuExportGift");
}

TEST_F(GiftMenuTest, ExportOfATextWithoutQuestionsSaysSoAndAsksForNoFile) {
  editor().setText(QStringLiteral("Notes for next week."));
  dialogs.expectMessage(QStringLiteral("This quiz holds no question to export as GIFT."));
  trigger("mnuExportGift");
  // The check for questions comes before the file box, so no Save box may be among the records.
  for (const auto& record : dialogs.records) EXPECT_NE(record.kind, DialogKind::Save);
}

}  // namespace
