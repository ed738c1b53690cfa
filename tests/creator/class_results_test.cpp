// The class results: a folder of results files read into tables, the CSV
// read back by Python's csv module, and `quizmake --results`.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "creator/class_results.h"
#include "creator/class_results_window.h"
#include "doubles/program_run.h"
#include "doubles/recording_services.h"
#include "creator_fixture.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"

using creator::ClassCell;
using quizfile::AnswerRecord;
using quizfile::SectionKind;

namespace {

// Results are put into one table per hash, so files written with the same value share a table. The
// length is that of a SHA-256 in hex digits, and the printed output shows the first twelve.
const QString kQuiz = QString(64, u'a');
const QString kOtherVersion = QString(64, u'b');

// Both answer texts are "a. x" whatever `right` says, so a cell can turn out Wrong only through
// the flag, not through comparing texts.
AnswerRecord Choice(int number, bool right) {
  return {SectionKind::MultipleChoice, number, QStringLiteral("Q%1?").arg(number), QStringLiteral("a. x"),
          QStringLiteral("a. x"),      right};
}
// The empty verdict is what makes an essay cell Written rather than Right or Wrong, and what keeps
// it out of the shares.
AnswerRecord Essay(int number, const QString& text) {
  return {SectionKind::Essay, number, QStringLiteral("Why?"), text, QString(), std::nullopt};
}

class ClassResultsTest : public ::testing::Test {
 protected:
  // A folder as a teacher collects it: three students of the quiz, one of an
  // older version, a broken file and a stray JSON file.
  ClassResultsTest() {
    // The leading numbers fix the order expected below: Zoë comes before O'Brien in the tables,
    // which sorting by student name would not give.
    write("1 ana.bqresults.json", "Ana", kQuiz, {Choice(1, true), Choice(2, false), Essay(1, "Because.")});
    write("2 zoe.bqresults.json", "Zoë Ünal", kQuiz, {Choice(1, true), Choice(3, true)});
    // The comma and the double quotes in the name force the CSV to quote and escape it, and the
    // line break in the essay must survive in the essay text.
    write("3 obrien.bqresults.json", "O'Brien, \"Bo\"", kQuiz, {Choice(1, false), Essay(1, "Line one\nline two")});
    write("4 old.bqresults.json", "Old", kOtherVersion, {Choice(1, true)});
    // This one names the right format but is cut off before its closing brace, so it does not
    // parse. The next one parses but is no results file. Both are reported in the same words.
    folder.write(QStringLiteral("5 broken.bqresults.json"), QStringLiteral("{\"format\": \"brightquill-results\""));
    folder.write(QStringLiteral("6 notes.json"), QStringLiteral("{\"a\": 1}"));
    folder.write(QStringLiteral("quiz.thq"), QStringLiteral("not read: no .json"));
  }

  // The times are fixed, ten minutes apart, so that the files written do not depend on the clock.
  void write(const QString& name, const QString& student, const QString& sha, std::vector<AnswerRecord> answers) {
    const QDateTime when(QDate(2024, 5, 6), QTime(9, 30));
    const quizfile::QuizResults results{"quizplay", "1.4", "moon.thq",        "The Moon", sha,
                                        student,    when,  when.addSecs(600), {},         std::move(answers)};
    folder.writeBytes(name, quizfile::ResultsJson(results));
  }

