// What a screen reader hears of the answer controls, that its press action
// chooses as a click does, and that the results that appear are alerts (read
// out as they are shown; the desktop's bridge is not active under the
// offscreen platform, so the events themselves are checked over AT-SPI).

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "player/matching_window.h"
#include "player/player_fixture.h"
#include "player/question_windows.h"

namespace {

// Copies of what one control says at one moment, so that an earlier answer can still be compared
// after the window has changed.
struct Heard {
  QString name;
  QAccessible::Role role;
  QAccessible::State state;
  QString description;
};

// A missing interface fails the test but gives an empty Heard, so the checks that follow do not
// run into a null pointer.
Heard HeardOf(QWidget* control) {
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
  EXPECT_NE(spoken, nullptr);
  return spoken ? Heard{spoken->text(QAccessible::Name), spoken->role(), spoken->state(),
                        spoken->text(QAccessible::Description)}
                : Heard{};
}

// Goes through the accessible interface as a screen reader does, with no mouse event. The control
// must have an action interface, since neither pointer is checked here.
void Press(QWidget* control) {
  QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(
      QAccessibleActionInterface::pressAction());
}

class AccessibleNamesTest : public player_testing::PlayerWindowTest {
 protected:
  // Runs before the base class is torn down, so the window goes while what the base holds still
  // stands. With no window open the pointer is null, and deleting that does nothing.
  ~AccessibleNamesTest() override { delete window.data(); }
  void open(QWidget* (*create)(player::PlayerServices&), const QStringList& quiz) {
    // The old window goes before its quiz is replaced, and the new one is made only after
    // useQuiz(), so that it starts from the new quiz.
    delete window.data();
    useQuiz(quiz);
    window = create(services);
    window->show();
  }
  QWidget* find(const char* name) const { return controlOf<QWidget>(window, QLatin1String(name)); }
  // Turns null as soon as the window is deleted, so a window that is already gone is not deleted a
  // second time.
  QPointer<QWidget> window;
};

TEST_F(AccessibleNamesTest, ChoicesAreRadioButtonsCheckedOnceChosenAndDescribedByTheirQuestion) {
  // Two questions, because a choice moves on to the next one. The single letter after the choices
  // is the right answer: a for the first question, b for the second.
  open(player::CreateMultipleChoiceWindow,
       {"|multiple choice|", "1. Which planet is closest?", "a. Mercury", "b. Venus", "c. Mars", "a", "2. Two?", "a. x",
        "b. y", "c. z", "b", "|end|"});
  const std::pair<const char*, const char*> cases[] = {
      {"lblanswer1", "Choice a: Mercury"}, {"lblanswer2", "Choice b: Venus"}, {"lblanswer3", "Choice c: Mars"}};
  for (const auto& [name, spoken] : cases) {
    const Heard heard = HeardOf(find(name));
    EXPECT_EQ(heard.name, spoken);
    EXPECT_EQ(heard.role, QAccessible::RadioButton) << name;
    EXPECT_TRUE(heard.state.checkable) << name;
    EXPECT_FALSE(heard.state.checked) << name;
    EXPECT_EQ(heard.description, "Which planet is closest?") << name;
  }
  EXPECT_EQ(HeardOf(find("Label1")).name, "Question: Which planet is closest?");
  EXPECT_EQ(HeardOf(find("HScroll1")).name, "Question number");

  // The press action chooses: the next question is shown and named anew;
  // back on the first, its choice is checked, and the change was told.
  Press(find("lblanswer2"));
  EXPECT_EQ(window->windowTitle(), "Multiple Choice Question 2 of 2");
  EXPECT_EQ(HeardOf(find("lblanswer1")).name, "Choice a: x");
  EXPECT_EQ(HeardOf(find("lblanswer1")).description, "Two?");
  // The bar counts questions from 1, so this goes back to the first.
  static_cast<QScrollBar*>(find("HScroll1"))->setValue(1);
  EXPECT_TRUE(HeardOf(find("lblanswer2")).state.checked);
  EXPECT_FALSE(HeardOf(find("lblanswer1")).state.checked);

  static_cast<QScrollBar*>(find("HScroll1"))->setValue(2);
  Press(find("lblanswer1"));
  // Venus (b) was chosen where a is right, then x (a) where b is right, which makes two wrong
  // answers.
  static_cast<QPushButton*>(find("cmdScore"))->click();
  EXPECT_EQ(HeardOf(find("lblScore")).name, "Score: 2 Wrong!");
  // Read out as it appears: an alert, shown.
  EXPECT_EQ(HeardOf(find("lblScore")).role, QAccessible::AlertMessage);
  EXPECT_TRUE(find("lblScore")->isVisible());
}

TEST_F(AccessibleNamesTest, TrueAndFalseAreRadioButtonsDescribedByTheStatement) {
  open(player::CreateTrueFalseWindow, {"|true false|", "1. The Sun is a star.", "t", "|end|"});
  EXPECT_EQ(HeardOf(find("lblanswer1")).name, "True");
  EXPECT_EQ(HeardOf(find("lblanswer2")).name, "False");
  EXPECT_EQ(HeardOf(find("lblanswer2")).role, QAccessible::RadioButton);
  EXPECT_EQ(HeardOf(find("lblanswer2")).description, "The Sun is a star.");
  EXPECT_EQ(HeardOf(find("Label1")).name, "Statement: The Sun is a star.");
  // There is no second question to move on to, so the choice can be read straight after the press.
  Press(find("lblanswer2"));
  EXPECT_TRUE(HeardOf(find("lblanswer2")).state.checked);
  EXPECT_FALSE(HeardOf(find("lblanswer1")).state.checked);
}

TEST_F(AccessibleNamesTest, MatchingRowsSayTheirTermWhatTheirBoxHoldsAndWhatIsPicked) {
  open(player::CreateMatchingWindow, {"|matching|", "1. Sun", "2. Moon", "a. A star", "b. A satellite", "|end|"});
  auto* matching = static_cast<player::MatchingWindow*>(window.data());
  // Control names count from 0 and spoken terms from 1, so lblHolder_1 is term 2.
  EXPECT_EQ(HeardOf(find("lblHolder_1")).name, "Term 2: Moon, answer box: empty");
  const QString letterB = HeardOf(find("lblDefOrder_1")).name;
  // Both definitions begin with "A ", so this holds whichever of them stands at letter b.
  EXPECT_TRUE(letterB.startsWith("Letter b: A ")) << letterB.toStdString();
  find("lblDefOrder_1")->setFocus();
  // Space on a definition picks it, and Space on an answer box then puts the picked letter there,
  // so the order of the two key presses matters.
  QTest::keyClick(find("lblDefOrder_1"), Qt::Key_Space);
  EXPECT_EQ(HeardOf(find("lblDefOrder_1")).name, letterB + ", picked");
  QTest::keyClick(find("lblHolder_1"), Qt::Key_Space);
  EXPECT_EQ(HeardOf(find("lblHolder_1")).name, "Term 2: Moon, answer box: b");
  // Once it is placed, the definition loses its ", picked" ending, and nothing is left picked.
  EXPECT_EQ(HeardOf(find("lblDefOrder_1")).name, letterB);
  EXPECT_EQ(matching->pickedLabel(), nullptr);
}

TEST_F(AccessibleNamesTest, FillInTheBlankSpeaksItsGapAsAWordAndAnnouncesItsVerdicts) {
  open(player::CreateFillInBlankWindow,
       {"|fill in the blank|", "1. Paris is in [         ].", "[France]", "2. [ ] is [x].", "[Rome]", "|end|"});
  EXPECT_EQ(HeardOf(find("Label1")).name, "Sentence: Paris is in blank.");
  EXPECT_EQ(HeardOf(find("txtAnswer")).name, "Your answer");
  EXPECT_EQ(HeardOf(find("txtAnswer")).description, "Paris is in blank.");
  // France is right, so this answer must bring up both the verdict and the right answer.
  QTest::keyClicks(find("txtAnswer"), "Spain");
  static_cast<QPushButton*>(find("cmdCheck"))->click();
  EXPECT_EQ(HeardOf(find("lblCheck")).name, "Your answer: Wrong");
  EXPECT_EQ(HeardOf(find("lblCorrect")).name, "Right answer: France");
  for (const char* name : {"lblCheck", "lblCorrect"}) {
    EXPECT_EQ(HeardOf(find(name)).role, QAccessible::AlertMessage) << name;
    EXPECT_TRUE(find(name)->isVisible()) << name;
  }
  // In the second sentence a single blank between the brackets is a gap too.
  static_cast<QScrollBar*>(find("HScroll1"))->setValue(2);
  // Only a gap of blanks is a gap; what stands between brackets is read.
  EXPECT_EQ(HeardOf(find("Label1")).name, "Sentence: blank is [x].");
}

}  // namespace
