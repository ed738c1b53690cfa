/*
 * Covers the fill-in-the-blank window: judging a typed answer, moving between sentences, drawing
 * the sentence with its gap, and behaviour when there is nothing to show. The tests build a quiz
 * text, open the window without showing it, set the answer box and press the buttons, then read
 * labels, caption and counted beeps. One helper repeats QLabel's line breaking to see where a
 * sentence wraps. The last test reads the same kind of section through the quizplay program's dump
 * instead of the window.
 */
#include <QAction>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

#include "doubles/program_run.h"
#include "doubles/recording_services.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"
#include "player/player_fixture.h"
#include "player/question_windows.h"

using namespace testing_doubles;

namespace {

// Sentence i asks for answer i of `answers`.
QString QuizWith(const QStringList& answers) {
  // QuizWith({"Paris"}) gives the marker, "1. Sentence 1 is [         ].", "[Paris]", an empty
  // line and "|end|". Numbers start at 1 while the list starts at 0.
  QStringList lines{"|fill in the blank|"};
  for (int i = 0; i < answers.size(); ++i)
    lines << QStringLiteral("%1. Sentence %1 is [         ].").arg(i + 1) << "[" + answers[i] + "]"
          << "";
  lines << "|end|";
  return CrLfLines(lines);
}

class FillInBlankWindowTest : public player_testing::PlayerWindowTest {
 protected:
  FillInBlankWindowTest() { services.helpFile = QStringLiteral("/x/quizplay.hlp"); }
  // The window is not shown here, unlike in the explanation tests, so visibility has to be asked
  // relative to it. Messages that reading the quiz will raise must be scripted before the call.
  void open(const QString& quizText) {
    useQuiz(quizText);
    window.reset(player::CreateFillInBlankWindow(services));
    ASSERT_NE(window, nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose, false);  // the test owns it
  }
  template <typename T>
  T* control(const char* name) {
    return controlOf<T>(window.get(), QLatin1String(name));
  }
  // Replaces the whole content of the box, so a test can try several answers without clearing it.
  void type(const QString& answer) { control<QLineEdit>("txtAnswer")->setText(answer); }
  void check() { control<QPushButton>("cmdCheck")->click(); }
  // Returns the label's text even while the label is hidden; pair it with verdictShown() when it
  // matters that the student sees it.
  QString verdict() { return control<QLabel>("lblCheck")->text(); }
  // isVisibleTo() tells whether the label would show if the window did. isVisible() would be false
  // throughout, because the window is not shown.
  bool verdictShown() { return control<QLabel>("lblCheck")->isVisibleTo(window.get()); }
  bool rightAnswerShown() { return control<QLabel>("lblCorrect")->isVisibleTo(window.get()); }
  // The sentence as the student reads it; the blanks of its gap do not break.
  QString sentence() { return control<QLabel>("Label1")->text().replace(QChar::Nbsp, u' '); }

