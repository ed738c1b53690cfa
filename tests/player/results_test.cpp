// The results of an attempt: what the windows hand to the record, the File >
// Results summary, and the file it saves, validated against the schema.

#include <QApplication>
#include <QDate>
#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "player/main_window.h"
#include "player/question_window.h"
#include "player/player_fixture.h"
#include "player/essay_print_layout.h"
#include "player/results_summary.h"

using namespace player;
using quizfile::SectionKind;

namespace {

// The tests below count on its contents: 6 multiple choice questions, 5 statements and 2 blanks.
const QString kSample = QStringLiteral(SOURCE_DIR "/samples/solar_system.thq");

// A clock that stands where the test puts it: the attempt's start is known.
class StillClock : public QuizClock {
 public:
  // Time moves only when a test assigns `at`, so start times can be compared exactly.
  QDateTime now() const override { return at; }
  QDateTime at = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
};

class ResultsTest : public player_testing::PlayerWindowTest {
 protected:
  // By the time this body runs, `window` has been built from the services that keepingAttempts()
  // filled in, so the sample starts with the still clock and the test's attempt folder in place.
  ResultsTest() { window.startUp(kSample); }

  // Kept attempts go to the test's folder, timed by the still clock, with
  // half as much time again granted.
  PlayerServices& keepingAttempts() {
    // Called from the initialiser of `window`, so the services are complete before the window sees
    // them. They hold a pointer to the fixture's clock, which must outlive the window.
    services.clock = &clock;
    services.attemptFolder = attempts.path();
    // 50 is a percentage: a 20 minute limit becomes 30. The flag grants unlimited time when true.
    services.extraTime = {50, false};
    return services;
  }

  // The sample with a settings section after it: 20 minutes, shuffled
  // choices and the pass mark `mark`.
  QString markedSample(int mark) {
    // The settings go after the sample's own sections as one more section, so the questions and
    // their right answers stay those of the sample. Returns the path of the new quiz.
    QFile sample(kSample);
    EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
    const QString settings = testing_doubles::CrLfLines(
        {"|settings|", "time limit: 20", "shuffle choices: yes", QStringLiteral("pass mark: %1").arg(mark), "|end|"});
    return folder.write(QStringLiteral("marked.thq"), QString::fromUtf8(sample.readAll()) + settings);
  }

  // Opens `quiz`, saying yes to its time limit (20 minutes and the extra half).
  void startTimed(const QString& quiz) {
    // The answer is queued before startUp, which asks the question while it runs. 20 minutes plus
    // 50 % gives the 30 in the text.
    dialogs.expectMessage(QStringLiteral("This quiz has a time limit of 30 minutes. Start?"),
                          platform::MessageAnswer::Yes);
    window.startUp(quiz);
  }

  // Saves the results to `name` in the test's folder (the student "Ada") and
  // checks the file against the schema; its JSON.
  QJsonObject saveValidated(const QString& name) {
    const QString path = folder.path(name);
    // Queued in the order they are asked, first the name, then the file. An attempt asks for its
    // name once, so call this only while the attempt has none.
    dialogs.expectInput(QStringLiteral("Ada")).expectSave(path);
    EXPECT_TRUE(SaveResults(services));
    QProcess validator;
    // Needs python3 on the path. The script gets the schema and the saved file and reports by its
    // exit code; its error output becomes the failure message.
    validator.start(
        "python3", {SOURCE_DIR "/tests/scripts/validate_json.py", SOURCE_DIR "/docs/results-format.schema.json", path});
    EXPECT_TRUE(validator.waitForFinished(60000));
    EXPECT_EQ(validator.exitCode(), 0) << validator.readAllStandardError().toStdString();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
  }

  // Clicks the section's button as a student would, then fetches the window for that kind. The
  // caller does not own the result.
  QWidget* open(SectionKind kind) {
    window.sectionButton(kind)->click();
    return window.openQuestionWindow(kind);
  }

