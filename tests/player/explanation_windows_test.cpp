/*
 * Checks when the question windows reveal a question's explanation and what the text then says. A
 * test opens a window from a few quiz lines, answers through the controls, and looks for the
 * explanation panel before and after the step that unlocks it: the score, the check, or printing
 * or copying an essay. The last test works without windows and compares two dumps of the quizplay
 * program, with and without the added lines.
 */
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <memory>

#include "doubles/program_run.h"
#include "doubles/temp_quiz.h"
#include "player/player_fixture.h"
#include "player/question_window.h"
#include "player/question_windows.h"

namespace {

using testing_doubles::CrLfLines;

class ExplanationWindowTest : public player_testing::PlayerWindowTest {
 protected:
  // Takes the creating function as a parameter, so one fixture serves all the kinds of window. A
  // second call in the same test replaces the window and destroys the former one, so pointers to
  // its controls must not be kept across calls.
  void open(QWidget* (*create)(player::PlayerServices&), const QStringList& lines) {
    useQuiz(lines);
    window.reset(create(services));
    window->setAttribute(Qt::WA_DeleteOnClose, false);  // the test owns it
    window->show();
  }
  // T defaults to QLabel because labels are what the tests read most; other controls need their
  // type named.
  template <typename T = QLabel>
  T* control(const char* name) {
    return controlOf<T>(window.get(), QLatin1String(name));
  }
  void choose(const char* name) { control<player::ChoiceLabel>(name)->press(); }
  // May return null: a section without explanations gets no panel at all, and tests rely on
  // telling that apart from a hidden one.
  QLabel* explanation() { return window->findChild<QLabel*>(QStringLiteral("lblExplanation")); }
  // isVisible() is true only if the window itself is shown too, which is why open() calls show().
  bool explanationShown() { return explanation() && explanation()->isVisible(); }