  // Owns the window, which is why open() turns off deletion on close: the pointer stays valid
  // after a test closes it.
  std::unique_ptr<QWidget> window;
};

TEST_F(FillInBlankWindowTest, IgnoresLetterCaseAndOuterBlanksButNotInnerOnes) {
  open(QuizWith({"Paris", "New York"}));
  struct Case {
    int sentence;
    const char* typed;
    const char* verdict;
  };
  // The wrong answer comes last for its sentence on purpose. Once shown, the right answer stays
  // while the sentence does, so a right reply tried after a wrong one would break the visibility
  // check below. Changing to sentence 2 hides it again.
  const Case cases[] = {{1, "paris", "Correct!"}, {1, "PARIS", "Correct!"},    {1, " Paris ", "Correct!"},
                        {1, "Pari", "Wrong"},     {2, "new york", "Correct!"}, {2, "New  York", "Wrong"}};
  for (const Case& c : cases) {
    control<QScrollBar>("HScroll1")->setValue(c.sentence);
    type(c.typed);
    check();
    EXPECT_TRUE(verdictShown()) << c.typed;
    EXPECT_EQ(verdict(), c.verdict) << c.typed;
    // The right answer accompanies a wrong verdict and is not given away by a right one.
    EXPECT_EQ(rightAnswerShown(), QString(c.verdict) == "Wrong") << c.typed;
  }
  EXPECT_EQ(control<QLabel>("lblCorrect")->text(), "New York");
}

// Checking again changes the verdict but does not take back an answer the student has already been
// shown.
TEST_F(FillInBlankWindowTest, ShowsTheRightAnswerAfterAWrongOneAndKeepsItAfterARightOne) {
  open(QuizWith({"Paris"}));
  type("Pari");
  check();
  EXPECT_EQ(verdict(), "Wrong");
  EXPECT_EQ(control<QLabel>("lblCorrect")->text(), "Paris");
  type("paris");
  check();
  EXPECT_EQ(verdict(), "Correct!");
  EXPECT_TRUE(rightAnswerShown());
  EXPECT_EQ(control<QLabel>("lblCorrect")->text(), "Paris");
}

// The wrong reply is needed to bring up lblCorrect. Its answer "<b>" would vanish from view if the
// label took it for a tag.
TEST_F(FillInBlankWindowTest, SentenceAndRightAnswerAreShownAsWrittenNotAsMarkup) {
  open(CrLfLines({"|fill in the blank|", "1. The tag [         ] starts a <b>bold</b> part.", "[<b>]", "|end|"}));
  type("<i>");
  check();
  for (const char* name : {"Label1", "lblCorrect"})
    EXPECT_EQ(control<QLabel>(name)->textFormat(), Qt::PlainText) << name;
  EXPECT_EQ(control<QLabel>("lblCorrect")->text(), "<b>");
}

// Whether the box is empty is decided before blanks are trimmed. Nothing typed gives a beep and a
// message and no verdict, while three blanks are judged as an answer.
TEST_F(FillInBlankWindowTest, AnEmptyBoxBeepsAndAsksButABoxOfBlanksIsAnEmptyAnswer) {
  open(QuizWith({"Paris", ""}));
  dialogs.expectMessage("You have not entered any answer");
  check();
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_EQ(dialogs.last().title, "Brightquill");
  EXPECT_FALSE(verdictShown());

  // Trimmed to an empty string, the blanks are wrong for "Paris" but match sentence 2, whose
  // brackets hold nothing. The beep count stays at 1 throughout.
  type("   ");
  check();
  EXPECT_EQ(verdict(), "Wrong");
  control<QScrollBar>("HScroll1")->setValue(2);
  type("   ");
  check();
  EXPECT_EQ(verdict(), "Correct!");
  EXPECT_EQ(dialogs.beeps, 1);
}

// Enter works in the box because the check button is the window's default button; making another
// button the default would change what Enter does.
TEST_F(FillInBlankWindowTest, EnterInTheAnswerBoxChecks) {
  open(QuizWith({"Paris"}));
  auto* box = control<QLineEdit>("txtAnswer");
  box->setText("Paris");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_TRUE(verdictShown());
  EXPECT_EQ(verdict(), "Correct!");
  EXPECT_TRUE(control<QPushButton>("cmdCheck")->isDefault());
}

TEST_F(FillInBlankWindowTest, NextMovesOnAndOnTheLastSentenceBeepsAndEmptiesTheAnswerWithItsVerdict) {
  open(QuizWith({"a", "b"}));
  auto* next = control<QPushButton>("cmdNext");
  type("x");
  check();
  // Moving on must hide both the verdict and the right answer, as they belong to the sentence just
  // left.
  next->click();
  EXPECT_EQ(window->windowTitle(), "Fill-in-the-Blank Question 2 of 2");
  EXPECT_EQ(sentence(), "Sentence 2 is [         ].");
  EXPECT_EQ(control<QScrollBar>("HScroll1")->value(), 2);
  EXPECT_FALSE(verdictShown());
  EXPECT_FALSE(rightAnswerShown());
  EXPECT_EQ(dialogs.beeps, 0);

  type("x");
  check();
  // On the last sentence Next beeps and stays, but still empties the box. The verdict has to go
  // with the text it judged.
  next->click();
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_TRUE(control<QLineEdit>("txtAnswer")->text().isEmpty());
  EXPECT_FALSE(verdictShown()) << "no verdict on an empty box";
  EXPECT_FALSE(rightAnswerShown());
  EXPECT_EQ(window->windowTitle(), "Fill-in-the-Blank Question 2 of 2");
}

// The bar moves the window just as Next does: caption, sentence and box all follow its value.
TEST_F(FillInBlankWindowTest, ScrollBarEmptiesTheBoxAndShowsTheSentenceInTheCaption) {
  open(QuizWith({"a", "b", "c", "d", "e", "f", "g"}));
  auto* scroll = control<QScrollBar>("HScroll1");
  EXPECT_EQ(window->windowTitle(), "Fill-in-the-Blank Question 1 of 7");
  EXPECT_EQ(scroll->maximum(), 7);
  EXPECT_EQ(scroll->pageStep(), 3);
  type("x");
  scroll->setValue(2);
  EXPECT_EQ(window->windowTitle(), "Fill-in-the-Blank Question 2 of 7");
  EXPECT_EQ(sentence(), "Sentence 2 is [         ].");
  EXPECT_TRUE(control<QLineEdit>("txtAnswer")->text().isEmpty());
}

// The section is read without any message, but has no count to show, so the caption ends after "of
// ". The bar's maximum is 1 and not 0.
TEST_F(FillInBlankWindowTest, AnEmptySectionShowsAnEmptySentence) {
  open(CrLfLines({"|fill in the blank|", "|end|"}));
  EXPECT_EQ(window->windowTitle(), "Fill-in-the-Blank Question 1 of ");
  EXPECT_TRUE(control<QLabel>("Label1")->text().isEmpty());
  EXPECT_EQ(control<QScrollBar>("HScroll1")->maximum(), 1);
}

// The lines that `label` breaks its text into, as QLabel lays out a wrapped plain text.
QStringList WrappedLines(const QLabel& label) {
  // Works on the label's raw text, where the gap holds no-break blanks. Passing the text of
  // sentence() instead would allow breaks that the label does not make.
  QTextLayout layout(label.text(), label.font());
  QTextOption option;
  // Breaks between words where possible and inside a word only if it is wider than the line, so
  // the mode must match the label's for the result to mean anything.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  // The margin lies inside the contents rectangle on both sides, so it is taken off twice.
  const int width = label.contentsRect().width() - 2 * label.margin();
  QStringList lines;
  layout.beginLayout();
  // createLine() returns an invalid line once the text is used up, which ends the loop. The width
  // has to be set before the line's start and length are read, as it decides how much text the
  // line takes.
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines << label.text().mid(line.textStart(), line.textLength());
  }
  layout.endLayout();
  return lines;
}

