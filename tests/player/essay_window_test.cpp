/*
 * Drives the essay window through its named controls, with dialogs, printer and beeps replaced by
 * recording doubles. The tests type answers, move between questions, and then look at the
 * clipboard, the print job or the draft file that results. Closing asks a question, so a test that
 * closes the window must script the reply first. The draft tests build on this by closing and
 * reopening a window on the same quiz, where an earlier draft leads to a further question at
 * opening.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "doubles/recording_services.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"
#include "player/essay_drafts.h"
#include "player/essay_print_layout.h"
#include "player/player_fixture.h"
#include "player/question_windows.h"

using namespace player;
using platform::MessageAnswer;
using testing_doubles::CrLfLines;

namespace {

const QString kCloseQuestion =
    QStringLiteral("Did you print your answers or paste them to the clipboard? Click no for another chance.");

// Holds one window at a time and reaches its controls by object name, so renaming a control in the
// window breaks these helpers at run time and not at compile time.
class EssayWindowTest : public player_testing::PlayerWindowTest {
 protected:
  EssayWindowTest() { services.programFolder = QString(); }
  // Deletes without closing, so the close question is not asked here. A window that has already
  // deleted itself leaves a null pointer, and deleting null does nothing.
  void TearDown() override { delete window_.data(); }

  // Any message the quiz reader or a kept draft will raise has to be scripted before this call,
  // because it appears while the window is being created.
  QWidget* open(const QString& text) {
    useQuiz(text);
    context.fileTitle = QStringLiteral("quiz.thq");
    window_ = CreateEssayWindow(services);
    window_->show();
    return window_;
  }
  template <typename T>
  T* child(const char* name) {
    return controlOf<T>(window_, QLatin1String(name));
  }
  QPlainTextEdit* answerBox() { return child<QPlainTextEdit>("txtAnswer"); }
  void type(const QString& text) { QTest::keyClicks(answerBox(), text); }
  void next() { child<QPushButton>("cmdNext")->click(); }
  void trigger(const char* name) { child<QAction>(name)->trigger(); }
  // close() merely schedules the deletion of the window. No event loop runs between the steps of a
  // test, so the deferred delete is delivered by hand; without it window_ would still be set after
  // a successful close.
  bool closeWindow() {
    const bool closed = window_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closed;
  }

  // Becomes null by itself when the window is destroyed, which is how a test can tell a deleted
  // window from one that is just hidden.
  QPointer<QWidget> window_;
};

// Covers three states of the link line: question 1 has an address, question 2 has the line with
// nothing after it, and question 3 has no such line.
const QString kThreeQuestions =
    CrLfLines({"|essay|", "1. One?", "url. pages/one.htm", "", "2. Two?", "url. ", "", "3. Three?", "|end|"});

// Moves by Next, by setting the bar and by its steps, since all of them must store the answer
// being left and load the one arrived at.
TEST_F(EssayWindowTest, OpensAtItsPlaceOnQuestionOneAndKeepsEachAnswerWithItsQuestion) {
  open(kThreeQuestions);
  EXPECT_EQ(window_->objectName(), "frmEssay");
  EXPECT_EQ(window_->windowTitle(), "Essay Question 1 of 3");
  EXPECT_EQ(child<QLabel>("lblQuestion")->text(), " One?");
  EXPECT_TRUE(child<QPushButton>("cmdInfo")->isEnabled());
  auto* scroll = child<QScrollBar>("HScroll1");
  EXPECT_EQ(scroll->minimum(), 1);
  EXPECT_EQ(scroll->maximum(), 3);
  EXPECT_EQ(scroll->singleStep(), 1);
  EXPECT_EQ(scroll->pageStep(), 2);

  type("Answer one");
  next();
  EXPECT_EQ(window_->windowTitle(), "Essay Question 2 of 3");
  EXPECT_EQ(child<QLabel>("lblQuestion")->text(), " Two?");
  EXPECT_EQ(answerBox()->toPlainText(), "");
  EXPECT_FALSE(child<QPushButton>("cmdInfo")->isEnabled()) << "its url line is empty";
  type("Answer two");

  scroll->setValue(1);
  EXPECT_EQ(answerBox()->toPlainText(), "Answer one");
  // A page step adds 2, so this goes from question 1 to 3; the single step back then lands on 2.
  // Neither leaves the range 1 to 3, hence no beep by the end.
  scroll->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(window_->windowTitle(), "Essay Question 3 of 3");
  scroll->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(answerBox()->toPlainText(), "Answer two");
  EXPECT_EQ(dialogs.beeps, 0);
}

// The answer stays in the box although no question follows. A Next that cleared the box or stored
// it elsewhere would lose the student's text.
TEST_F(EssayWindowTest, NextAtTheLastQuestionOnlyBeeps) {
  open(CrLfLines({"|essay|", "1. Only?", "|end|"}));
  EXPECT_EQ(window_->windowTitle(), "Essay Question 1 of 1");
  type("kept");
  next();
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_EQ(window_->windowTitle(), "Essay Question 1 of 1");
  EXPECT_EQ(answerBox()->toPlainText(), "kept");
}

// The second answer has not been left yet when Paste is triggered, so the window must take it from
// the box and not just from what earlier moves stored.
TEST_F(EssayWindowTest, PasteIncludesTheAnswerBeingTypedAndUnansweredQuestions) {
  open(kThreeQuestions);
  type("First");
  next();
  type("Second, still typing");
  trigger("mnuPaste");
  // The clipboard gets question, empty line, answer, empty line, with CR LF endings. Question 3
  // has no answer, so its text is followed by four line ends in a row.
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            " One?\r\n\r\nFirst\r\n\r\n Two?\r\n\r\nSecond, still typing\r\n\r\n Three?\r\n\r\n\r\n\r\n");
  // This box is expected to be empty again once the copy is made.
  EXPECT_TRUE(child<QPlainTextEdit>("TxtHolder")->toPlainText().isEmpty());
  EXPECT_TRUE(dialogs.records.empty()) << "no message follows a paste";
}

// The expected job is built with the same layout function the printing code is tested against
// elsewhere, so this test covers what is passed in: file title, questions in order, and an empty
// string for an unanswered one.
TEST_F(EssayWindowTest, PrintSendsTheDateAndEveryQuestionWithItsAnswer) {
  open(kThreeQuestions);
  type("First");
  dialogs.expectInput(std::nullopt);  // the name is offered; without one the line stays to write it on
  trigger("mnuPrint");
  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(printer.jobs[0],
            EssayPrintLines("quiz.thq", {" One?", " Two?", " Three?"}, {"First", "", ""}, QDate::currentDate()));
  // value(1) yields an empty string when the job is too short, so a missing line fails the
  // comparison and does not stop the run.
  EXPECT_EQ(printer.jobs[0].value(1), "     quiz.thq") << "the quiz's name under the date";
  EXPECT_EQ(dialogs.records.size(), 1u) << "only the name was asked";
}

// Goes through both replies on one window. After No, the answer to question 1 must still be found
// by moving back to it, which shows that the refused close dropped nothing.
TEST_F(EssayWindowTest, ClosingAsksAndNoKeepsTheWindowAndItsAnswers) {
  open(kThreeQuestions);
  type("First");
  next();
  dialogs.expectMessage(kCloseQuestion, MessageAnswer::No);
  trigger("mnuExit");
  // The exit item must go through the same question as closing the window; if it deleted the
  // window at once, the lines below would use a null pointer.
  ASSERT_TRUE(window_);
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(dialogs.last().buttons, platform::MessageButtons::YesNo);
  child<QScrollBar>("HScroll1")->setValue(1);
  EXPECT_EQ(answerBox()->toPlainText(), "First");

  dialogs.expectMessage(kCloseQuestion, MessageAnswer::Yes);
  EXPECT_TRUE(closeWindow());
  EXPECT_FALSE(window_) << "Yes closes and deletes the window";
}

// Controls report the pointer by an enter event, while the background judges by the position in a
// mouse move. Both kinds are sent by hand, so the real pointer does not matter.
TEST_F(EssayWindowTest, HintsFollowThePointer) {
  open(kThreeQuestions);
  auto* hint = child<QLabel>("LblInfo");
  const std::pair<const char*, QString> hints[] = {
      {"cmdNext", "Click here to move to the next question."},
      {"cmdInfo", "Click here for more information on the question."},
      {"txtAnswer", "Enter your answer here and then click the Next button for the next question."}};
  for (const auto& [name, text] : hints) {
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(window_->findChild<QWidget*>(QLatin1String(name)), &enter);
    EXPECT_EQ(hint->text(), text) << name;
  }
  // The move is sent to the label's parent at a point inside the label. The parent has to compare
  // the position with the label's place and leave the last hint standing.
  QWidget* background = child<QLabel>("lblQuestion")->parentWidget();
  QMouseEvent overQuestion(QEvent::MouseMove, QPointF(20, 20), QPointF(20, 20), QPointF(20, 20), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(background, &overQuestion);
  EXPECT_FALSE(hint->text().isEmpty()) << "over lblQuestion the hint stays";
  // A point near the corner, outside the label, counts as bare background and clears the hint.
  const QPointF bare(2, 2);
  QMouseEvent overBackground(QEvent::MouseMove, bare, bare, bare, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(background, &overBackground);
  EXPECT_TRUE(hint->text().isEmpty());
}

// `messages` lists the boxes expected while the quiz is read, and may be empty; `caption` is the
// title left afterwards.
struct EmptyCase {
  const char* name;
  QString text;
  QStringList messages;
  QString caption;
};

class EssayWindowWithoutQuestions : public EssayWindowTest, public ::testing::WithParamInterface<EmptyCase> {};

// With no question there is no place to store an answer, so whatever would read or write one must
// be disabled. Exit stays available.
TEST_P(EssayWindowWithoutQuestions, NoControlReachesASlot) {
  dialogs.expectMessages(GetParam().messages);
  open(GetParam().text);
  EXPECT_EQ(window_->windowTitle(), GetParam().caption);
  for (const char* name : {"txtAnswer", "cmdNext", "HScroll1", "cmdInfo"})
    EXPECT_FALSE(window_->findChild<QWidget*>(QLatin1String(name))->isEnabled()) << name;
  for (const char* name : {"mnuPaste", "mnuPrint"}) EXPECT_FALSE(child<QAction>(name)->isEnabled()) << name;
  EXPECT_TRUE(child<QAction>("mnuExit")->isEnabled());
}

// A marker with no line after it is reported as an error. A section that is properly ended but
// holds no question raises no message, and its caption stops after "of " without a count.
INSTANTIATE_TEST_SUITE_P(
    Cases, EssayWindowWithoutQuestions,
    ::testing::Values(EmptyCase{"MarkerOnTheLastLine", "intro\r\n|essay|", {"error in file"}, "Essay questions"},
                      EmptyCase{
                          "NoQuestionLines", CrLfLines({"|essay|", "just text", "|end|"}), {}, "Essay Question 1 of "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST_F(EssayWindowTest, AQuestionIsShownAsWrittenNotAsMarkup) {
  open(CrLfLines({"|essay|", "1. Why is <b>bold</b> heavier?", "|end|"}));
  // text() returns the source string whatever the format is, so the format needs its own check.
  // QLabel's default would detect the tags and draw bold letters.
  EXPECT_EQ(child<QLabel>("lblQuestion")->textFormat(), Qt::PlainText);
  EXPECT_EQ(child<QLabel>("lblQuestion")->text(), " Why is <b>bold</b> heavier?");
}

const QString kSunAndMoon = CrLfLines({"|essay|", "1. Sun?", "2. Moon?", "|end|"});

// Rebuilds the question from the time stored in the draft. Taking the current time instead would
// fail whenever the minute changes between saving and reopening.
QString KeptQuestionAt(const QDateTime& saved) {
  const QLocale locale;
  return QStringLiteral("Your essay answers from ") + locale.toString(saved.date(), QLocale::ShortFormat) + u' ' +
         locale.toString(saved.time(), QLocale::ShortFormat) +
         QStringLiteral(" were kept. Do you want to continue with them?");
}

// Points the user's data folder elsewhere for one test.
class DataHomeFor {
 public:
  // Must be created before the window opens and outlive the actions it is meant to affect, because
  // the destructor puts the former value back.
  explicit DataHomeFor(const QString& folder) : before_(qgetenv("XDG_DATA_HOME")) {
    qputenv("XDG_DATA_HOME", folder.toUtf8());
  }
  ~DataHomeFor() { qputenv("XDG_DATA_HOME", before_); }

 private:
  QByteArray before_;
};

// The essay window's drafts, through the window.
class EssayDraftWindowTest : public EssayWindowTest {
 protected:
  // Hides the inherited open(text), which is why the base class has to be named in the call.
  void open() { EssayWindowTest::open(kSunAndMoon); }
  // The reply is queued first because the question comes up inside close().
  bool closeAnsweringYes() {
    dialogs.expectMessage(kCloseQuestion, MessageAnswer::Yes);
    return closeWindow();
  }
  // Uses the two functions of EssayDrafts for folder and name, so the tests hold no copy of the
  // naming rule.
  QString draftPath() const {
    return QDir(EssayDrafts::DefaultFolder()).filePath(EssayDrafts::FileNameFor(context.quizPath));
  }
  // Types two answers and closes; the draft keeps them.
  void answerAndClose() {
    open();
    type("Hot");
    next();
    type("Cold");
    // A failed ASSERT_TRUE returns from the function it stands in, which is possible only because
    // this helper returns void.
    ASSERT_TRUE(closeAnsweringYes());
    ASSERT_TRUE(QFile::exists(draftPath()));
  }
};

// The file must be absent before the first key, so opening a quiz and reading it leaves nothing
// behind.
TEST_F(EssayDraftWindowTest, TheDraftIsWrittenWhileTheStudentTypes) {
  open();
  EXPECT_FALSE(QFile::exists(draftPath()));
  type("Hot");
  // Written after a short pause, without closing the window.
  EXPECT_TRUE(QTest::qWaitFor([this] { return QFile::exists(draftPath()); }, 5000));
  // A separate EssayDrafts object reads the file, so the check sees what was stored and not what
  // the window holds in memory.
  const std::optional<EssayDraft> draft = EssayDrafts(context.quizPath).load();
  ASSERT_TRUE(draft);
  // The list has an entry for the unanswered question too, which keeps the position of an answer
  // equal to that of its question.
  EXPECT_EQ(draft->answers, (QStringList{"Hot", ""}));
  EXPECT_LE(draft->saved.secsTo(QDateTime::currentDateTime()), 60);
  EXPECT_TRUE(closeAnsweringYes());
}

TEST_F(EssayDraftWindowTest, ReopeningWithYesBringsTheAnswersBack) {
  answerAndClose();
  // The save time is part of the question's text, so it is read before the window reopens and the
  // question is scripted.
  const QDateTime saved = EssayDrafts(context.quizPath).load()->saved;
  dialogs.expectMessage(KeptQuestionAt(saved), MessageAnswer::Yes);
  open();
  const testing_doubles::DialogRecord& question = dialogs.last();
  EXPECT_EQ(question.buttons, platform::MessageButtons::YesNo);
  EXPECT_EQ(question.title, player::kPlayerTitle);
  EXPECT_EQ(answerBox()->toPlainText(), "Hot");
  child<QScrollBar>("HScroll1")->setValue(2);
  EXPECT_EQ(answerBox()->toPlainText(), "Cold");
  // Accepting the draft must not remove it, or a crash before the next save would lose the
  // restored answers.
  EXPECT_TRUE(QFile::exists(draftPath()));
}

// No is final: the file goes at once, and closing the window with no answers typed must not create
// a new one. The last open() proves this, as no reply is scripted for it.
TEST_F(EssayDraftWindowTest, ReopeningWithNoStartsEmptyAndRemovesTheDraft) {
  answerAndClose();
  dialogs.expectMessage(QString(), MessageAnswer::No);
  open();
  EXPECT_TRUE(dialogs.last().text.startsWith("Your essay answers from "));
  EXPECT_EQ(answerBox()->toPlainText(), "");
  EXPECT_FALSE(QFile::exists(draftPath()));
  ASSERT_TRUE(closeAnsweringYes());
  open();  // nothing is asked any more
  EXPECT_EQ(answerBox()->toPlainText(), "");
}

// With No as the default button, pressing Enter at the question keeps the window open.
TEST_F(EssayDraftWindowTest, TheCloseQuestionDefaultsToNo) {
  open();
  dialogs.expectMessage(kCloseQuestion, MessageAnswer::No);
  EXPECT_FALSE(window_->close());
  EXPECT_EQ(dialogs.last().defaultButton, MessageAnswer::No);
}

// Failure is shown by a label inside the window, so typing goes on undisturbed. The same label
// must serve for later failures, and closing still asks its usual question.
TEST_F(EssayDraftWindowTest, ADraftThatCannotBeWrittenIsReportedOnceInTheWindow) {
  // The data folder lies below a regular file, so no folder can be made there.
  const QString blocker = folder.write("blocker", "x");
  const DataHomeFor dataHome(blocker + "/data");
  open();
  type("Hot");
  QLabel* status = nullptr;
  // The label is looked up repeatedly because it does not exist until the first write has failed.
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return (status = window_->findChild<QLabel*>("lblDraftStatus")) != nullptr; }, 5000));
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->text().startsWith("Your answers cannot be kept in a draft")) << status->text().toStdString();
  type(" and bright");
  QTest::qWait(1500);  // a second failed write, which must stay quiet
  EXPECT_EQ(window_->findChildren<QLabel*>("lblDraftStatus").size(), 1);
  EXPECT_TRUE(dialogs.records.empty()) << "no box per keystroke";
  EXPECT_EQ(answerBox()->toPlainText(), "Hot and bright");
  EXPECT_TRUE(closeAnsweringYes());
}

}  // namespace