  // Chooses answer `index` (1 to 3) of every question, then shows the score:
  // the number the score label gives.
  int answerAllWith(SectionKind kind, int index) {
    // Only for the multiple choice and true or false windows: the cast below is unchecked, and the
    // label names are theirs.
    QWidget* questions = open(kind);
    // Each press moves on to the next question, so pressing the same label questionCount() times
    // answers them all without scrolling.
    for (int i = 0; i < static_cast<ChoiceQuestionWindow*>(questions)->questionCount(); ++i)
      QMetaObject::invokeMethod(controlOf<QLabel>(questions, QStringLiteral("lblanswer%1").arg(index)), "press");
    controlOf<QPushButton>(questions, "cmdScore")->click();
    // The first word of the label is the number of wrong answers; the callers subtract it from the
    // question count to get the right ones.
    return controlOf<QLabel>(questions, "lblScore")->text().section(u' ', 0, 0).toInt();
  }

  // Runs File > Results; `inDialog` acts on it while it is up.
  void withSummary(const std::function<void(QDialog&)>& inDialog) {
    // Queued before the menu action is triggered, because the dialog is modal and trigger() does
    // not return until it closes. The timer fires inside the dialog's own event loop, while the
    // locals captured by reference are still alive.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->objectName(), "frmResults");
      inDialog(*dialog);
      // Closes the dialog whatever `inDialog` did; otherwise trigger() would wait for ever.
      dialog->reject();
    });
    window.findChild<QAction*>("mnuResults")->trigger();
  }

  // One row for each kind of section. Column 0 is the number answered (written, for essays), 1 the
  // right ones and 2 the wrong ones.
  static QString cell(QDialog& dialog, SectionKind kind, int column) {
    return controlOf<QTableWidget>(&dialog, "tblResults")->item(int(quizfile::KindIndex(kind)), column)->text();
  }

  // The order of these three matters: the initialiser of `window` uses the clock and the folder,
  // so both must be declared above it. They are also destroyed after it.
  StillClock clock;
  QTemporaryDir attempts;
  MainQuizWindow window{keepingAttempts()};
};

TEST_F(ResultsTest, OnlyAnswersWhoseScoreWasShownCount) {
  QWidget* questions = open(SectionKind::TrueFalse);
  // Five presses, one for each statement, but no click on the score button yet.
  for (int i = 0; i < 5; ++i) QMetaObject::invokeMethod(controlOf<QLabel>(questions, "lblanswer1"), "press");
  withSummary([](QDialog& dialog) {
    EXPECT_EQ(cell(dialog, SectionKind::TrueFalse, 0), "0") << "every statement chosen, no score shown yet";
    EXPECT_EQ(controlOf<QLabel>(&dialog, "lblOverall")->text(), "No answer has been scored yet.");
    EXPECT_EQ(controlOf<QLabel>(&dialog, "lblPassed")->text(), "This quiz sets no pass mark.");
  });
  // Showing the score is what hands the answers to the record; the same five choices count from
  // here on.
  controlOf<QPushButton>(questions, "cmdScore")->click();
  const int wrong = controlOf<QLabel>(questions, "lblScore")->text().section(u' ', 0, 0).toInt();
  withSummary([wrong](QDialog& dialog) {
    EXPECT_EQ(cell(dialog, SectionKind::TrueFalse, 0), "5");
    EXPECT_EQ(cell(dialog, SectionKind::TrueFalse, 1), QString::number(5 - wrong));
    EXPECT_EQ(cell(dialog, SectionKind::TrueFalse, 2), QString::number(wrong));
  });
}

