/*
 * These tests drive the File menu's two paper items, answer key and worksheet, and read back what
 * would have come out of the printer. On a machine without a printer, the window offers a PDF file
 * instead; that offer is accepted and the saved file is turned into text page by page. Scripted
 * dialog answers have to be queued before an item is triggered, and the dialog records show
 * afterwards what was asked.
 */
#include <QFileInfo>
#include <QPrinterInfo>

#include "creator_fixture.h"
#include "doubles/pdf_text.h"
#include "paper_quiz.h"

using creator_testing::CreatorWindowTest;
using platform::MessageAnswer;

namespace {

const QString kNoPrinterOffer =
    QStringLiteral("There is no printer set up on this computer. Do you want to save the pages as a PDF file instead?");

class PaperMenuTest : public creator_testing::CreatorWindowTest {
 protected:
  void SetUp() override {
    // Skipping returns from SetUp at once, so neither the window setup nor the test body runs.
    // With a default printer the offer of a PDF would not appear, and pages might really be
    // printed.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is set up here";
    if (!testing_doubles::HavePdfTools()) GTEST_SKIP() << "pdftotext or pdfinfo is missing";
    CreatorWindowTest::SetUp();
  }
  // The menu item's pages, saved as a PDF file in place of the printer.
  QString printToPdf(const char* item, const QString& pdfName) {
    const QString pdf = folder.path(pdfName);
    dialogs.expectMessage(kNoPrinterOffer, MessageAnswer::Yes).expectSave(pdf);
    trigger(item);
    EXPECT_TRUE(dialogs.allAnswered());
    // Pages are joined by form feeds, so a startsWith check looks at the top of page one and
    // contains searches all pages.
    return testing_doubles::PdfPageTexts(pdf).join(u'\f');
  }
};

// The two items' keys are their own: "Save as" has A (and the web page's
// export W), so "answer" and "worksheet" cannot take their first letters.
TEST_F(CreatorWindowTest, TheFileMenusAccessKeysAreDistinct) {
  QStringList keys;
  for (const QAction* item : window->findChild<QMenu*>("mnuFile")->actions()) {
    const QString text = item->text();
    const qsizetype marker = text.indexOf(u'&');
    if (marker >= 0 && marker + 1 < text.size()) keys.append(text.at(marker + 1).toLower());
  }
  keys.sort();
  EXPECT_GE(keys.size(), 10) << keys.join(u' ').toStdString();
  // removeDuplicates returns how many entries it dropped, so 0 means that no two items share a
  // letter.
  EXPECT_EQ(keys.removeDuplicates(), 0) << keys.join(u' ').toStdString();
}

TEST_F(PaperMenuTest, BothItemsPrintTheEditorsQuizAsPdfWhenThereIsNoPrinter) {
  const QString quiz = folder.write("paper.thq", creator_testing::PaperQuiz(4));
  dialogs.expectOpen(quiz);
  trigger("mnuOpen");

  const QString key = printToPdf("mnuPrintAnswerKey", "key.pdf");
  // The save request came last, so last() holds it; its suggested name is built from the open
  // file's: paper.thq gives "paper - answer key.pdf".
  EXPECT_EQ(dialogs.last().request.fileName, "paper - answer key.pdf");
  EXPECT_TRUE(key.startsWith("Answer key\npaper.thq")) << key.left(80).toStdString();
  EXPECT_TRUE(key.contains("Answer: fillword4"));
  EXPECT_TRUE(key.contains("Choice question 4?"));

  // What the editor holds is printed, saved or not.
  typeText(editor().toPlainText().replace("Choice question 4?", "Changed question 4?"));
  const QString sheet = printToPdf("mnuPrintWorksheet", "sheet.pdf");
  EXPECT_EQ(dialogs.last().request.fileName, "paper - worksheet.pdf");
  EXPECT_TRUE(sheet.startsWith("Worksheet\npaper.thq")) << sheet.left(80).toStdString();
  EXPECT_TRUE(sheet.contains("Changed question 4?"));
  EXPECT_FALSE(sheet.contains("fillword"));
  EXPECT_FALSE(sheet.contains("Answer"));
}

TEST_F(PaperMenuTest, AQuizWithoutQuestionsIsNotPrinted) {
  typeText(QStringLiteral("Only notes, no section."));
  dialogs.expectMessage("This quiz holds no question to print.");
  trigger("mnuPrintWorksheet");
  EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(PaperMenuTest, WhatCannotBeReadIsNamedAndTheTeacherMayStop) {
  // A true/false line without a point stops that section's reading.
  typeText(testing_doubles::CrLfLines({"|true false|", "no point here", "|end|", "|essay|", "1. Why?", "|end|"}));
  // The essay section can still be read, so there is something to print and the question is worth
  // asking.
  dialogs.expectMessage(QString(), MessageAnswer::No);
  trigger("mnuPrintAnswerKey");
  EXPECT_TRUE(dialogs.last().text.startsWith("Some of this quiz cannot be read and is left out:"))
      << dialogs.last().text.toStdString();
  EXPECT_EQ(dialogs.records.size(), 1u) << "No prints nothing";
}

}  // namespace
