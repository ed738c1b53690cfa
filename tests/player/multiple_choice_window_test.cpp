/*
 * Opens a multiple choice window on a small quiz, drives it by simulated clicks, scroll bar values
 * and pointer moves, and checks the texts, colours and visibility that result. The tests based on
 * the fixture call `open`, which writes attachment files, passes the lines to the shared fixture
 * and creates the window from its services; controls are then looked up by object name. The media,
 * launcher, dialog and help doubles keep records that are compared afterwards. Expected dialogs
 * are registered before the window opens, and a test that opens several windows deletes one before
 * opening the next.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "doubles/recording_services.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"
#include "player/player_fixture.h"
#include "player/main_window.h"
#include "player/multiple_choice_window.h"
#include "player/question_windows.h"

using namespace testing_doubles;

namespace {

// The background expected behind the recorded choice; the other answers are expected in kWhite.
const QColor kChosen(255, 255, 192);
const QColor kWhite(255, 255, 255);

// Five questions whose right letters are a, b, c, a, b.
const QStringList kFiveQuestions = {"|multiple choice|",
                                    "1. Which planet is closest to the Sun?",
                                    "     a. Mercury",
                                    "     b. Venus",
                                    "     c. Mars",
                                    "   a",
                                    "url. pages/one.html",
                                    "mm. pic.bmp",
                                    "2. Which is a star?",
                                    "     a. The Moon",
                                    "     b. The Sun",
                                    "     c. Jupiter",
                                    "   b",
                                    "url.     ",
                                    "mm. bell.wav",
                                    "3. Three?",
                                    "     a. x",
                                    "     b. y",
                                    "     c. z",
                                    "   c",
                                    "4. Four?",
                                    "     a. x",
                                    "     b. y",
                                    "     c. z",
                                    "   a",
                                    "mm. tune.mid",
                                    "5. Five?",
                                    "     a. x",
                                    "     b. y",
                                    "     c. z",
                                    "   b",
                                    "|end|"};

class MultipleChoiceWindowTest : public player_testing::PlayerWindowTest {
 protected:
  // Set here, after the base class has built `services` and before a window is created from them;
  // the help test expects this very name.
  MultipleChoiceWindowTest() { services.helpFile = "help.hlp"; }
  // Deleting null does nothing, so this also suits tests that open no window here or whose window
  // is already gone.
  ~MultipleChoiceWindowTest() override { delete window; }

  // Writes the quiz, opens the window and shows it, as the main window does.
  void open(const QStringList& lines) {
    // The files must exist before the window is created. tune.mid is deliberately not written:
    // question 4 names it, and the attachment test relies on its absence.
    folder.write("pic.bmp", "BM");
    folder.write("bell.wav", "RIFF");
    useQuiz(lines);
    window = player::CreateMultipleChoiceWindow(services);
    // A fatal assertion needs a function returning void, so the helper stores the window in the
    // member instead of returning it.
    ASSERT_NE(window, nullptr);
    window->show();
  }

  template <typename T>
  T* find(const char* name) const {
    return controlOf<T>(window, QLatin1String(name));
  }
  // Answers are numbered from 1 and the array from 0, so choice(3) reads names[2], "lblanswer3".
  // The number must be 1 to 3.
  QLabel* choice(int number) const {
    const char* names[] = {"lblanswer1", "lblanswer2", "lblanswer3"};
    return find<QLabel>(names[number - 1]);
  }
  void click(int number) { QTest::mouseClick(choice(number), Qt::LeftButton); }
  // The bar's value is the question number. QScrollBar clamps it to its range and signals only a
  // real change, so scrolling to the current question triggers nothing.
  void scrollTo(int value) { find<QScrollBar>("HScroll1")->setValue(value); }
  QString caption() const { return window->windowTitle(); }
  QColor background(int number) const { return choice(number)->palette().color(QPalette::Window); }
  // isHidden() reads the button's own hidden state, whereas isVisible() would also depend on
  // whether the parent window is shown.
  bool scoreButtonShown() const { return !find<QPushButton>("cmdScore")->isHidden(); }
  // Takes the first control the factory double made, so a window must have been opened before;
  // front() on an empty list is undefined.
  RecordingMediaControl* mediaControl() const { return media.made.front(); }

  // QPointer turns null when the widget is destroyed elsewhere, for instance by the Exit action,
  // which prevents a second delete. It doesn't own the widget.
  QPointer<QWidget> window;
};

TEST_F(MultipleChoiceWindowTest, AChoiceIsRecordedAndTheNextQuestionShownAtOnce) {
  open(kFiveQuestions);
  EXPECT_EQ(caption(), "Multiple Choice Question 1 of 5");
  EXPECT_EQ(find<QLabel>("Label1")->text(), "Which planet is closest to the Sun?");
  // The label text isn't the raw quiz line: five leading blanks in the file become two here, and
  // the question above loses its "1. ".
  EXPECT_EQ(choice(1)->text(), "  a. Mercury");
  EXPECT_EQ(choice(3)->text(), "  c. Mars");
  EXPECT_EQ(background(1), kWhite);

  click(2);
  EXPECT_EQ(caption(), "Multiple Choice Question 2 of 5");
  EXPECT_EQ(choice(2)->text(), "  b. The Sun");
  EXPECT_EQ(find<QScrollBar>("HScroll1")->value(), 2);
  // The click landed on this same label, but it was recorded for question 1; question 2 has no
  // choice yet, so its second answer must be white.
  EXPECT_EQ(background(2), kWhite);
  EXPECT_FALSE(scoreButtonShown());

  // Going back shows that the choice of answer 2 was stored with question 1 and not merely
  // painted.
  scrollTo(1);
  EXPECT_EQ(caption(), "Multiple Choice Question 1 of 5");
  EXPECT_EQ(background(1), kWhite);
  EXPECT_EQ(background(2), kChosen);
  EXPECT_EQ(background(3), kWhite);
}

TEST_F(MultipleChoiceWindowTest, OnTheLastQuestionTheChoiceStaysAndIsHighlighted) {
  open(kFiveQuestions);
  scrollTo(5);
  click(3);
  EXPECT_EQ(caption(), "Multiple Choice Question 5 of 5");
  EXPECT_EQ(background(3), kChosen);
  EXPECT_EQ(background(1), kWhite);
  // With no question to move on to, a second click replaces the first choice, and the highlight
  // moves from answer 3 to answer 1.
  click(1);
  EXPECT_EQ(background(1), kChosen);
  EXPECT_EQ(background(3), kWhite);
}

TEST_F(MultipleChoiceWindowTest, ShowScoreAppearsOnlyOnceEveryQuestionHasAChoice) {
  open(kFiveQuestions);
  // Question 5 is answered first because a click there does not advance. From question 1 the next
  // clicks then walk through 1, 2, 3 and 4 by themselves.
  scrollTo(5);
  click(1);
  scrollTo(1);
  for (int answered = 0; answered < 3; ++answered) {
    click(1);
    // One choice on question 5 plus the clicks made so far: `answered` of 0, 1 and 2 stands for 2,
    // 3 and 4 choices, all short of five.
    EXPECT_FALSE(scoreButtonShown()) << "after " << answered + 2 << " choices";
  }
  // Answers question 4, the last one open, which makes five choices. The score itself must stay
  // hidden until the button is pressed.
  click(1);
  EXPECT_TRUE(scoreButtonShown());
  EXPECT_TRUE(find<QPushButton>("cmdScore")->isEnabled());
  EXPECT_TRUE(find<QLabel>("lblScore")->isHidden());
}

TEST_F(MultipleChoiceWindowTest, TheScoreCountsTheWrongChoices) {
  struct Case {
    std::vector<int> choices;  // 1 to 3 for questions 1 to 5
    const char* score;
  };
  // The right letters a, b, c, a, b are choices 1, 2, 3, 1, 2. The second case differs at question
  // 2 (1 for 2) and question 4 (3 for 1), hence two wrong.
  for (const Case& c : {Case{{1, 2, 3, 1, 2}, "0 Wrong!"}, Case{{1, 1, 3, 3, 2}, "2 Wrong!"}}) {
    open(kFiveQuestions);
    // No scrolling is needed, since a click moves on to the next question: five picks land on
    // questions 1 to 5.
    for (int pick : c.choices) click(pick);
    QTest::mouseClick(find<QPushButton>("cmdScore"), Qt::LeftButton);
    EXPECT_FALSE(find<QLabel>("lblScore")->isHidden());
    EXPECT_EQ(find<QLabel>("lblScore")->text(), c.score);
    // `open` overwrites the pointer without deleting, so the window has to go before the next
    // case.
    delete window;
  }
}

TEST_F(MultipleChoiceWindowTest, AQuestionWithoutARightLetterIsAlwaysWrong) {
  dialogs.expectMessage("Mistake in question file. No right answer indicated for question  2");
  open({"|multiple choice|", "1. One", "a. x", "b. y", "c. z", "a", "2. Two", "a. x", "b. y", "c. z", "   ", "|end|"});
  // The first click answers question 1 correctly with a. The second answers question 2, whose
  // letter line is blank, so whatever is picked there counts as the one wrong answer.
  click(1);
  click(1);
  QTest::mouseClick(find<QPushButton>("cmdScore"), Qt::LeftButton);
  EXPECT_EQ(find<QLabel>("lblScore")->text(), "1 Wrong!");
  EXPECT_EQ(dialogs.last().title, "Brightquill");
}

TEST_F(MultipleChoiceWindowTest, MoreInformationIsEnabledExactlyWithATargetAndOpensIt) {
  open(kFiveQuestions);
  auto* cmdInfo = find<QPushButton>("cmdInfo");
  EXPECT_TRUE(cmdInfo->isEnabled());
  QTest::mouseClick(cmdInfo, Qt::LeftButton);
  // Fatal, because the next line indexes the first entry.
  ASSERT_EQ(launcher.starts.size(), 1u);
  // The quiz gives a relative target; what is launched must be that target within the quiz's
  // folder.
  EXPECT_EQ(launcher.starts[0].argument, folder.folder() + "pages/one.html");
  scrollTo(2);  // a target of blanks only
  EXPECT_FALSE(cmdInfo->isEnabled());
  scrollTo(3);  // no url line
  EXPECT_FALSE(cmdInfo->isEnabled());
}

TEST_F(MultipleChoiceWindowTest, EachQuestionShowsItsOwnAttachmentAndTheMediaClosesWithTheWindow) {
  open(kFiveQuestions);
  auto* cmdPicture = find<QPushButton>("cmdPicture");
  auto* mmControl = find<platform::MediaControl>("MMControl1");
  // The control found in the window is the recording double itself, so the commands checked below
  // are those the window sent to it.
  EXPECT_EQ(mmControl, mediaControl());
  EXPECT_FALSE(mmControl->notify());
  EXPECT_TRUE(mmControl->wait());
  EXPECT_FALSE(mmControl->shareable());
  // Picture button and media control share one spot, which is why the checks below expect at most
  // one of them to be visible.
  EXPECT_EQ(mmControl->geometry().topLeft(), cmdPicture->geometry().topLeft());

  EXPECT_TRUE(cmdPicture->isVisible());
  EXPECT_FALSE(mmControl->isVisible());
  EXPECT_EQ(context.pictureFile, "pic.bmp");

  scrollTo(2);
  EXPECT_FALSE(cmdPicture->isVisible());
  EXPECT_TRUE(mmControl->isVisible());
  EXPECT_EQ(mmControl->deviceType(), "WaveAudio");
  // Compares just the last three commands, so earlier ones don't matter: the old medium is closed
  // before the new one is opened and rewound.
  EXPECT_EQ(mediaControl()->commands.mid(mediaControl()->commands.size() - 3), (QStringList{"Close", "Open", "Prev"}));
  emit mmControl->done(1);
  EXPECT_EQ(mediaControl()->commands.last(), "Prev");

  scrollTo(4);  // its MIDI file is missing
  EXPECT_FALSE(cmdPicture->isVisible());
  EXPECT_FALSE(mmControl->isVisible());

  // The window is deleted later, so its control can still be asked.
  window->findChild<QAction*>("mnuExit")->trigger();
  // The comparison is case sensitive: leaving the window sends "close", while loading an
  // attachment sends "Close".
  EXPECT_EQ(mediaControl()->commands.last(), "close");
  // No event loop runs in the test, so a deferred deletion has to be delivered by hand before the
  // pointer can turn null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

// The video hint is the longest text of the hint line; in the desktop's font
// it must still be read whole inside the window.
TEST_F(MultipleChoiceWindowTest, TheVideoHintIsShownWhole) {
  QStringList lines = kFiveQuestions;
  // Swaps question 1's picture for a video in a copy of the list; the shared constant stays as it
  // is for the other tests.
  lines.replace(lines.indexOf("mm. pic.bmp"), "mm. clip.avi");
  folder.write("clip.avi", "RIFF");
  open(lines);
  auto* lblInfo = find<QLabel>("lblInfo");
  ASSERT_EQ(lblInfo->text(), "Use the media control to play the video associated with this question.");
  // heightForWidth() gives the height the wrapped text needs at the label's present width; more
  // than the label's own height would cut off lines.
  EXPECT_LE(lblInfo->heightForWidth(lblInfo->width()), lblInfo->height());
  // The label's position is relative to its parent, so it is mapped to window coordinates before
  // being compared with the window's rectangle.
  const QRect inWindow(lblInfo->mapTo(window, QPoint(0, 0)), lblInfo->size());
  EXPECT_TRUE(window->rect().contains(inWindow));
}

// The hint belongs to the video: the next question, with a sound or with no
// attachment, does not keep it; a hint of the pointer is left alone.
TEST_F(MultipleChoiceWindowTest, TheVideoHintGoesWithTheVideo) {
  QStringList lines = kFiveQuestions;
  lines.replace(lines.indexOf("mm. pic.bmp"), "mm. clip.avi");
  folder.write("clip.avi", "RIFF");
  folder.write("bell.wav", "RIFF");
  open(lines);
  auto* lblInfo = find<QLabel>("lblInfo");
  const QString videoHint = "Use the media control to play the video associated with this question.";
  ASSERT_EQ(lblInfo->text(), videoHint);
  click(1);  // on to question 2, whose sound has no hint
  EXPECT_EQ(caption(), "Multiple Choice Question 2 of 5");
  EXPECT_EQ(lblInfo->text(), "");
  scrollTo(1);
  EXPECT_EQ(lblInfo->text(), videoHint);
  scrollTo(3);  // no attachment at all
  EXPECT_EQ(lblInfo->text(), "");
  // Stands in for a hint set by the pointer. Question 5 has no attachment either, yet changing to
  // it may clear just the video hint, not this text.
  lblInfo->setText("Click here to select this answer as your choice.");
  scrollTo(5);
  EXPECT_EQ(lblInfo->text(), "Click here to select this answer as your choice.");
}

TEST_F(MultipleChoiceWindowTest, ASectionWithoutQuestionsOffersNoSlot) {
  open({"|multiple choice|", "|end|"});
  // An empty section still counts as opened: the title says question 1 with a blank total, and the
  // answers hold their two-blank prefix with nothing after it.
  EXPECT_EQ(caption(), "Multiple Choice Question 1 of ");
  for (int number = 1; number <= 3; ++number) EXPECT_EQ(choice(number)->text(), "  ");
  // There is no question to record a choice for, so the click must neither advance, highlight nor
  // bring up the score button.
  click(1);
  auto* mc = static_cast<player::MultipleChoiceWindow*>(window.data());
  EXPECT_EQ(mc->currentQuestion(), 1);
  EXPECT_FALSE(scoreButtonShown());
  EXPECT_EQ(background(1), kWhite);
  auto* scroll = find<QScrollBar>("HScroll1");
  EXPECT_FALSE(scroll->isEnabled());
  EXPECT_EQ(scroll->minimum(), 1);
}

// A quiz full of faults: five boxes, then the sixth offers to show no more,
// and with Yes the window opens without another box.
TEST_F(MultipleChoiceWindowTest, AFloodOfMessagesStopsWhenTheStudentSaysSo) {
  for (int i = 0; i < 5; ++i) dialogs.expectMessage();
  dialogs.expectMessage(QString(), platform::MessageAnswer::Yes);
  open(FloodingMultipleChoice(500));
  // Five plain boxes and the one answered with Yes. A seventh would mean that the answer did not
  // silence the rest.
  ASSERT_EQ(dialogs.records.size(), 6u);
  EXPECT_TRUE(dialogs.last().text.endsWith("\n\nShow no more messages for this quiz section"));
  EXPECT_EQ(dialogs.last().buttons, platform::MessageButtons::YesNo);
  // Index 4 is the fifth box, the last with a plain Ok; the choice to stop comes with the sixth.
  EXPECT_EQ(dialogs.records[4].buttons, platform::MessageButtons::Ok);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(MultipleChoiceWindowTest, NoSectionAndFailedShowNoQuestion) {
  // Pairs of quiz lines and the messages they must raise: none where no section is found, one
  // where reading the section fails.
  const std::pair<QStringList, QStringList> cases[] = {
      {{"intro", "|multiple choice|"}, {}},
      {{"|multiple choice|", "1. One", "a. x", "b. y", "c. z", "a", "nonsense", "|end|"},
       {"no . where one expected. Question file must be redone."}},
  };
  for (const auto& [lines, messages] : cases) {
    dialogs.expectMessages(messages);
    open(lines);
    EXPECT_EQ(caption(), "Multiple choice questions");
    // Neither a click nor a scroll may bring up a question. The number stays 0, unlike the empty
    // section, which reports 1, and the answers lack even the two blanks.
    click(1);
    scrollTo(2);
    auto* mc = static_cast<player::MultipleChoiceWindow*>(window.data());
    EXPECT_EQ(mc->currentQuestion(), 0);
    EXPECT_EQ(choice(1)->text(), "");
    EXPECT_FALSE(find<QPushButton>("cmdInfo")->isEnabled());
    EXPECT_FALSE(find<QScrollBar>("HScroll1")->isEnabled());
    EXPECT_FALSE(scoreButtonShown());
    delete window;
  }
}

TEST_F(MultipleChoiceWindowTest, TheHintLineFollowsThePointer) {
  open(kFiveQuestions);
  auto* lblInfo = find<QLabel>("lblInfo");
  // Sends the move event straight to the widget, so the test depends neither on the real pointer
  // nor on mouse tracking. The default point lies just inside the top left corner.
  const auto moveOver = [](QWidget* widget, QPoint at = QPoint(2, 2)) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
  };
  moveOver(choice(2));
  EXPECT_EQ(lblInfo->text(), "Click here to select this answer as your choice.");
  moveOver(find<QPushButton>("cmdPicture"));
  EXPECT_EQ(lblInfo->text(), "Click here to display a the picture for this question.");
  moveOver(find<QPushButton>("cmdInfo"));
  EXPECT_EQ(lblInfo->text(), "Click here to get background information on the question.");
  // The scroll bar has no hint of its own and does not clear the line, so the text of the button
  // visited before remains.
  moveOver(find<QScrollBar>("HScroll1"));
  EXPECT_EQ(lblInfo->text(), "Click here to get background information on the question.");
  QTest::mouseClick(find<QLabel>("Label1"), Qt::LeftButton);
  EXPECT_EQ(lblInfo->text(), "");
  // Puts a hint back first, so that the empty text afterwards proves the bare background cleared
  // it.
  moveOver(choice(1));
  moveOver(static_cast<QMainWindow*>(window.data())->centralWidget());  // its bare top left corner
  EXPECT_EQ(lblInfo->text(), "");
}

TEST_F(MultipleChoiceWindowTest, HelpContentsShowsTheHelpFile) {
  open(kFiveQuestions);
  window->findChild<QAction*>("mnuContents")->trigger();
  EXPECT_EQ(help.shown, QStringList{"help.hlp"});
}

TEST_F(MultipleChoiceWindowTest, ASecondPressOfTheMainButtonOnlyBringsTheWindowForward) {
  // This test goes through the main window instead of `open`, so it sets the folder and writes the
  // quiz file itself.
  context.quizFolder = folder.folder();
  const QString path = folder.write("quiz.thq", CrLfLines(kFiveQuestions));
  player::MainQuizWindow main(services);
  main.startUp(path);
  QPushButton* button = main.sectionButton(quizfile::SectionKind::MultipleChoice);
  ASSERT_TRUE(button->isEnabled());
  button->click();
  QPointer<QWidget> first = main.openQuestionWindow(quizfile::SectionKind::MultipleChoice);
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first->objectName(), "frmMchoice");
  // One answer moves the window to question 2. That marks it: a window newly made by the second
  // press would start at question 1 again.
  QTest::mouseClick(static_cast<player::MultipleChoiceWindow*>(first.data())->findChild<QLabel*>("lblanswer1"),
                    Qt::LeftButton);
  button->click();
  EXPECT_EQ(main.openQuestionWindow(quizfile::SectionKind::MultipleChoice), first.data());
  // One media control made in all, so the second press built no further question window.
  EXPECT_EQ(media.made.size(), 1u);
  EXPECT_EQ(first->windowTitle(), "Multiple Choice Question 2 of 5");
  // This window is not the fixture's `window`, so the fixture's destructor would not delete it.
  delete first;
}

}  // namespace
