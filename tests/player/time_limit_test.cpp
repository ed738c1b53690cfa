// The time limit through the real windows, with a clock the test moves, and
// extra time from each of its sources.

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/design.h"
#include "player/extra_time.h"
#include "player/main_window.h"
#include "player/player_fixture.h"
#include "player/question_window.h"

using namespace player;
using platform::MessageAnswer;
using quizfile::SectionKind;

namespace {

// Time stands still here until a test moves it. The windows work out the time left from now() and
// refresh on ticked(), so a test decides both the moment and the refresh and never has to wait.
class TestClock : public QuizClock {
 public:
  QDateTime now() const override { return now_; }
  // The moment must change before the signal goes out, because listeners ask now() while they
  // handle it. However many seconds pass, there is one tick: advance(61) jumps straight over the
  // sixty ticks in between, so a display that merely counted ticks would be wrong.
  void advance(qint64 seconds) {
    now_ = now_.addSecs(seconds);
    emit ticked();
  }

 private:
  // UTC has no summer-time change, so adding seconds always moves the displayed time by the same
  // amount.
  QDateTime now_ = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
};

// Scripted by the tests that let the limit run out. It has to follow the wording the windows use.
const QString kTimeUp =
    QStringLiteral("The time is up. Your answers stay on screen, but no more answers can be given.");

// The services point at the test's own clock and attempts folder before a window exists. Windows
// are locals of the test bodies, so they are gone before the clock they listen to is destroyed.
class TimeLimitTest : public player_testing::PlayerWindowTest {
 protected:
  // The members are already built when this body runs, so the address of the clock and the path of
  // the folder are valid. GoogleTest makes a new fixture for each test, so an attempt begun in one
  // test cannot go on in another.
  TimeLimitTest() {
    services.clock = &clock;
    services.attemptFolder = attempts.path();
    quiz = folder.write(QStringLiteral("timed.thq"),
                        testing_doubles::CrLfLines({"|settings|", "time limit: 20", "|end|", "|fill in the blank|",
                                                    "1. The sky is [   ].", "[blue]", "|end|"}));
  }

  // A main window that has opened the timed quiz, the start question answered.
  std::unique_ptr<MainQuizWindow> open(MessageAnswer start = MessageAnswer::Yes, int minutes = 20) {
    // The answer has to be waiting before startUp(), which asks the question while it runs.
    // `minutes` is the limit as the student gets it, extra time included, not the number in the
    // quiz file.
    dialogs.expectMessage(QStringLiteral("This quiz has a time limit of %1 minutes. Start?").arg(minutes), start);
    return resume();
  }
  // The same when no question comes: the attempt is already running.
  std::unique_ptr<MainQuizWindow> resume() {
    // Reads `quiz` at the time of the call, so a test can put another file there first.
    auto window = std::make_unique<MainQuizWindow>(services);
    window->startUp(quiz);
    return window;
  }

  // Gives nullptr when the window has no such label, which is how a question window without a
  // limit is recognised.
  static QLabel* timeLeft(const QWidget* window) { return window->findChild<QLabel*>(QStringLiteral("lblTimeLeft")); }
  // The name a screen reader is given, which can differ from the text painted on the label: the
  // announcements are checked here and the countdown through text().
  static QString heard(QLabel* label) { return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name); }
  static QColor background(const QWidget* widget) { return widget->palette().color(QPalette::Window); }

  TestClock clock;
  // Holds the running attempt between two main windows of one test, and is deleted with the
  // fixture.
  QTemporaryDir attempts;
  QString quiz;
};