  // Deletes the window at the end. Deletion on close is switched off in open(), as a window that
  // also deleted itself would be freed twice.
  std::unique_ptr<QWidget> window;
};

// Question 1 has an explanation and question 2 has none, so one quiz covers both texts. The lone
// letter after the choices is the right answer.
const QStringList kMultipleChoice{"|multiple choice|",
                                  "1. Closest to the Sun?",
                                  "a. Mercury",
                                  "b. Venus",
                                  "c. Mars",
                                  "a",
                                  "why. Its orbit is the smallest.",
                                  "2. A star?",
                                  "a. Moon",
                                  "b. Sun",
                                  "c. Mars",
                                  "b",
                                  "|end|"};

TEST_F(ExplanationWindowTest, MultipleChoiceExplainsOnlyOnceTheScoreWasSeenWithBothChoicesNamed) {
  open(player::CreateMultipleChoiceWindow, kMultipleChoice);
  ASSERT_NE(explanation(), nullptr);
  // Choosing moves on to the next question, so the same label pressed twice answers b to both.
  // That is wrong for question 1 and right for question 2, giving a score with one wrong and
  // leaving question 2 on display.
  choose("lblanswer2");
  choose("lblanswer2");
  EXPECT_FALSE(explanationShown()) << "no explanation before the score";
  control<QPushButton>("cmdScore")->click();
  EXPECT_EQ(control("lblScore")->text(), "1 Wrong!") << "the score's own text stays";
  ASSERT_TRUE(explanationShown());
  EXPECT_EQ(explanation()->text(), "Your answer: b (right)") << "question 2, which has no explanation";
  // The panel must follow the scroll bar; back at question 1 it names both letters and adds the
  // explanation on a second line.
  control<QScrollBar>("HScroll1")->setValue(1);
  EXPECT_EQ(explanation()->text(), "Your answer: b    Right answer: a\nIts orbit is the smallest.");
}

// The panel makes the window taller but not wider, and only where the section has something to
// explain.
TEST_F(ExplanationWindowTest, AWindowOfASectionWithoutExplanationsKeepsItsDesignedSize) {
  QStringList plain = kMultipleChoice;
  // Entry 6 is the "why." line, the only one in the list; adding a line before it means changing
  // this index.
  plain.removeAt(6);
  open(player::CreateMultipleChoiceWindow, plain);
  // Copied by value because the next open() destroys this window.
  const QSize designed = window->size();
  EXPECT_EQ(explanation(), nullptr);
  open(player::CreateMultipleChoiceWindow, kMultipleChoice);
  EXPECT_EQ(window->width(), designed.width());
  EXPECT_GT(window->height(), designed.height());
  EXPECT_GE(window->geometry().height(), explanation()->geometry().bottom()) << "the panel lies inside the window";
}

// The quiz line says "false" in small letters, while the explanation must use the window's own
// words, "True" and "False".
TEST_F(ExplanationWindowTest, TrueFalseNamesTheChoiceInTheWindowsWords) {
  open(player::CreateTrueFalseWindow,
       {"|true false|", "1. The Moon shines by itself.", "false", "why. It reflects the light of the Sun.", "|end|"});
  choose("lblanswer1");
  EXPECT_FALSE(explanationShown());
  control<QPushButton>("cmdScore")->click();
  ASSERT_TRUE(explanationShown());
  EXPECT_EQ(explanation()->text(), "Your answer: True    Right answer: False\nIt reflects the light of the Sun.");
}

// The right answer is the set a and c. Ticking a alone is wrong, and the text then lists the set
// with commas although the quiz line separates the letters by a blank.
TEST_F(ExplanationWindowTest, ChoiceExplainsOnceTheScoreWasSeenAndNamesTheSetsLetters) {
  open(player::CreateChoiceWindow, {"|choice|", "1. Which are gas giants?", "a. Jupiter", "b. Mars", "c. Saturn", "a c",
                                    "why. Both are made mostly of hydrogen.", "|end|"});
  ASSERT_NE(explanation(), nullptr);
  control<QAbstractButton>("chkAnswer1")->click();
  EXPECT_FALSE(explanationShown());
  // The section has a single question, so after Next the explanation still has to be about that
  // question and the box ticked in it.
  control<QPushButton>("cmdNext")->click();
  control<QPushButton>("cmdScore")->click();
  EXPECT_EQ(control("lblScore")->text(), "1 Wrong!");
  ASSERT_TRUE(explanationShown());
  EXPECT_EQ(explanation()->text(), "Your answer: a    Right answer: a, c\nBoth are made mostly of hydrogen.");
}

// Question 1 accepts three answers, the bracketed one and two "also." lines; question 2 has
// neither extra answers nor an explanation.
const QStringList kFillInBlank{"|fill in the blank|",
                               "1. The flag's [   ] is red.",
                               "[colour]",
                               "also. color",
                               "also. hue",
                               "why. Both spellings count.",
                               "2. Second [ ].",
                               "[two]",
                               "|end|"};

// `reply` is what the student types, `verdict` the text of lblCheck, and `rightAnswerShown`
// whether lblCorrect appears beside it.
struct ReplyCase {
  const char* name;
  const char* reply;
  const char* verdict;
  bool rightAnswerShown;
};

class FillInBlankExplanation : public ExplanationWindowTest, public ::testing::WithParamInterface<ReplyCase> {};

// In this kind the check unlocks the explanation, question by question, with no score needed. The
// explanation comes after a right reply as well as after a wrong one, and does not repeat the
// answers.
TEST_P(FillInBlankExplanation, FollowsTheVerdictAndAnyAcceptedAnswerIsRight) {
  open(player::CreateFillInBlankWindow, kFillInBlank);
  control<QLineEdit>("txtAnswer")->setText(QString::fromUtf8(GetParam().reply));
  EXPECT_FALSE(explanationShown());
  control<QPushButton>("cmdCheck")->click();
  EXPECT_EQ(control("lblCheck")->text(), GetParam().verdict);
  EXPECT_EQ(control("lblCorrect")->isVisible(), GetParam().rightAnswerShown);
  // The text of a hidden label means nothing to the student, so it is compared only in the case
  // that shows it.
  if (GetParam().rightAnswerShown) {
    EXPECT_EQ(control("lblCorrect")->text(), "colour") << "the first accepted answer";
  }
  ASSERT_TRUE(explanationShown());
  EXPECT_EQ(explanation()->text(), "Both spellings count.");
  control<QPushButton>("cmdNext")->click();
  EXPECT_FALSE(explanationShown()) << "the explanation goes with the verdict";
}

// " COLOR " shows that the extra answers get the same treatment as the bracketed one: outer blanks
// and letter case do not count.
INSTANTIATE_TEST_SUITE_P(Replies, FillInBlankExplanation,
                         ::testing::Values(ReplyCase{"Bracketed", "Colour", "Correct!", false},
                                           ReplyCase{"Extra", " COLOR ", "Correct!", false},
                                           ReplyCase{"LastExtra", "hue", "Correct!", false},
                                           ReplyCase{"Wrong", "shade", "Wrong", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses question 2 of a section whose first question has an explanation, so the panel exists and
// must stay hidden after the check.
TEST_F(ExplanationWindowTest, FillInBlankQuestionWithoutAnExplanationShowsNone) {
  open(player::CreateFillInBlankWindow, kFillInBlank);
  control<QScrollBar>("HScroll1")->setValue(2);
  control<QLineEdit>("txtAnswer")->setText("two");
  control<QPushButton>("cmdCheck")->click();
  EXPECT_EQ(control("lblCheck")->text(), "Correct!");
  EXPECT_FALSE(explanationShown());
}

// An essay has no verdict, so printing or copying stands for being finished. Even then the
// explanation waits until the student picks the menu item. Both ways are tried on a fresh window,
// so that one cannot unlock the item for the other.
TEST_F(ExplanationWindowTest, EssayOffersTheExplanationOnlyAfterPrintingOrCopying) {
  for (const char* done : {"mnuPrint", "mnuPaste"}) {
    open(player::CreateEssayWindow, {"|essay|", "1. Describe the Moon.", "why. Craters, dust, no air.", "|end|"});
    QAction* item = control<QAction>("mnuExplanation");
    EXPECT_TRUE(item->isVisible());
    EXPECT_FALSE(item->isEnabled()) << "never before the answer is printed or copied";
    EXPECT_FALSE(explanationShown());
    if (QLatin1String(done) == QLatin1String("mnuPrint"))
      dialogs.expectInput(std::nullopt);  // the name box, left unanswered
    control<QAction>(done)->trigger();
    ASSERT_TRUE(item->isEnabled()) << done;
    item->trigger();
    ASSERT_TRUE(explanationShown());
    EXPECT_EQ(explanation()->text(), "Craters, dust, no air.");
    window.release()->deleteLater();  // its close would ask whether the answers were kept
  }
}

TEST_F(ExplanationWindowTest, EssayWithoutExplanationsOffersNoItem) {
  open(player::CreateEssayWindow, {"|essay|", "1. Describe the Moon.", "|end|"});
  // The item exists in every case looked at here and is merely hidden, so it can be looked up by
  // name without a null check.
  EXPECT_FALSE(control<QAction>("mnuExplanation")->isVisible());
  window.release()->deleteLater();
}

// The readers of the kinds skip the new lines: the sample with them dumps
// exactly as the same quiz without them.
TEST(ExplanationLines, LeaveTheDumpOfTheSampleAsWithoutThem) {
  QFile sample(QStringLiteral(SOURCE_DIR "/samples/solar_system_explained.thq"));
  ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(sample.readAll());
  QStringList kept;
  int dropped = 0;
  // Splitting and joining with the same CR LF leaves the kept lines as they were, so the two
  // quizzes differ by nothing but the dropped lines.
  for (const QString& line : text.split(QStringLiteral("\r\n"))) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QStringLiteral("why.")) || trimmed.startsWith(QStringLiteral("also.")))
      ++dropped;
    else
      kept.append(line);
  }
  // Guards against an empty comparison: if the sample lost its explanation lines, both dumps would
  // be equal and prove nothing.
  ASSERT_GT(dropped, 20);
  testing_doubles::TempQuizFolder folder;
  const QJsonObject with = testing_doubles::QuizplayDump(sample.fileName());
  const QJsonObject without =
      testing_doubles::QuizplayDump(folder.write("plain.thq", kept.join(QStringLiteral("\r\n"))));
  // A failed run would give an empty object, and looking up a missing key in two empty objects
  // compares as equal.
  ASSERT_FALSE(with.isEmpty());
  for (const char* key : {"multipleChoice", "matching", "essay", "trueFalse", "fillInBlank"})
    EXPECT_EQ(with.value(QLatin1String(key)), without.value(QLatin1String(key))) << key;
}

}  // namespace