// A whole play of the sample, the answers chosen here; the saved file holds
// what the windows scored and passes the schema.
TEST_F(ResultsTest, TheSavedFileHoldsTheWindowsScoresAndPassesTheSchema) {
  const int choiceWrong = answerAllWith(SectionKind::MultipleChoice, 1);
  const int statementWrong = answerAllWith(SectionKind::TrueFalse, 2);

  QWidget* blanks = open(SectionKind::FillInBlank);
  // The first answer is right and the second wrong, giving one of each in the totals. cmdCheck has
  // to come before cmdNext, which leaves the question.
  for (const char* typed : {"Earth", "not it"}) {
    controlOf<QLineEdit>(blanks, "txtAnswer")->setText(QString::fromUtf8(typed));
    controlOf<QPushButton>(blanks, "cmdCheck")->click();
    controlOf<QPushButton>(blanks, "cmdNext")->click();
  }
  QWidget* essays = open(SectionKind::Essay);
  // An essay has no score to show, so having text is enough to count as written. The guillemets,
  // like the name further down, carry non-ASCII characters through to the file.
  controlOf<QPlainTextEdit>(essays, "txtAnswer")->insertPlainText(QStringLiteral("It has no air, «so» no sound."));

  const QString path = folder.path(QStringLiteral("out.bqresults.json"));
  // Both answers are queued before the dialog opens, since the click on cmdSaveResults asks for
  // them at once.
  dialogs.expectInput(QStringLiteral("Zoë Ünal")).expectSave(path);
  withSummary([&](QDialog& dialog) {
    EXPECT_EQ(cell(dialog, SectionKind::MultipleChoice, 2), QString::number(choiceWrong));
    EXPECT_EQ(cell(dialog, SectionKind::Essay, 0), "1");
    controlOf<QPushButton>(&dialog, "cmdSaveResults")->click();
  });
  // The name offered in the save dialog, not the path that the script answered with.
  const QString proposed = dialogs.last().request.fileName;
  EXPECT_TRUE(
      proposed.endsWith("/solar_system - Zoë Ünal - " + QDate::currentDate().toString(Qt::ISODate) + ".bqresults.json"))
      << proposed.toStdString();

  QProcess validator;
  validator.start("python3",
                  {SOURCE_DIR "/tests/scripts/validate_json.py", SOURCE_DIR "/docs/results-format.schema.json", path});
  ASSERT_TRUE(validator.waitForFinished(60000));
  EXPECT_EQ(validator.exitCode(), 0) << validator.readAllStandardError().toStdString();

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
  EXPECT_EQ(root["student"].toString(), "Zoë Ünal");
  EXPECT_EQ(root["quiz"]["file"].toString(), "solar_system.thq");
  EXPECT_EQ(root["quiz"]["title"].toString(), "Brightquill sample quiz: Our Solar System");
  QFile quiz(kSample);
  ASSERT_TRUE(quiz.open(QIODevice::ReadOnly));
  // The hash covers the quiz file's raw bytes, so a change of line endings alone would give
  // another value.
  EXPECT_EQ(root["quiz"]["sha256"].toString(), quizfile::Sha256Hex(quiz.readAll()));
  const QJsonObject totals = root["totals"].toObject();
  EXPECT_EQ(totals["multipleChoice"]["answered"].toInt(), 6);
  EXPECT_EQ(totals["multipleChoice"]["wrong"].toInt(), choiceWrong);
  EXPECT_EQ(totals["trueFalse"]["wrong"].toInt(), statementWrong);
  EXPECT_EQ(totals["fillInBlank"]["right"].toInt(), 1);
  EXPECT_EQ(totals["fillInBlank"]["wrong"].toInt(), 1);
  EXPECT_EQ(totals["essay"]["written"].toInt(), 1);
  EXPECT_EQ(totals["matching"]["answered"].toInt(), 0);
  // Right answers over the three scored kinds, with the 1 for the first blank. The essay is left
  // out on both sides: with 4 wrong choices and 3 wrong statements this is 2 + 2 + 1 = 5, and 5 of
  // 13 is about 38.5 %.
  const int right = 6 - choiceWrong + 5 - statementWrong + 1;
  EXPECT_DOUBLE_EQ(totals["percent"].toDouble(), 100.0 * right / (6 + 5 + 2));
  EXPECT_TRUE(totals["passed"].isNull()) << "no pass mark, no verdict";
  EXPECT_TRUE(root["settings"]["passMarkPercent"].isNull());
  const QJsonArray answers = root["answers"].toArray();
  // 14 records: the 13 scored answers and the essay. The unopened matching section adds none.
  ASSERT_EQ(answers.size(), 6 + 5 + 2 + 1);
  // Multiple choice comes first in the array, so entry 0 is question 1, where answer 1 was chosen.
  EXPECT_EQ(answers[0]["given"].toString(), "a. Mercury");
  EXPECT_EQ(answers[0]["correct"].toBool(), true);
  for (const QJsonValue& answer : answers)
    EXPECT_FALSE(answer.toObject().contains("explanation")) << "a quiz without why. lines has no explanation";
}

