/*
 * Checks how essay answers become indented, wrapped lines and how those lines reach paper or a
 * PDF. The layout tests compare line lists exactly, with fixed dates and locales, and need no
 * printer. The service tests then pass such lines to a real PDF writer and read the text back
 * through pdftotext, or script the dialogs that appear when no printer exists. Two tests skip
 * themselves when the machine lacks pdftotext or does have a printer.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>

#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"
#include "platform/printing/qt_print_service.h"
#include "player/essay_print_layout.h"

using namespace player;

namespace {

const QString kIndent = QStringLiteral("     ");

// `lines` is the full expected result, indent included, so a case fails on a lost blank as well as
// on a wrong break.
struct WrapCase {
  const char* name;
  QString text;
  QStringList lines;
};

class WrapPrintTextTest : public ::testing::TestWithParam<WrapCase> {};

// The blank at a break stays at the end of its line, so the pieces without their indents join up
// to the original text.
TEST_P(WrapPrintTextTest, BreaksAfterTheLastBlankAmongTheFirst75) {
  EXPECT_EQ(WrapPrintText(GetParam().text), GetParam().lines);
}

// 69 letters, a blank as character 70, then 30 letters: 100 characters.
const QString kBlankAt70 = QString(69, u'a') + u' ' + QString(30, u'b');
// 74 letters and a blank make exactly 75 characters. The break still falls after that blank, which
// leaves an empty rest and so a second line of the bare indent.
const QString kEndsInBlank = QString(74, u'c') + u' ';
// With no blank to break at, 160 characters are cut at 75, leaving 85, then at 75 again, leaving
// 10.
const QString kNoBlank = QString(160, u'x');
// The first 75 characters hold one blank, at character 41, so 41 are taken. The remaining 81 are
// measured afresh and break after their own character 41, leaving the 40 letters f.
const QString kTwoBreaks = QString(40, u'd') + u' ' + QString(40, u'e') + u' ' + QString(40, u'f');

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapPrintTextTest,
    ::testing::Values(
        WrapCase{"Short", "Why?", {kIndent + "Why?"}}, WrapCase{"Empty", "", {kIndent}},
        WrapCase{"LastBlankIsCharacter70", kBlankAt70, {kIndent + kBlankAt70.left(70), kIndent + QString(30, u'b')}},
        WrapCase{"Exactly75EndingInABlank", kEndsInBlank, {kIndent + kEndsInBlank, kIndent}},
        WrapCase{"NoBlankBreaksAfterThe75th",
                 kNoBlank,
                 {kIndent + QString(75, u'x'), kIndent + QString(75, u'x'), kIndent + QString(10, u'x')}},
        WrapCase{"RestIsWrappedAgain",
                 kTwoBreaks,
                 {kIndent + kTwoBreaks.left(41), kIndent + kTwoBreaks.mid(41, 41), kIndent + QString(40, u'f')}},
        WrapCase{"TypedLineBreaksCountAsCharacters",
                 QString(70, u'g') + "\n" + QString(10, u'h'),
                 {kIndent + QString(70, u'g') + "\n" + QString(4, u'h'), kIndent + QString(6, u'h')}}),
    [](const auto& info) { return std::string(info.param.name); });

// The question texts keep their leading blank, so they stand six blanks in while answers stand
// five in. An empty answer still takes a line of its own, made of the indent alone.
TEST(EssayPrintLines, DateQuizAndNameLinesThenEveryQuestionAndAnswerWithAnEmptyLineAfterEach) {
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  EXPECT_EQ(PrintDateLine(QDate(1997, 9, 5), english), "     September 05, 1997");
  EXPECT_EQ(EssayPrintLines("moon.thq", {" Why?", " How?"}, {"Because.", ""}, QDate(2024, 1, 31), english),
            (QStringList{"     January 31, 2024", "     moon.thq", "     Name: ____", "", "      Why?", "",
                         "     Because.", "", "      How?", "", "     ", ""}));
}

// The name has 84 characters: 75 fill the first line and the other 9, "qqqqq.thq", go on the
// second.
TEST(EssayPrintLines, ALongQuizNameIsWrappedByTheSameRule) {
  const QString name = QString(80, u'q') + QStringLiteral(".thq");
  const QStringList lines = EssayPrintLines(name, {}, {}, QDate(2024, 1, 31), QLocale(QLocale::English));
  EXPECT_EQ(lines, (QStringList{"     January 31, 2024", kIndent + QString(75, u'q'), kIndent + "qqqqq.thq",
                                "     Name: ____", ""}));
}

TEST(EssayPrintLines, MonthNamesComeFromTheLocale) {
  EXPECT_EQ(PrintDateLine(QDate(2024, 3, 7), QLocale(QLocale::German)), "     März 07, 2024");
}

// The "-" argument sends the text to standard output. An empty string comes back if the tool
// cannot start or needs more than 30 seconds.
QString PdfText(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!process.waitForFinished(30000)) return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PrintService, PdfPagesHoldTheLinesInOrderAndANewPageStartsOnlyWhenOneIsFull) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext is missing";
  QStringList lines = EssayPrintLines("moon.thq", {" Describe the Moon."}, {"Grey dust\nand no air."},
                                      QDate(1997, 9, 5), QLocale(QLocale::English, QLocale::UnitedStates));
  // With the 8 entries from the layout this makes 158, enough to need a second page.
  for (int i = 1; i <= 150; ++i) lines << kIndent + QStringLiteral("extra line %1").arg(i);
  testing_doubles::TempQuizFolder folder;
  const QString pdf = folder.path("answers.pdf");
  ASSERT_TRUE(platform::WriteLinesAsPdf(lines, pdf, QStringLiteral("Essay answers")));

  const QString text = PdfText(pdf);
  // pdftotext ends a page with a form feed, so the empty piece behind the last one must be skipped
  // or pages.last() would hold nothing.
  const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 2) << "150 lines do not fit on one page";
  EXPECT_LE(pages.size(), 6) << "a page was started before the last one was full";
  EXPECT_TRUE(pages[0].contains("September 05, 1997"));
  const qsizetype question = text.indexOf("Describe the Moon.");
  const qsizetype answer = text.indexOf("Grey dust");
  const qsizetype secondLine = text.indexOf("and no air.");
  // indexOf gives -1 for missing text. Since question must be at least 0 and the others must
  // follow it, this also proves that all three were found.
  EXPECT_TRUE(question >= 0 && question < answer && answer < secondLine) << text.left(400).toStdString();
  EXPECT_TRUE(pages.last().contains("extra line 150"));
}

TEST(PrintService, AFileThatCannotBeWrittenIsReportedAsFailure) {
  EXPECT_FALSE(platform::WriteLinesAsPdf({"x"}, QStringLiteral("/nonexistent-folder-xyz/a.pdf"), "x"));
}

// The three calls take the three ways out in turn: offer refused, file saved, and a chosen path
// that cannot be written, which must add a message naming that path.
TEST(PrintService, WithoutAPrinterOffersThePagesAsAPdfFile) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is set up here";
  const QString offer = QStringLiteral(
      "There is no printer set up on this computer. Do you want to save the pages as a PDF file instead?");
  testing_doubles::TempQuizFolder folder;
  testing_doubles::ScriptedDialogs dialogs;
  platform::QtPrintService service(dialogs, QStringLiteral("Brightquill"));

  dialogs.expectMessage(offer, platform::MessageAnswer::No);
  EXPECT_EQ(service.printLines({"x"}, "Essay answers"), platform::PrintOutcome::Declined);
  dialogs.expectMessage(offer, platform::MessageAnswer::Yes).expectSave(folder.path("answers.pdf"));
  EXPECT_EQ(service.printLines({"x"}, "Essay answers"), platform::PrintOutcome::SavedAsPdf);
  EXPECT_GT(QFileInfo(folder.path("answers.pdf")).size(), 0);
  EXPECT_EQ(dialogs.records.back().request.defaultExtension, "pdf");

  dialogs.expectMessage(offer, platform::MessageAnswer::Yes)
      .expectSave(QStringLiteral("/nonexistent-folder-xyz/a.pdf"))
      .expectMessage("The PDF file /nonexistent-folder-xyz/a.pdf could not be written.");
  EXPECT_EQ(service.printLines({"x"}, "Essay answers"), platform::PrintOutcome::Failed);
}

}  // namespace
