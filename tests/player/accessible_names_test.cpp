// What a screen reader hears of the answer controls, and that its press
// action chooses as a click does.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "player/matching_window.h"
#include "player/player_fixture.h"
#include "player/question_windows.h"

namespace {

struct Heard {
  QString name;
  QAccessible::Role role;
};

Heard HeardOf(QWidget* control) {
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
  EXPECT_NE(spoken, nullptr);
  return spoken ? Heard{spoken->text(QAccessible::Name), spoken->role()} : Heard{};
}

class AccessibleNamesTest : public player_testing::PlayerWindowTest {
 protected:
  ~AccessibleNamesTest() override { delete window.data(); }
  void open(QWidget* (*create)(player::PlayerServices&), const QStringList& quiz) {
    delete window.data();
    useQuiz(quiz);
    window = create(services);
    window->show();
  }
  QWidget* find(const char* name) const { return controlOf<QWidget>(window, QLatin1String(name)); }

  QPointer<QWidget> window;
};

TEST_F(AccessibleNamesTest, AnswerLabelsAreNamedButtonsAndTheQuestionAndScoreAreNamed) {
  open(player::CreateMultipleChoiceWindow,
       {"|multiple choice|", "1. Which planet is closest?", "a. Mercury", "b. Venus", "c. Mars", "a", "2. Two?", "a. x",
        "b. y", "c. z", "b", "|end|"});
  const std::pair<const char*, const char*> cases[] = {{"lblanswer1", "Choice a: a. Mercury"},
                                                       {"lblanswer2", "Choice b: b. Venus"},
                                                       {"lblanswer3", "Choice c: c. Mars"}};
  for (const auto& [name, spoken] : cases) {
    EXPECT_EQ(HeardOf(find(name)).name, spoken);
    EXPECT_EQ(HeardOf(find(name)).role, QAccessible::Button) << name;
  }
  EXPECT_EQ(HeardOf(find("Label1")).name, "Question: Which planet is closest?");

  // The press action chooses: the next question is shown and named anew.
  QAccessibleInterface* choiceB = QAccessible::queryAccessibleInterface(find("lblanswer2"));
  ASSERT_NE(choiceB->actionInterface(), nullptr);
  choiceB->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(window->windowTitle(), "Multiple Choice Question 2 of 2");
  EXPECT_EQ(HeardOf(find("lblanswer1")).name, "Choice a: a. x");
  QAccessible::queryAccessibleInterface(find("lblanswer1"))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  static_cast<QPushButton*>(find("cmdScore"))->click();
  EXPECT_EQ(HeardOf(find("lblScore")).name, "Score: 2 Wrong!");
}

TEST_F(AccessibleNamesTest, TrueAndFalseAreNamedButtons) {
  open(player::CreateTrueFalseWindow, {"|true false|", "1. The Sun is a star.", "t", "|end|"});
  EXPECT_EQ(HeardOf(find("lblanswer1")).name, "True");
  EXPECT_EQ(HeardOf(find("lblanswer2")).name, "False");
  EXPECT_EQ(HeardOf(find("lblanswer2")).role, QAccessible::Button);
  EXPECT_EQ(HeardOf(find("Label1")).name, "Statement: The Sun is a star.");
}

TEST_F(AccessibleNamesTest, MatchingRowsSayTheirTermAndWhatTheirBoxHolds) {
  open(player::CreateMatchingWindow, {"|matching|", "1. Sun", "2. Moon", "a. A star", "b. A satellite", "|end|"});
  auto* matching = static_cast<player::MatchingWindow*>(window.data());
  EXPECT_EQ(HeardOf(find("lblHolder_1")).name, "Term 2: Moon, answer box: empty");
  const QString letterB = HeardOf(find("lblDefOrder_1")).name;
  EXPECT_TRUE(letterB.startsWith("Letter b: A ")) << letterB.toStdString();
  find("lblDefOrder_1")->setFocus();
  QTest::keyClick(find("lblDefOrder_1"), Qt::Key_Space);
  QTest::keyClick(find("lblHolder_1"), Qt::Key_Space);
  EXPECT_EQ(HeardOf(find("lblHolder_1")).name, "Term 2: Moon, answer box: b");
  EXPECT_EQ(matching->pickedLabel(), nullptr);
}

TEST_F(AccessibleNamesTest, FillInTheBlankNamesItsSentenceAnswerAndVerdicts) {
  open(player::CreateFillInBlankWindow, {"|fill in the blank|", "1. Paris is in [ ].", "[France]", "|end|"});
  EXPECT_EQ(HeardOf(find("Label1")).name, "Sentence: Paris is in [\u00a0].");
  EXPECT_EQ(HeardOf(find("txtAnswer")).name, "Your answer");
  QTest::keyClicks(find("txtAnswer"), "Spain");
  static_cast<QPushButton*>(find("cmdCheck"))->click();
  EXPECT_EQ(HeardOf(find("lblCheck")).name, "Your answer: Wrong");
  EXPECT_EQ(HeardOf(find("lblCorrect")).name, "Right answer: France");
}

}  // namespace