  testing_doubles::TempQuizFolder folder;
};

TEST_F(ClassResultsTest, AFolderGivesATablePerVersionAndNamesEveryFileItSkipped) {
  quizfile::CollectingMessageSink sink;
  const creator::ClassResults results = creator::ReadClassResults({folder.folder()}, sink);
  EXPECT_EQ(sink.messages, QStringList({"5 broken.bqresults.json was skipped: it is not a Brightquill results file.",
                                        "6 notes.json was skipped: it is not a Brightquill results file."}));
  // Four files read and two skipped make six of the seven in the folder: quiz.thq is neither read
  // nor counted as skipped.
  EXPECT_EQ(results.filesRead, 4);
  EXPECT_EQ(results.filesSkipped, 2);
  // This must stop the test on failure, since the lines below index into the groups.
  ASSERT_EQ(results.groups.size(), 2u);
  const creator::ClassGroup& quiz = results.groups[0];
  EXPECT_EQ(quiz.sha256, kQuiz) << "the version most students answered comes first";
  ASSERT_EQ(quiz.students.size(), 3u);
  EXPECT_EQ(quiz.students[1].name, "Zoë Ünal");
  // The columns are the union of what the students answered: Ana has no record for question 3 and
  // Zoë none for question 2.
  ASSERT_EQ(quiz.questions.size(), 4u) << "MC 1, 2, 3 and the essay";
  EXPECT_EQ(quiz.questions[3].kind, SectionKind::Essay);
  // Cells run parallel to the questions, so a question without a record still takes its place as
  // Unanswered.
  EXPECT_EQ(quiz.students[0].cells,
            (std::vector{ClassCell::Right, ClassCell::Wrong, ClassCell::Unanswered, ClassCell::Written}));
  EXPECT_EQ(quiz.students[1].cells,
            (std::vector{ClassCell::Right, ClassCell::Unanswered, ClassCell::Right, ClassCell::Unanswered}));
  // Ana and Zoë were right and O'Brien was wrong: 2 of 3.
  EXPECT_DOUBLE_EQ(*quiz.shareRight(0), 200.0 / 3);
  // A share of zero is a value, unlike the empty result for the essay below.
  EXPECT_DOUBLE_EQ(*quiz.shareRight(1), 0);
  EXPECT_FALSE(quiz.shareRight(3)) << "essays are not scored";
  // A student's percent counts only the choices on record: Ana has 1 right of 2, and neither the
  // missing question 3 nor the essay lowers it.
  EXPECT_DOUBLE_EQ(*quiz.students[0].percent, 50);
  EXPECT_EQ(results.groups[1].students.at(0).name, "Old");
  // Zoë wrote no essay, so her name does not appear at all.
  EXPECT_EQ(creator::ClassEssays(quiz), "Essay 1: Why?\n\nAna:\nBecause.\n\nO'Brien, \"Bo\":\nLine one\nline two\n\n");
}

TEST_F(ClassResultsTest, TheCsvReadsBackWithPythonsCsvModule) {
  quizfile::CollectingMessageSink sink;
  const creator::ClassResults results = creator::ReadClassResults({folder.folder()}, sink);
  const QString csvPath = folder.writeBytes(QStringLiteral("class.csv"), creator::ClassCsv(results.groups[0]));
  QProcess reader;
  reader.start(QStringLiteral("python3"), {QStringLiteral(SOURCE_DIR "/tests/scripts/csv_to_json.py"), csvPath});
  // The wait also fails when python3 cannot be started, and then there is neither exit code nor
  // output worth checking.
  ASSERT_TRUE(reader.waitForFinished(60000));
  ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
  const QJsonArray rows = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
  // The csv module returns every field as a string. A wrong answer reads "0" and an unanswered one
  // is empty, so the two stay apart. The essay column says only that something was written, not
  // what.
  const QJsonArray expected = QJsonDocument::fromJson(R"([
    ["name", "total", "percent", "passed", "multipleChoice 1", "multipleChoice 2", "multipleChoice 3", "essay 1"],
    ["Ana", "1", "50.0", "", "1", "0", "", "written"],
    ["Zoë Ünal", "2", "100.0", "", "1", "", "1", ""],
    ["O'Brien, \"Bo\"", "0", "0.0", "", "0", "", "", "written"]
  ])")
                                  .array();
  EXPECT_EQ(rows, expected);
}

TEST_F(ClassResultsTest, TheCommandLinePrintsTheTableWritesTheCsvAndTellsOfSkippedFiles) {
  const QString csv = folder.path(QStringLiteral("out.csv"));
  // Three exit codes are covered here: 1 when some files were skipped, 0 when the only file given
  // was read, and 2 when none could be read.
  const testing_doubles::ProgramRun run =
      testing_doubles::RunProgram(QStringLiteral("quizmake"), {"--results", folder.folder(), "--csv", csv});
  EXPECT_EQ(run.exitCode, 1) << "some files were skipped";
  const QString out = QString::fromUtf8(run.out);
  // The two tabs in a row enclose the empty "passed" column.
  EXPECT_TRUE(out.contains("Zoë Ünal\t2\t100.0\t\tright\tunanswered\tright\tunanswered")) << out.toStdString();
  EXPECT_TRUE(out.contains("Another version of the quiz: The Moon (SHA-256 bbbbbbbbbbbb…)")) << out.toStdString();
  EXPECT_TRUE(QString::fromUtf8(run.err).contains("5 broken.bqresults.json was skipped")) << run.err.toStdString();
  // The CSV is written even though the run ends with status 1.
  QFile written(csv);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(written.readAll().startsWith("name,total,percent,passed,"));

  // The argument may be a single results file as well as a folder.
  EXPECT_EQ(testing_doubles::RunProgram("quizmake", {"--results", folder.path("1 ana.bqresults.json")}).exitCode, 0);
  EXPECT_EQ(testing_doubles::RunProgram("quizmake", {"--results", folder.path("6 notes.json")}).exitCode, 2);
}

