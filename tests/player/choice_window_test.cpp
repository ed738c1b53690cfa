/*
 * Drives the choice window as a user would, by mouse, keyboard and scroll bar, and checks what it
 * shows, records and tells a screen reader. Its fixture loads a quiz, creates the window and waits
 * until it is active, and the tests then reach the controls by name. Answering the single-answer
 * question moves on at once, while a set of check boxes waits for Next or Return, so the order of
 * clicks and keys in a test decides which question the following checks look at.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "doubles/temp_quiz.h"
#include "player/player_fixture.h"
#include "player/question_windows.h"

namespace {

// Question 1 has one right answer of four (b), question 2 several of five
// (a, c, d), question 3 one of two (a).
const QStringList kQuiz = {"|choice|",
                           "1. Which is the largest planet?",
                           "a. Mars",
                           "b. Jupiter",
                           "c. Venus",
                           "d. Earth",
                           "b",
                           "url. pages/one.html",
                           "2. Which are gas giants?",
                           "a. Saturn",
                           "b. Mercury",
                           "c. Uranus",
                           "d. Neptune",
                           "e. Mars",
                           "a, c, d",
                           "3. Is the Sun a star?",
                           "a. Yes",
                           "b. No",
                           "A",
                           "|end|"};

class ChoiceWindowTest : public player_testing::PlayerWindowTest {
 protected:
  // Runs before the base fixture is torn down, so the window goes while the services it was
  // created with still exist. If it is already gone the pointer is null, and deleting null does
  // nothing.
  ~ChoiceWindowTest() override { delete window; }

  // The quiz has to be in place before the window is created. The window must also be active,
  // because the key helper sends its keys to whichever widget has the focus. A failed ASSERT here
  // leaves only this function, not the test that called it.
  void open(const QStringList& lines = kQuiz) {
    useQuiz(lines);
    window = player::CreateChoiceWindow(services);
    ASSERT_NE(window, nullptr);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  template <typename T>
  T* find(const QString& name) const {
    return controlOf<T>(window, name);
  }
  QRadioButton* radio(int n) const { return find<QRadioButton>(QStringLiteral("optAnswer%1").arg(n)); }
  QCheckBox* box(int n) const { return find<QCheckBox>(QStringLiteral("chkAnswer%1").arg(n)); }
  // Counts by actual visibility, which Qt reports as true only while the window itself is shown,
  // so it means something only after the window is open.
  int visibleRadios() const {
    int shown = 0;
    for (int n = 1; n <= 10; ++n) shown += radio(n)->isVisible() ? 1 : 0;
    return shown;
  }
  QString caption() const { return window->windowTitle(); }
  bool scoreShown() const { return find<QPushButton>("cmdScore")->isVisible(); }
  // Presses the button anew on each call, so the text reflects the answers as they stand at that
  // moment.
  QString score() {
    QTest::mouseClick(find<QPushButton>("cmdScore"), Qt::LeftButton);
    return find<QLabel>("lblScore")->text();
  }
  // Looks up the focus for each key, so a run of keys follows the focus from one control or
  // question to the next.
  void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
  // A click on the button's text, where a radio button or check box takes it.
  void click(QAbstractButton* button) {
    // Without a position QTest clicks the centre of the widget, which in a wide button can lie
    // beyond the end of a short text.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }

  QPointer<QWidget> window;
};

TEST_F(ChoiceWindowTest, OneRightAnswerIsARadioChoiceThatMovesOnSeveralAreCheckBoxesAndNext) {
  open();
  EXPECT_EQ(caption(), "Choice Question 1 of 3");
  EXPECT_EQ(find<QLabel>("Label1")->text(), "Which is the largest planet?");
  EXPECT_EQ(visibleRadios(), 4);
  EXPECT_EQ(radio(2)->text(), "b. Jupiter");
  EXPECT_FALSE(find<QPushButton>("cmdNext")->isVisible());
  EXPECT_TRUE(find<QPushButton>("cmdInfo")->isEnabled());

  click(radio(2));
  EXPECT_EQ(caption(), "Choice Question 2 of 3");
  EXPECT_EQ(visibleRadios(), 0);
  EXPECT_TRUE(box(5)->isVisible());
  // Question 2 has five choices, so the sixth box stays hidden.
  EXPECT_FALSE(box(6)->isVisible());
  EXPECT_TRUE(find<QPushButton>("cmdNext")->isVisible());

  click(box(1));
  click(box(3));
  EXPECT_EQ(caption(), "Choice Question 2 of 3");  // a set stays until Next
  QTest::mouseClick(find<QPushButton>("cmdNext"), Qt::LeftButton);
  EXPECT_EQ(caption(), "Choice Question 3 of 3");
  // Question 3 is still unanswered here; the button appears once the last answer is given.
  EXPECT_FALSE(scoreShown());
  click(radio(1));
  ASSERT_TRUE(scoreShown());
  // The set a, c misses d: one wrong.
  EXPECT_EQ(score(), "1 Wrong!");
  const std::vector<quizfile::AnswerRecord>& answers = context.results.answers();
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[1].kind, quizfile::SectionKind::Choice);
  // Records count from 0, so index 1 is question 2. The answer is kept as the full choice lines
  // joined by semicolons, not as bare letters.
  EXPECT_EQ(answers[1].given, "a. Saturn; c. Uranus");
  EXPECT_EQ(answers[1].right, "a. Saturn; c. Uranus; d. Neptune");
  EXPECT_EQ(answers[1].correct, false);
  EXPECT_EQ(answers[0].correct, true);

  // The bar counts from 1, so 2 goes back to question 2, where the boxes must show the earlier set
  // again.
  find<QScrollBar>("HScroll1")->setValue(2);
  EXPECT_TRUE(box(1)->isChecked());
  EXPECT_FALSE(box(2)->isChecked());
  // Adding d completes a, c, d, and the next press of the score button must count the changed
  // answer.
  click(box(4));
  EXPECT_EQ(score(), "0 Wrong!");
  click(box(2));  // a superset is wrong too
  EXPECT_EQ(score(), "1 Wrong!");
}

TEST_F(ChoiceWindowTest, LettersArrowsAndSpaceAnswerWithoutTheMouse) {
  open();
  key(Qt::Key_B);  // chooses b and moves on
  EXPECT_EQ(caption(), "Choice Question 2 of 3");
  key(Qt::Key_A);
  key(Qt::Key_C);
  EXPECT_TRUE(box(1)->isChecked());
  EXPECT_TRUE(box(3)->isChecked());
  // A letter moves the focus as well as ticking the box, which is why the Down key below lands on
  // box 4.
  EXPECT_TRUE(box(3)->hasFocus());
  key(Qt::Key_Down);
  EXPECT_TRUE(box(4)->hasFocus());
  EXPECT_FALSE(box(4)->isChecked());  // an arrow only moves
  key(Qt::Key_Space);
  EXPECT_TRUE(box(4)->isChecked());
  key(Qt::Key_Return);  // takes the set, as Next does
  EXPECT_EQ(caption(), "Choice Question 3 of 3");
  key(Qt::Key_Down);
  EXPECT_TRUE(radio(2)->hasFocus());
  // Had the arrow chosen the radio button it reached, as arrows in a radio group commonly do, the
  // last question would now be answered with b.
  EXPECT_EQ(caption(), "Choice Question 3 of 3");
  // Up returns to the first button and Space chooses a. With b for question 1 and a, c, d for
  // question 2, nothing is wrong.
  key(Qt::Key_Up);
  key(Qt::Key_Space);
  EXPECT_EQ(score(), "0 Wrong!");
}

TEST_F(ChoiceWindowTest, ScreenReadersHearTheAnswersRolesAndCheckedStates) {
  open();
  QAccessibleInterface* first = QAccessible::queryAccessibleInterface(radio(1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->role(), QAccessible::RadioButton);
  EXPECT_EQ(first->text(QAccessible::Name), "a. Mars");
  EXPECT_EQ(first->text(QAccessible::Description), "Which is the largest planet?");
  // This a answers question 1 and brings up question 2, so the b that follows ticks a check box
  // there.
  key(Qt::Key_A);
  key(Qt::Key_B);
  QAccessibleInterface* second = QAccessible::queryAccessibleInterface(box(2));
  EXPECT_EQ(second->role(), QAccessible::CheckBox);
  EXPECT_TRUE(second->state().checked);
}

TEST_F(ChoiceWindowTest, NoSectionShowsNothingToAnswer) {
  // The quiz holds a section of another kind, and an empty one, so the window still opens but has
  // no question to show.
  open({"|multiple choice|", "|end|"});
  EXPECT_EQ(find<QLabel>("Label1")->text(), "There are no choice questions to show.");
  EXPECT_FALSE(find<QScrollBar>("HScroll1")->isEnabled());
}

}  // namespace