// A line may hold both brackets or neither; a line with just one of them means that the gap was
// split.
TEST_F(FillInBlankWindowTest, TheGapNeverBreaksAcrossLines) {
  // Sentences of growing length put the end of the first line somewhere in
  // the gap for at least one of them, whatever the desktop's font.
  QStringList sentenceLines{"|fill in the blank|"};
  QString words;
  for (int i = 1; i <= 30; ++i) {
    // The words pile up, so sentence 1 has one word before "is" and sentence 30 has thirty, moving
    // the gap along the line step by step.
    words += QStringLiteral("word%1 ").arg(i);
    sentenceLines << QStringLiteral("%1. %2is [         ].").arg(i).arg(words) << "[x]";
  }
  sentenceLines << "|end|";
  open(CrLfLines(sentenceLines));
  auto* label = control<QLabel>("Label1");
  auto* scroll = control<QScrollBar>("HScroll1");
  for (int i = 1; i <= 30; ++i) {
    scroll->setValue(i);
    for (const QString& line : WrappedLines(*label))
      EXPECT_EQ(line.contains(u'['), line.contains(u']')) << "sentence " << i << ": " << line.toStdString();
  }
}

// The quiz has an essay section but not the one asked for, so reading fails with a message. The
// window is still created and must explain itself with a sentence in place of the question.
TEST_F(FillInBlankWindowTest, AfterAFailedReadNoControlActs) {
  dialogs.expectMessage("error in file");
  open(CrLfLines({"|essay|", "1. Write.", "|end|"}));
  EXPECT_TRUE(window->windowTitle().isEmpty());
  // Qt would put the program's name into an empty title bar; a blank shows nothing.
  ASSERT_NE(window->windowHandle(), nullptr);
  // The widget's own title is empty while the title handed to the desktop holds blanks, so both
  // are looked at separately.
  EXPECT_FALSE(window->windowHandle()->title().isEmpty());
  EXPECT_TRUE(window->windowHandle()->title().trimmed().isEmpty());
  EXPECT_EQ(control<QLabel>("Label1")->text(), "There are no fill-in-the-blank questions to show.");
  for (const char* name : {"txtAnswer", "cmdCheck", "cmdNext", "HScroll1"})
    EXPECT_FALSE(control<QWidget>(name)->isEnabled()) << name;
  // Enter goes to the default button, which is disabled, so it must lead neither to a verdict nor
  // to a beep.
  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_FALSE(verdictShown());
  EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(FillInBlankWindowTest, LaysOutTheDesignAndOffersExitHelpAndHints) {
  open(QuizWith({"a"}));
  EXPECT_EQ(control<QPushButton>("cmdCheck")->text(), "&Check answer");
  EXPECT_EQ(control<QPushButton>("cmdNext")->text(), "&Next");
  EXPECT_EQ(control<QLineEdit>("txtAnswer")->geometry(), QRect(32, 120, 169, 25));
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(control<QLabel>("lblCorrect")->palette().color(QPalette::WindowText), QColor(255, 0, 0));

  auto* info = control<QLabel>("lblInfo");
  // Sends a mouse move straight to a widget, with a position in that widget's own coordinates, so
  // the window need not be shown and the real pointer plays no part.
  const auto hover = [](QWidget* widget, QPoint at = QPoint(2, 2)) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  };
  hover(control<QLineEdit>("txtAnswer"));
  EXPECT_EQ(info->text(), "Type your answer here.");
  hover(control<QPushButton>("cmdNext"));
  EXPECT_EQ(info->text(), "Click here to advance to next question.");
  hover(control<QPushButton>("cmdCheck"));
  EXPECT_EQ(info->text(), "Click here to see if your answer is correct.");
  QWidget* background = control<QLabel>("Label1")->parentWidget();
  // The move goes to the background at a point inside the label, which must leave the last hint
  // alone. The next one, at the corner, clears it.
  hover(background, control<QLabel>("Label1")->geometry().center());
  EXPECT_EQ(info->text(), "Click here to see if your answer is correct.") << "a label keeps the hint";
  hover(background, QPoint(2, 2));
  EXPECT_TRUE(info->text().isEmpty());

  control<QAction>("mnuContents")->trigger();
  // The path is the one set in the fixture's constructor; the help double records it and opens
  // nothing.
  EXPECT_EQ(help.shown, QStringList{"/x/quizplay.hlp"});
  // Shown first, because a window that was never visible would pass the check after Exit without
  // Exit doing anything.
  window->show();
  control<QAction>("mnuExit")->trigger();
  EXPECT_FALSE(window->isVisible());
}

// Reads the section without a window, so it tells a fault in reading from one in display. The gap
// comes out with ordinary blanks here; the no-break ones are seen in the window's label.
TEST(FillInBlankDump, QuizplayPrintsTheSection) {
  TempQuizFolder folder;
  const QString path = folder.write("q.thq", QuizWith({"Paris", "New York"}));
  const QJsonObject section = QuizplayDump(path)["fillInBlank"].toObject();
  EXPECT_EQ(section["outcome"].toString(), "read");
  EXPECT_EQ(section["questionCount"].toInt(), 2);
  EXPECT_TRUE(section["messages"].toArray().isEmpty());
  const QJsonArray questions = section["questions"].toArray();
  // The dump lists 30 places however few are used, while questionCount gives the 2 that were read.
  // Place 2, counted from 0, is the first unused one and has an empty answer.
  ASSERT_EQ(questions.size(), 30);
  EXPECT_EQ(questions[1]["text"].toString(), "Sentence 2 is [         ].");
  EXPECT_EQ(questions[1]["answer"].toString(), "New York");
  EXPECT_EQ(questions[2]["answer"].toString(), "");
}

}  // namespace