// Each answer carries its question's explanation (matching: the section's),
// whether the student answered right or wrong.
TEST_F(ResultsTest, TheSavedFileCarriesEachAnswersExplanation) {
  window.startUp(QStringLiteral(SOURCE_DIR "/samples/solar_system_explained.thq"));
  answerAllWith(SectionKind::MultipleChoice, 1);
  QWidget* matching = open(SectionKind::Matching);
  // Space on a letter picks it up and Space on a box puts it down, so the letter has to come
  // first. Each term gets the letter of its own row, right or wrong; only the explanations matter
  // here.
  for (int row = 0; row < 5; ++row)  // each letter by Space onto the box of its row
    for (const char* array : {"lblDefOrder_%1", "lblHolder_%1"}) {
      auto* label = controlOf<QLabel>(matching, QString::fromLatin1(array).arg(row));
      label->setFocus();
      QTest::keyClick(label, Qt::Key_Space);
    }
  controlOf<QPushButton>(matching, "cmdScore")->click();
  QWidget* essays = open(SectionKind::Essay);
  controlOf<QPlainTextEdit>(essays, "txtAnswer")->insertPlainText(QStringLiteral("Grey and silent."));

  const QJsonArray answers = saveValidated(QStringLiteral("explained.bqresults.json"))["answers"].toArray();
  // Searches by kind and number, as numbers start again at 1 in each section. A record not found
  // gives Undefined, which equals no expected text.
  const auto explanationOf = [&answers](const char* kind, int number) {
    for (const QJsonValue& answer : answers)
      if (answer["kind"] == QLatin1String(kind) && answer["number"] == number) return answer["explanation"];
    return QJsonValue(QJsonValue::Undefined);
  };
  EXPECT_EQ(explanationOf("multipleChoice", 1),
            "Mercury has the smallest orbit of all the planets. Venus comes second and Mars fourth, after the Earth.");
  // 26 is the length of the expected beginning, so the rest of the explanation may change freely.
  EXPECT_EQ(explanationOf("multipleChoice", 2).toString().left(26), "A star makes its own light") << "answered wrong";
  EXPECT_TRUE(explanationOf("matching", 1).toString().startsWith("Venus is hotter than Mercury"));
  // Two missing records would compare equal too; the line above has already shown that term 1 has
  // a text.
  EXPECT_EQ(explanationOf("matching", 2), explanationOf("matching", 1)) << "the section's, on every term";
  EXPECT_TRUE(explanationOf("essay", 1).toString().startsWith("A good answer mentions the grey dust"));
}

// The choice window hands its answers over as the others do, each with its
// question's explanation.
TEST_F(ResultsTest, AChoiceAnswerCarriesItsExplanation) {
  // Only question 1 has a why. line, so the two records show both the filled and the empty
  // explanation.
  window.startUp(folder.write(QStringLiteral("choice.thq"),
                              testing_doubles::CrLfLines({"|choice|", "1. The largest planet?", "a. Jupiter", "b. Mars",
                                                          "a", "why. It holds more than all the others together.",
                                                          "2. A star?", "a. The Moon", "b. The Sun", "b", "|end|"})));
  QWidget* questions = open(SectionKind::Choice);
  for (const char* answer : {"optAnswer1", "optAnswer2"}) {
    auto* button = controlOf<QAbstractButton>(questions, answer);
    // Clicks near the left edge, where the button's indicator is, instead of the centre that QTest
    // takes by default. The first click moves on to question 2, so the second button answers that
    // one.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }
  controlOf<QPushButton>(questions, "cmdScore")->click();
  // Read straight from the shared record, with no file in between.
  const std::vector<quizfile::AnswerRecord>& answers = context.results.answers();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].explanation, "It holds more than all the others together.");
  EXPECT_EQ(answers[1].explanation, "") << "question 2 has none";
}