TEST_F(ClassResultsTest, TheWindowShowsTableChartAndEssaysAndExportsAndPrints) {
  quizfile::CollectingMessageSink sink;
  testing_doubles::ScriptedDialogs dialogs;
  testing_doubles::RecordingPrinter printer;
  // The dialogs and the printer are declared before the window, so they outlive it.
  creator::ClassResultsWindow window(creator::ReadClassResults({folder.folder()}, sink), dialogs, &printer, nullptr);
  auto* table = window.findChild<QTableWidget*>("tblClass");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 4) << "three students and the share of right answers";
  EXPECT_EQ(table->verticalHeaderItem(1)->text(), "Zoë Ünal");
  EXPECT_EQ(table->item(0, 1)->text(), "wrong");
  EXPECT_EQ(table->item(0, 3)->text(), "written");
  EXPECT_EQ(table->item(3, 0)->text(), "66.7 %");
  // Columns 0 to 3 are the questions, so column 5 lies beyond them and holds Ana's percent.
  EXPECT_EQ(table->item(0, 5)->text(), "50.0");
  ASSERT_NE(window.findChild<QTableWidget*>("tblOtherVersion1"), nullptr);
  EXPECT_TRUE(window.findChild<QLabel*>("lblOtherVersion1")->text().startsWith("Another version of the quiz"));

  auto* chart = window.findChild<QChartView*>("chartShareRight");
  ASSERT_NE(chart, nullptr);
  auto* series = qobject_cast<QBarSeries*>(chart->chart()->series().value(0));
  ASSERT_NE(series, nullptr);
  const QBarSet* shares = series->barSets().value(0);
  ASSERT_EQ(shares->count(), 3) << "the essay has no bar";
  // Only Zoë answered question 3, and rightly. The share is 1 of all 3 students, not 1 of the 1
  // who answered.
  EXPECT_DOUBLE_EQ(shares->at(2), 100.0 / 3);
  EXPECT_TRUE(window.findChild<QPlainTextEdit*>("txtEssays")->toPlainText().contains("Line one\nline two"));

  const QString csv = folder.path(QStringLiteral("class.csv"));
  // The answers are scripted before the click, because the export runs inside it. The message is
  // expected because the folder also holds the older version.
  dialogs.expectSave(csv).expectMessage(
      "The CSV file holds the results of this quiz; those of other versions are left out.");
  window.findChild<QPushButton*>("cmdExportCsv")->click();
  // The proposed name comes from the quiz's file name, moon.thq, not from its title, "The Moon".
  EXPECT_TRUE(dialogs.records.front().request.fileName.endsWith("moon - class.csv"));
  EXPECT_TRUE(QFile::exists(csv));
  window.findChild<QPushButton*>("cmdPrintClass")->click();
  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_TRUE(printer.jobs[0].contains("  Multiple choice 2: wrong"));
}

}  // namespace

namespace {

class ClassResultsMenuTest : public creator_testing::CreatorWindowTest {
 protected:
  QString writeOne(const QString& name, const QString& student) {
    const QDateTime when(QDate(2024, 5, 6), QTime(9, 30));
    return folder.writeBytes(
        name,
        quizfile::ResultsJson({"quizplay", "1.4", "moon.thq", "", kQuiz, student, when, when, {}, {Choice(1, true)}}));
  }
  // Gives null as long as no class results window has been opened under the creator window, so
  // tests check it before use.
  creator::ClassResultsWindow* shown() const { return window->findChild<creator::ClassResultsWindow*>(); }
};

TEST_F(ClassResultsMenuTest, OpenClassResultsShowsTheFilesChosenAndNamesTheSkippedOnes) {
  const QString ana = writeOne("ana.bqresults.json", "Ana");
  const QString junk = folder.write("junk.json", "[]");
  dialogs.expectOpen(ana);
  // The scripted service has one file per open dialog; the real one gives several.
  trigger("mnuOpenClassResults");
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(shown()->results().groups.at(0).students.at(0).name, "Ana");
  EXPECT_EQ(dialogs.records.front().request.filter, "Brightquill results|*.bqresults.json");
  // With nothing readable, the skipped file is named first, then a second box says that none was
  // read, and no window comes back.
  dialogs.expectMessage("junk.json was skipped: it is not a Brightquill results file.")
      .expectMessage("No results file was read.");
  EXPECT_EQ(creator::OpenClassResults(dialogs, window.get(), {junk}), nullptr);
}

TEST_F(ClassResultsMenuTest, AResultsFileOnTheCommandLineOpensTheClassResults) {
  window->startUp(writeOne("zoe.bqresults.json", "Zoë"));
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(shown()->results().groups.at(0).students.at(0).name, "Zoë");
  // The path given at start-up could also be a quiz, so the editor must stay empty when it is a
  // results file.
  EXPECT_TRUE(editor().toPlainText().isEmpty()) << "not loaded as a quiz";
}

}  // namespace