TEST_F(TimeLimitTest, AsksFirstAndCountsDownInTheMainWindowAndEveryQuestionWindow) {
  const auto window = open();
  ASSERT_TRUE(window->sectionButton(SectionKind::FillInBlank)->isEnabled());
  EXPECT_EQ(timeLeft(window.get())->text(), "Time left: 20:00");
  window->sectionButton(SectionKind::FillInBlank)->click();
  QWidget* questions = window->openQuestionWindow(SectionKind::FillInBlank);
  ASSERT_NE(timeLeft(questions), nullptr);
  // 20:00 less 61 seconds is 18:59. One tick has to refresh both windows, since nothing else
  // happens before the checks.
  clock.advance(61);
  EXPECT_EQ(timeLeft(window.get())->text(), "Time left: 18:59");
  EXPECT_EQ(timeLeft(questions)->text(), "Time left: 18:59");
  EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(TimeLimitTest, DecliningTheStartLeavesTheQuizClosedAndTheClockStill) {
  const auto window = open(MessageAnswer::No);
  EXPECT_FALSE(window->sectionButton(SectionKind::FillInBlank)->isEnabled());
  EXPECT_FALSE(window->timeLimit().running());
  EXPECT_TRUE(timeLeft(window.get())->isHidden());
}

TEST_F(TimeLimitTest, AnnouncesAtFiveAndOneMinuteWarnsVisiblyAndAtTheEndTakesNoMoreAnswers) {
  const auto window = open();
  window->sectionButton(SectionKind::FillInBlank)->click();
  QWidget* questions = window->openQuestionWindow(SectionKind::FillInBlank);
  QLabel* label = timeLeft(window.get());
  // 899 of the 1200 seconds are gone and 5:01 is left, one second short of the first announcement.
  // The next second reaches 5:00 exactly.
  clock.advance(14 * 60 + 59);
  EXPECT_TRUE(heard(label).startsWith("Time left")) << heard(label).toStdString();
  clock.advance(1);
  EXPECT_TRUE(heard(label).startsWith("5 minutes left")) << heard(label).toStdString();
  EXPECT_NE(background(label), platform::kTitleRed) << "no visible warning before the last minute";
  // Goes from 5:00 to 1:00, where the second announcement and the red background arrive together,
  // in the main window and the question window alike.
  clock.advance(4 * 60);
  EXPECT_TRUE(heard(label).startsWith("1 minute left")) << heard(label).toStdString();
  EXPECT_EQ(background(label), platform::kTitleRed);
  EXPECT_EQ(background(timeLeft(questions)), platform::kTitleRed);

  auto* answer = questions->findChild<QLineEdit*>(QStringLiteral("txtAnswer"));
  // Typing still works in the last minute, so the refusal further down comes from the end of the
  // time and not from the warning.
  QTest::keyClicks(answer, "bl");
  EXPECT_EQ(answer->text(), "bl");
  // Scripted before the clock moves, because the tick itself brings up the message.
  dialogs.expectMessage(kTimeUp);
  clock.advance(60);
  EXPECT_EQ(timeLeft(window.get())->text(), "Time is up.");
  QTest::keyClicks(answer, "ue");
  EXPECT_EQ(answer->text(), "bl") << "the answer stays on screen and takes no more";
  clock.advance(30);  // says it once
  EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(TimeLimitTest, AWindowOpenedAfterTheEndTakesNoAnswers) {
  const auto window = open();
  dialogs.expectMessage(kTimeUp);
  // A single jump to five seconds past the end, with no tick at the five-minute or one-minute mark
  // or at zero. The end must be noticed even when its exact second is missed.
  clock.advance(20 * 60 + 5);
  window->sectionButton(SectionKind::FillInBlank)->click();
  QWidget* questions = window->openQuestionWindow(SectionKind::FillInBlank);
  EXPECT_TRUE(questions->findChild<QLineEdit*>(QStringLiteral("txtAnswer"))->isReadOnly());
}

TEST_F(TimeLimitTest, TheChoiceWindowTakesNoAnswerOnceTheTimeIsUp) {
  // The first question has two right answers and shows check boxes; the second has one and shows
  // radio buttons. Both kinds of control have to refuse.
  quiz = folder.write(
      QStringLiteral("timed-choice.thq"),
      testing_doubles::CrLfLines({"|settings|", "time limit: 20", "|end|", "|choice|", "1. Giants?", "a. Saturn",
                                  "b. Mars", "c. Uranus", "a c", "2. A star?", "a. Sun", "b. Moon", "a", "|end|"}));
  const auto window = open();
  window->sectionButton(SectionKind::Choice)->click();
  QWidget* questions = window->openQuestionWindow(SectionKind::Choice);
  auto* saturn = questions->findChild<QCheckBox*>(QStringLiteral("chkAnswer1"));
  saturn->click();
  dialogs.expectMessage(kTimeUp);
  clock.advance(20 * 60);
  // The mouse and the C key are two ways to the third answer, and neither may tick it.
  questions->findChild<QCheckBox*>(QStringLiteral("chkAnswer3"))->click();
  QTest::keyClick(questions, Qt::Key_C);
  EXPECT_FALSE(questions->findChild<QCheckBox*>(QStringLiteral("chkAnswer3"))->isChecked());
  EXPECT_TRUE(saturn->isChecked()) << "the answer given stays on screen";
  // Moving between questions still works after the end; only answering stops.
  questions->findChild<QScrollBar*>(QStringLiteral("HScroll1"))->setValue(2);
  questions->findChild<QRadioButton*>(QStringLiteral("optAnswer1"))->click();
  EXPECT_FALSE(questions->findChild<QRadioButton*>(QStringLiteral("optAnswer1"))->isChecked());
}

TEST_F(TimeLimitTest, TheClockSurvivesARestartAndStartAgainBeginsANewAttempt) {
  // Destroys the first window at once, so no window is listening while the three minutes pass. The
  // second one can show 17:00 only by reckoning from the start kept with the attempt.
  open().reset();
  clock.advance(3 * 60);
  const auto again = resume();  // no question: the attempt goes on
  EXPECT_EQ(timeLeft(again.get())->text(), "Time left: 17:00");
  // Kept to tell the attempts apart: a new attempt has to get another seed.
  const quint64 seed = again->timeLimit().seed();
  EXPECT_NE(seed, 0u);

  // Refusing must leave the running attempt as it was, with 17:00 still showing.
  dialogs.expectMessage(QStringLiteral("Start this quiz again? The clock starts again from the beginning."),
                        MessageAnswer::No);
  again->findChild<QAction*>(QStringLiteral("mnuStartAgain"))->trigger();
  EXPECT_EQ(timeLeft(again.get())->text(), "Time left: 17:00");

  // Two questions follow each other here: whether to give up the old attempt, then the usual one
  // before a limit starts.
  dialogs.expectMessage(QStringLiteral("Start this quiz again? The clock starts again from the beginning."),
                        MessageAnswer::Yes);
  dialogs.expectMessage(QStringLiteral("This quiz has a time limit of 20 minutes. Start?"), MessageAnswer::Yes);
  again->findChild<QAction*>(QStringLiteral("mnuStartAgain"))->trigger();
  EXPECT_EQ(timeLeft(again.get())->text(), "Time left: 20:00");
  EXPECT_NE(again->timeLimit().seed(), seed);
  EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(TimeLimitTest, ExtraTimeLengthensTheLimitAndUnlimitedLiftsIt) {
  // The first value is a percentage to add, the second lifts the limit altogether. 50 percent of
  // 20 minutes is 10, hence 30:00.
  services.extraTime = {50, false};
  // The window is a temporary and is gone by the next line, which leaves only the stored attempt
  // behind.
  EXPECT_EQ(timeLeft(open(MessageAnswer::Yes, 30).get())->text(), "Time left: 30:00");
  // Without this the attempt just begun with 30 minutes would still be there when the quiz is
  // opened again. The folder itself goes too, not only its contents.
  QDir(attempts.path()).removeRecursively();
  services.extraTime = {0, true};
  const auto unlimited = resume();  // no question: there is no limit to start
  EXPECT_FALSE(unlimited->timeLimit().limited());
  EXPECT_TRUE(unlimited->sectionButton(SectionKind::FillInBlank)->isEnabled());
}

TEST_F(TimeLimitTest, OneMinuteIsSaidInTheSingular) {
  quiz = folder.write(
      QStringLiteral("short.thq"),
      testing_doubles::CrLfLines({"|settings|", "time limit: 1", "|end|", "|true false|", "1. Blue?", "T", "|end|"}));
  // open() always writes "minutes", so the singular question is scripted here and the window
  // opened with resume().
  dialogs.expectMessage(QStringLiteral("This quiz has a time limit of 1 minute. Start?"), MessageAnswer::Yes);
  const auto window = resume();
  EXPECT_EQ(background(timeLeft(window.get())), platform::kTitleRed) << "the last minute from the start";
}

TEST_F(TimeLimitTest, AQuizWithoutALimitAsksNothingAndShowsNoClock) {
  quiz = folder.write(QStringLiteral("plain.thq"),
                      testing_doubles::CrLfLines({"|fill in the blank|", "1. The sky is [   ].", "[blue]", "|end|"}));
  const auto window = resume();
  // The main window keeps its label and hides it, whereas a question window has no label at all.
  EXPECT_TRUE(timeLeft(window.get())->isHidden());
  window->sectionButton(SectionKind::FillInBlank)->click();
  EXPECT_EQ(timeLeft(window->openQuestionWindow(SectionKind::FillInBlank)), nullptr);
}

// An `expected` of nullopt means that the text is refused as a whole, not that it counts as zero.
struct ParseCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  const char* text;
  std::optional<ExtraTime> expected;
};

class ExtraTimeValue : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ExtraTimeValue, IsAPercentageOrUnlimited) {
  EXPECT_EQ(ParseExtraTime(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

// The limits are tried on both sides: 1000 is taken and 1001 refused, 0 is taken and -5 refused.
// Blanks around the number and a percent sign are allowed, a fraction is not.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExtraTimeValue,
    ::testing::Values(ParseCase{"Percent", "25", ExtraTime{25, false}},
                      ParseCase{"PercentSign", " 50% ", ExtraTime{50, false}},
                      ParseCase{"Zero", "0", ExtraTime{0, false}}, ParseCase{"Highest", "1000", ExtraTime{1000, false}},
                      ParseCase{"Unlimited", "Unlimited", ExtraTime{0, true}},
                      ParseCase{"TooMuch", "1001", std::nullopt}, ParseCase{"Negative", "-5", std::nullopt},
                      ParseCase{"Fraction", "2.5", std::nullopt}, ParseCase{"Word", "lots", std::nullopt},
                      ParseCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Which source gives the extra time: the command line over the user's file
// over the system's; one that cannot be read gives way to the next.
struct SourceCase {
  const char* name;
  // nullopt stands for an option that was not given.
  std::optional<QString> commandLine;
  const char* user;    // the user's file's line; nullptr for no file
  const char* system;  // the same for the system's
  ExtraTime expected;
};

class ExtraTimeSource : public ::testing::TestWithParam<SourceCase> {};

// For a null line it returns the path without creating the file, so the code under test meets a
// path where nothing exists.
QString WriteConfig(const QTemporaryDir& folder, const char* name, const char* line) {
  if (!line) return folder.filePath(QString::fromLatin1(name));
  QFile file(folder.filePath(QString::fromLatin1(name)));
  // An ASSERT would not compile here, because it returns without a value and this function returns
  // a string.
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(line);
  file.write("\n");
  // The file is closed and its contents written out when `file` goes out of scope, before the
  // caller reads it.
  return file.fileName();
}

TEST_P(ExtraTimeSource, FollowsThePrecedence) {
  const SourceCase& c = GetParam();
  const QTemporaryDir folder;
  const ExtraTimeSources sources{c.commandLine, WriteConfig(folder, "user.conf", c.user),
                                 WriteConfig(folder, "system.conf", c.system)};
  EXPECT_EQ(ResolveExtraTime(sources), c.expected);
}

// In "UnreadableUserGivesWay" the word "much" is no percentage, so the system's 25 applies rather
// than no extra time. With no source at all the result equals a default ExtraTime.
INSTANTIATE_TEST_SUITE_P(
    Sources, ExtraTimeSource,
    ::testing::Values(
        SourceCase{"None", std::nullopt, nullptr, nullptr, {}},
        SourceCase{"SystemAlone", std::nullopt, nullptr, "extra-time=25", {25, false}},
        SourceCase{"UserOverSystem", std::nullopt, "extra-time=50", "extra-time=25", {50, false}},
        SourceCase{
            "UserInItsGeneralGroup", std::nullopt, "[General]\nextra-time=unlimited", "extra-time=25", {0, true}},
        SourceCase{"CommandLineOverBoth", QStringLiteral("10"), "extra-time=50", "extra-time=25", {10, false}},
        SourceCase{"UnreadableUserGivesWay", std::nullopt, "extra-time=much", "extra-time=25", {25, false}},
        SourceCase{"UserWithoutTheKeyGivesWay", std::nullopt, "other=1", "extra-time=unlimited", {0, true}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