// One pass mark against one way of answering the statements. `name` ends up in the test's name,
// `passLine` is the summary's text and `passed` the value in the saved file.
struct MarkCase {
  const char* name;
  int mark;
  int trueFalseAnswer;  // 1 (true: 3 of the sample's 5 right) or 2 (false: 2 of 5)
  const char* passLine;
  bool passed;
};

// Joins the whole ResultsTest fixture to the parameter, so each case gets its own window, clock
// and folders.
class MarkedResults : public ResultsTest, public ::testing::WithParamInterface<MarkCase> {};

// The quiz's pass mark decides, exactly at the boundary; the file carries the
// settings in force and the kept start of the attempt.
TEST_P(MarkedResults, TheSummaryAndTheFileSayPassedOrNot) {
  const MarkCase& c = GetParam();
  startTimed(markedSample(c.mark));
  // Looked at before any answer is scored: the summary then names the mark but gives no verdict,
  // even for a mark of 0.
  withSummary([&](QDialog& dialog) {
    EXPECT_EQ(controlOf<QLabel>(&dialog, "lblPassed")->text(),
              QStringLiteral("Pass mark: %1 %. No answer has been scored yet.").arg(c.mark));
  });
  answerAllWith(SectionKind::TrueFalse, c.trueFalseAnswer);
  withSummary([&](QDialog& dialog) {
    EXPECT_EQ(controlOf<QLabel>(&dialog, "lblPassed")->text(), QString::fromUtf8(c.passLine));
  });

  const QJsonObject root = saveValidated(QStringLiteral("marked.bqresults.json"));
  // Compared as a JSON value, so a null or a missing verdict does not pass for false.
  EXPECT_EQ(root["totals"]["passed"], QJsonValue(c.passed));
  const QJsonObject settings = root["settings"].toObject();
  // The limit is the quiz's own 20 minutes, not the 30 the student was asked about; the extra 10
  // have a field of their own.
  EXPECT_EQ(settings["timeLimitMinutes"], QJsonValue(20));
  EXPECT_EQ(settings["extraTimeMinutes"], QJsonValue(10)) << "half of 20 minutes granted";
  EXPECT_EQ(settings["passMarkPercent"], QJsonValue(c.mark));
  // A seed of zero is ruled out first, so that a field left at zero cannot match by accident.
  ASSERT_NE(context.attemptSeed, 0u);
  EXPECT_EQ(settings["shuffleSeed"].toInteger(), static_cast<qint64>(context.attemptSeed));
  // The file stores the start as ISO text; parsed back, it must be the still clock's time, which
  // has not moved since startTimed().
  EXPECT_EQ(QDateTime::fromString(root["attempt"]["started"].toString(), Qt::ISODate), clock.now());
}

