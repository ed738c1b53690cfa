/*
 * Drives the true/false window through its own controls, looked up by object name, and checks its
 * texts, colours, score and media commands. Each test writes a quiz, opens the window on it, then
 * clicks the answer labels or moves the scroll bar and reads back what changed. Dialogs, web
 * pages, help and media go to recording or scripted doubles held by the base fixture, so a message
 * must be scripted before the step that brings it up. The window deletes itself when closed, which
 * is why the fixture only watches it.
 */
#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "doubles/recording_services.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"
#include "player/player_fixture.h"
#include "player/question_windows.h"

using testing_doubles::CrLfLines;

namespace {

const QString kNoAnswer = "Mistake in question file. No right answer indicated for this question.";
// The background of the chosen answer; the other one, or both while nothing is chosen, is white.
const QColor kChosen(255, 255, 192);
const QColor kWhite(255, 255, 255);

class TrueFalseWindowTest : public player_testing::PlayerWindowTest {
 protected:
  TrueFalseWindowTest() {
    services.programFolder = "/opt/quizplay/";
    services.helpFile = "/opt/quizplay/quizplay.hlp";
  }
  // The window uses the services of the base class, so it has to go before they do. If the test
  // has closed it already, the pointer is null and the delete does nothing.
  ~TrueFalseWindowTest() override { delete window_.data(); }

  // Writes the quiz and opens the window on it, as the main window's button does.
  QWidget* open(const QStringList& lines) {
    // The quiz has to be in place before the window is created, since the window shows its first
    // statement from it.
    useQuiz(lines);
    // This does not delete an earlier window. A test that opens several must get rid of each one
    // first, or the pointer to it is lost.
    window_ = player::CreateTrueFalseWindow(services);
    window_->show();
    return window_;
  }

  template <typename T>
  T* child(const char* name) {
    return controlOf<T>(window_, QString::fromLatin1(name));
  }
  // The answers are labels and have no click() of their own, so a real mouse press and release is
  // sent.
  void click(const char* label) { QTest::mouseClick(child<QLabel>(label), Qt::LeftButton); }
  QColor background(const char* label) { return child<QLabel>(label)->palette().color(QPalette::Window); }
  QString statement() { return child<QLabel>("Label1")->text(); }
  QPushButton* scoreButton() { return child<QPushButton>("cmdScore"); }
  // The click is handled before it returns, so the label already holds the new score when it is
  // read.
  QString pressScore() {
    scoreButton()->click();
    return child<QLabel>("lblScore")->text();
  }
  // Gives nullptr if the control in the window is not the recording double.
  testing_doubles::RecordingMediaControl* media() {
    return qobject_cast<testing_doubles::RecordingMediaControl*>(child<QWidget>("MMControl1"));
  }