// 3 of 5 is 60 %, which meets a mark of 60 and misses 61; 2 of 5 is 40 %, enough only for the mark
// of 0. The last argument names the tests, so each name must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Marks, MarkedResults,
                         ::testing::Values(MarkCase{"ThreeOfFiveReachSixty", 60, 1, "Passed", true},
                                           MarkCase{"ThreeOfFiveMissSixtyOne", 61, 1, "Not passed", false},
                                           MarkCase{"TwoOfFiveMissSixty", 60, 2, "Not passed", false},
                                           MarkCase{"NoneNeededPassesAnyScore", 0, 2, "Passed", true}),
                         [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// Reopened after a restart, the attempt keeps its first start and its seed;
// unlimited extra time leaves the limit written and the extra time null.
TEST_F(ResultsTest, AReopenedAttemptKeepsItsStartInTheResults) {
  // Set before either window starts, as the limit is worked out when the quiz opens. The 0 has no
  // effect beside the unlimited flag.
  services.extraTime = {0, true};
  const QString quiz = markedSample(50);
  MainQuizWindow first(services);
  first.startUp(quiz);  // unlimited: no start question, the order still kept
  // Read now, because reopening the quiz below fills the same context again.
  const quint64 seed = context.attemptSeed;
  const QDateTime started = clock.now();
  // From 9:00 to 12:00, far past the 20 minute limit, so a start taken anew would differ from the
  // kept one.
  clock.at = started.addSecs(3 * 60 * 60);  // the player closed and opened again later
  // A second window on the same services plays the restart: it shares the attempt folder, from
  // which the start and the seed come back.
  MainQuizWindow reopened(services);
  reopened.startUp(quiz);
  const quizfile::QuizResults again = context.results.results(clock.now());
  EXPECT_EQ(again.started, started);
  EXPECT_EQ(again.settings.shuffleSeed, std::optional<qint64>(static_cast<qint64>(seed)));
  EXPECT_EQ(again.settings.timeLimitMinutes, std::optional<int>(20));
  // No value, rather than 0 minutes, stands for unlimited time.
  EXPECT_EQ(again.settings.extraTimeMinutes, std::nullopt);
}

TEST_F(ResultsTest, TheNameIsAskedOncePerAttemptAndGoesOnTheEssayPrint) {
  // One name but two cancelled save dialogs. Cancelling makes SaveResults return false, yet the
  // name given before it is kept for the attempt.
  dialogs.expectInput(QStringLiteral("Ada")).expectSave(std::nullopt).expectSave(std::nullopt);
  EXPECT_FALSE(SaveResults(services));
  EXPECT_FALSE(SaveResults(services)) << "the second save asks no name";
  // No input is queued at this point, so the name must come from the attempt and not from a
  // dialog.
  EXPECT_EQ(*AskStudentName(services), "Ada");
  const QStringList lines = EssayPrintLines("q.thq", {}, {}, QDate(2024, 1, 31), QLocale(QLocale::English), "Ada");
  EXPECT_EQ(lines.value(2), "     Name: Ada");
  // Starting the quiz again, even the same file, begins a new attempt and drops the name. The
  // cancelled input below then gives no name at all.
  window.startUp(kSample);
  dialogs.expectInput(std::nullopt);
  EXPECT_FALSE(AskStudentName(services)) << "a new attempt asks again";
}

TEST_F(ResultsTest, PrintResultsGivesTheSummaryAndEachAnswerWithItsVerdict) {
  // Answering false throughout gets 2 of the 5 right, so `wrong` is 3 and the summary line reads 5
  // answered, 2 right, 3 wrong.
  const int wrong = answerAllWith(SectionKind::TrueFalse, 2);
  // Printing asks for the student's name as saving does, and no file dialog follows.
  dialogs.expectInput(QStringLiteral("Ada"));
  withSummary([](QDialog& dialog) { controlOf<QPushButton>(&dialog, "cmdPrintResults")->click(); });
  ASSERT_EQ(printer.jobs.size(), 1u);
  const QStringList& lines = printer.jobs[0];
  // value() gives an empty string past the end, so a job that is too short fails the comparison
  // instead of stopping the test program.
  EXPECT_EQ(lines.value(1), "     Brightquill sample quiz: Our Solar System");
  EXPECT_EQ(lines.value(2), "     Name: Ada");
  EXPECT_TRUE(
      lines.contains(QStringLiteral("     True or false: 5 answered, %1 right, %2 wrong").arg(5 - wrong).arg(wrong)))
      << lines.join(u'\n').toStdString();
  // Statement 1 is true, so the answer false is printed as wrong and the right answer follows it.
  EXPECT_TRUE(lines.contains("     True or false 1: The Sun is a star."));
  EXPECT_TRUE(lines.contains("     Answer: false (wrong)"));
  EXPECT_TRUE(lines.contains("     Right answer: true"));
}

TEST(DefaultResultsFileName, QuizStudentAndDateWithoutCharactersNoFileNameMayHold) {
  // The extension goes whatever its case, the slash becomes an underscore and the accented letter
  // stays. With an empty student name, as in the second call, the separator goes too, leaving no
  // doubled dash.
  EXPECT_EQ(DefaultResultsFileName("moon.THQ", "Ana/Bé", QDate(2024, 3, 9)),
            "moon - Ana_Bé - 2024-03-09.bqresults.json");
  EXPECT_EQ(DefaultResultsFileName("moon.thq", "", QDate(2024, 3, 9)), "moon - 2024-03-09.bqresults.json");
}

}  // namespace