  // Turns null by itself when the window is deleted, so a test can see that closing destroyed it.
  QPointer<QWidget> window_;
};

// The right answers are true, false, true. The three differ in their targets as well: a page,
// nothing but blanks, and none at all.
const QStringList kThreeStatements{
    "|true false|", "1. The Sun is a star.", "t",    "url. sun.html", "2. The Moon makes light.", "f",
    "url.    ",     "3. Mars is red.",       "true", "|end|"};

TEST_F(TrueFalseWindowTest, ChoosingMovesOnAndTheLastStatementStaysHighlighted) {
  open(kThreeStatements);
  EXPECT_EQ(window_->windowTitle(), "True False Question 1 of 3");
  EXPECT_EQ(statement(), "The Sun is a star.");
  EXPECT_FALSE(scoreButton()->isVisible());

  click("lblanswer1");
  EXPECT_EQ(window_->windowTitle(), "True False Question 2 of 3");
  EXPECT_EQ(statement(), "The Moon makes light.");
  // The scroll bar counts statements from 1, so its value is the number in the caption.
  EXPECT_EQ(child<QScrollBar>("HScroll1")->value(), 2);
  EXPECT_EQ(background("lblanswer1"), kWhite);
  EXPECT_EQ(background("lblanswer2"), kWhite);

  click("lblanswer2");
  EXPECT_EQ(window_->windowTitle(), "True False Question 3 of 3");
  EXPECT_FALSE(scoreButton()->isVisible());
  // There is no fourth statement to move to, so the choice stays visible and, with all three
  // answered, the score button appears.
  click("lblanswer2");
  EXPECT_EQ(window_->windowTitle(), "True False Question 3 of 3");
  EXPECT_EQ(background("lblanswer2"), kChosen);
  EXPECT_EQ(background("lblanswer1"), kWhite);
  EXPECT_TRUE(scoreButton()->isVisible());
  EXPECT_TRUE(scoreButton()->isEnabled());

  // The choice on the last statement can still be changed there.
  click("lblanswer1");
  EXPECT_EQ(background("lblanswer1"), kChosen);
  EXPECT_EQ(background("lblanswer2"), kWhite);

  // Going back has to bring up the choice made there earlier, not the one just made on the last
  // statement.
  child<QScrollBar>("HScroll1")->setValue(2);
  EXPECT_EQ(statement(), "The Moon makes light.");
  EXPECT_EQ(background("lblanswer2"), kChosen);
}

TEST_F(TrueFalseWindowTest, ShowScoreComesOnlyWithTheLastUnansweredStatement) {
  open(kThreeStatements);
  QScrollBar* scroll = child<QScrollBar>("HScroll1");
  // Answers in the order 3, 2, 1. After two answers the button is still hidden, although the last
  // statement has been dealt with: what counts is that none is left open. True, False, True
  // matches the file, so nothing is wrong.
  scroll->setValue(3);
  click("lblanswer1");
  scroll->setValue(2);
  click("lblanswer2");
  EXPECT_FALSE(scoreButton()->isVisible());
  scroll->setValue(1);
  click("lblanswer1");
  EXPECT_TRUE(scoreButton()->isVisible());
  EXPECT_EQ(pressScore(), "0 Wrong!");
}

TEST_F(TrueFalseWindowTest, UnrecognisedAnswerIsAlwaysWrongAndTheScoreWaitsForThePress) {
  // The message comes while the quiz is opened, so it is scripted before open(). It is about the
  // second statement, whose "Yes" is not a recognised answer.
  dialogs.expectMessage(kNoAnswer);
  open({"|true false|", "1. One", "t", "2. Two", "Yes", "3. Three", "f", "|end|"});
  EXPECT_EQ(dialogs.last().title, "Brightquill");
  click("lblanswer1");
  click("lblanswer1");
  click("lblanswer2");
  // The choices were True, True, False. The first and third are right, and the second is wrong
  // whatever is chosen.
  EXPECT_EQ(pressScore(), "1 Wrong!");

  child<QScrollBar>("HScroll1")->setValue(2);
  click("lblanswer2");  // still wrong: the file gave no answer
  child<QScrollBar>("HScroll1")->setValue(1);
  // The first statement now counts as wrong too, making two, but the label keeps the old "1
  // Wrong!" until the button is pressed again.
  click("lblanswer2");  // now wrong too
  EXPECT_EQ(child<QLabel>("lblScore")->text(), "1 Wrong!");
  EXPECT_TRUE(child<QLabel>("lblScore")->isVisible());
  EXPECT_EQ(pressScore(), "2 Wrong!");
}

TEST_F(TrueFalseWindowTest, SectionOfMarkerAndEndOnly) {
  open({"|true false|", "|end|"});
  // The number of statements is left blank instead of being shown as 0. The window still offers
  // one empty statement, which can be chosen and scored, and the scroll bar stays at 1.
  EXPECT_EQ(window_->windowTitle(), "True False Question 1 of ");
  EXPECT_EQ(statement(), "");
  click("lblanswer1");
  EXPECT_EQ(background("lblanswer1"), kChosen);
  EXPECT_TRUE(scoreButton()->isVisible());
  EXPECT_EQ(pressScore(), "0 Wrong!");
  EXPECT_EQ(child<QScrollBar>("HScroll1")->minimum(), 1);
  EXPECT_EQ(child<QScrollBar>("HScroll1")->maximum(), 1);
}

TEST_F(TrueFalseWindowTest, WithoutASectionNothingCanBeAnswered) {
  for (const QStringList& lines : {QStringList{"|essay|", "1. Write.", "|end|"},
                                   QStringList{"|true false|", "1. One", "t", "no point here", "|end|"}}) {
    // Only the second list has five lines. Its third statement has no point after a number, which
    // brings up the message and leaves the window without a section, just as if there were none.
    if (lines.size() == 5) dialogs.expectMessage("no . where one expected");
    open(lines);
    EXPECT_EQ(window_->windowTitle(), "True / False questions");
    click("lblanswer1");
    click("lblanswer2");
    // It says so, as the multiple-choice window does, and the answers look unavailable.
    EXPECT_EQ(statement(), "There are no true/false questions to show.");
    for (const char* name : {"lblanswer1", "lblanswer2"}) {
      EXPECT_FALSE(child<QLabel>(name)->isEnabled()) << name;
      // The disabled text colour must differ from the active one, or the labels would look as if
      // they could still be clicked.
      EXPECT_NE(child<QLabel>(name)->palette().color(QPalette::Disabled, QPalette::WindowText),
                child<QLabel>(name)->palette().color(QPalette::Active, QPalette::WindowText))
          << name;
    }
    EXPECT_FALSE(scoreButton()->isVisible());
    EXPECT_FALSE(child<QPushButton>("cmdInfo")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("cmdPicture")->isVisible());
    // Done before the next round, because open() overwrites the pointer.
    delete window_.data();
  }
}

TEST_F(TrueFalseWindowTest, StatementIsShownAsWrittenNotAsMarkup) {
  open({"|true false|", "1. <b>Bold</b> text is heavier.", "t", "|end|"});
  auto* label = child<QLabel>("Label1");
  EXPECT_EQ(label->text(), "<b>Bold</b> text is heavier.");
  // With QLabel's default of guessing the format, the tags would be taken as markup and vanish
  // from the screen.
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST_F(TrueFalseWindowTest, MoreInformationNeedsATargetThatIsNotOnlyBlanks) {
  open(kThreeStatements);
  auto* info = child<QPushButton>("cmdInfo");
  EXPECT_TRUE(info->isEnabled());
  // Moves to the second statement, whose target is only blanks; the next click reaches the third,
  // which has no target. Both count as nothing to open.
  click("lblanswer1");
  EXPECT_FALSE(info->isEnabled());
  click("lblanswer1");
  EXPECT_FALSE(info->isEnabled());
}

TEST_F(TrueFalseWindowTest, HintsFollowThePointer) {
  open(kThreeStatements);
  auto* hint = child<QLabel>("lblInfo");
  QTest::mouseMove(child<QPushButton>("cmdInfo"));
  EXPECT_EQ(hint->text(), "Click here to go a web page with more information on the question.");
  // The scroll bar has no hint of its own and leaves the previous one standing, whereas the bare
  // background clears it.
  QTest::mouseMove(child<QScrollBar>("HScroll1"));
  EXPECT_EQ(hint->text(), "Click here to go a web page with more information on the question.");
  QTest::mouseMove(child<QLabel>("lblanswer2"));
  EXPECT_EQ(hint->text(), "Click here to select this answer as your choice.");
  QTest::mouseMove(window_->findChild<QWidget*>("background"), QPoint(2, 25));
  EXPECT_EQ(hint->text(), "");
  // Puts a hint there first, so that the empty text afterwards shows that the statement cleared
  // it.
  QTest::mouseMove(child<QLabel>("lblanswer1"));
  QTest::mouseMove(child<QLabel>("Label1"));
  EXPECT_EQ(hint->text(), "");
}

TEST_F(TrueFalseWindowTest, MediaControlIsWoundBackWhenDoneAndClosedWithTheWindow) {
  // The menu and the window's own close are separate ways out, and each must send "close" exactly
  // once.
  for (bool byExit : {true, false}) {
    open(kThreeStatements);
    auto* control = media();
    ASSERT_NE(control, nullptr);
    emit control->done(1);
    EXPECT_EQ(control->commands.last(), "Prev");
    if (byExit)
      child<QAction>("mnuExit")->trigger();
    else
      window_->close();
    EXPECT_EQ(control->commands.last(), "close");
    EXPECT_EQ(control->commands.count("close"), 1);
    // No event loop is running in the test, so the pending deletion has to be carried out by hand.
    // `control` belongs to the window and must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window_.isNull());  // closing deletes the window
  }
}

TEST_F(TrueFalseWindowTest, LayoutAndHelp) {
  open(kThreeStatements);
  EXPECT_EQ(child<QLabel>("lblanswer1")->geometry(), QRect(88, 144, 81, 33));
  EXPECT_EQ(child<QLabel>("lblanswer2")->text(), "False");
  EXPECT_EQ(child<QLabel>("lblanswer2")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(child<QLabel>("Label1")->palette().color(QPalette::Window), QColor(192, 255, 255));
  EXPECT_EQ(child<QPushButton>("cmdScore")->text(), "&Show score");
  EXPECT_EQ(child<QPushButton>("cmdPicture")->text(), "Show &Picture");
  // A caption longer than its button would be cut off, so each must be at least as wide as its
  // text asks for.
  for (QPushButton* button : window_->findChildren<QPushButton*>())
    EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
  EXPECT_EQ(child<QLabel>("lblInfo")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_TRUE(child<QLabel>("lblInfo")->font().italic());
  child<QAction>("mnuContents")->trigger();
  EXPECT_EQ(help.shown, QStringList{"/opt/quizplay/quizplay.hlp"});
}

TEST_F(TrueFalseWindowTest, AttachmentsAndMoreInformationGoThroughTheSharedRoutines) {
  // The files hold only a few bytes: for these checks they need to exist, not to play. gone.mid is
  // deliberately not written.
  folder.write("pictures/sun.bmp", "BM");
  folder.write("bell.wav", "RIFF");
  folder.write("orbit.avi", "RIFF");
  open({"|true false|", "1. The Sun is a star.", "t", "url. pages/sun.html", "mm. pictures/sun.bmp", "2. Listen.", "t",
        "mm. bell.wav", "3. Watch.", "t", "mm. orbit.avi", "4. Missing.", "f", "mm. gone.mid", "|end|"});
  auto* picture = child<QPushButton>("cmdPicture");
  auto* control = media();
  EXPECT_TRUE(picture->isVisible());
  EXPECT_FALSE(control->isVisible());
  // The picture's path is kept as the quiz gives it, while the web page and the sound get the quiz
  // folder put in front.
  EXPECT_EQ(context.pictureFile, "pictures/sun.bmp");
  EXPECT_FALSE(control->notify());
  EXPECT_TRUE(control->wait());
  EXPECT_FALSE(control->shareable());

  child<QPushButton>("cmdInfo")->click();
  // Stops the test here if nothing was started, as the next line reads the first entry.
  ASSERT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(launcher.starts[0].argument, folder.folder() + "pages/sun.html");

  click("lblanswer1");
  EXPECT_FALSE(picture->isVisible());
  EXPECT_TRUE(control->isVisible());
  EXPECT_EQ(control->deviceType(), "WaveAudio");
  EXPECT_EQ(control->fileName(), folder.folder() + "bell.wav");
  // Only the last two commands are compared, so earlier ones do not matter. "Prev" has to follow
  // "Open", which leaves the sound at its beginning.
  EXPECT_EQ(control->commands.mid(control->commands.size() - 2), (QStringList{"Open", "Prev"}));

  click("lblanswer1");
  EXPECT_EQ(control->deviceType(), "AviVideo");
  const QString videoHint = "Use the media control to play the video associated with this question.";
  EXPECT_EQ(child<QLabel>("lblInfo")->text(), videoHint);
  // The fourth statement's file does not exist, so neither control is offered, and what the video
  // left behind must go.
  click("lblanswer1");
  EXPECT_FALSE(control->isVisible());
  EXPECT_FALSE(picture->isVisible());
  EXPECT_EQ(child<QLabel>("lblInfo")->text(), "") << "the video's hint goes with the video";
}

}  // namespace
