#include "player/fill_in_blank_window.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "platform/design.h"
#include "platform/scrolling_label.h"
#include "platform/accessible_names.h"
#include "platform/dialog_message_sink.h"
#include "platform/window_caption.h"
#include "player/question_windows.h"
#include "quizfile/text_rules.h"

namespace player {

namespace {

using platform::DesignedControl;
using platform::Twips;

constexpr char kQuestionCaption[] =
    QT_TRANSLATE_NOOP("player::FillInBlankWindow", "Fill-in-the-Blank Question %1 of %2");
constexpr char kNothingToShow[] =
    QT_TRANSLATE_NOOP("player::FillInBlankWindow", "There are no fill-in-the-blank questions to show.");

// The window's designed controls, in twips.
constexpr int kBackgroundWidth = 6420, kBackgroundHeight = 3855;
constexpr DesignedControl kSentence{"Label1", 480, 120, 5775, 1455};
constexpr DesignedControl kAnswerBox{"txtAnswer", 480, 1800, 2535, 375};
constexpr DesignedControl kCheckButton{"cmdCheck", 3360, 1800, 1575, 375};
constexpr DesignedControl kVerdict{"lblCheck", 5160, 1800, 1095, 495};
constexpr DesignedControl kScrollBar{"HScroll1", 960, 2280, 1575, 255};
constexpr DesignedControl kNextButton{"cmdNext", 3360, 2280, 1575, 375};
constexpr DesignedControl kCorrectAnswer{"lblCorrect", 480, 2640, 2535, 375};
constexpr DesignedControl kHintLine{"lblInfo", 120, 3240, 7335, 375};

// A fixed window without a minimise (or maximise) button.
constexpr Qt::WindowFlags kFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// A verdict label on white with a single border, as both verdicts look.
void StyleVerdict(QLabel* label, const QColor& text) {
  label->setFont(platform::DesignFont(12, true));
  platform::SetColours(label, platform::kWhite, text);
  platform::SetSingleBorder(label);
}

struct ShownSentence {
  QString shown;
  QString spoken;
};

// The blanks between a "[" and the next "]" become non-breaking, so that a
// gap such as "[         ]" moves to the next line whole when the sentence
// wraps. A screen reader hears a gap of blanks alone as `gapWord`.
ShownSentence ShowGaps(const QString& sentence, const QString& gapWord) {
  ShownSentence result{sentence, QString()};
  QString& shown = result.shown;
  qsizetype open = -1, spokenUpTo = 0;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (shown[i] == u'[') {
      open = i;
    } else if (shown[i] == u']' && open >= 0) {
      bool blanksOnly = true;
      for (qsizetype j = open + 1; j < i; ++j) {
        if (shown[j] == u' ') shown[j] = QChar::Nbsp;
        blanksOnly = blanksOnly && shown[j].isSpace();
      }
      if (blanksOnly) {
        result.spoken += QStringView(shown).sliced(spokenUpTo, open - spokenUpTo);
        result.spoken += gapWord;
        spokenUpTo = i + 1;
      }
      open = -1;
    }
  }
  result.spoken += QStringView(shown).sliced(spokenUpTo);
  return result;
}

}  // namespace

FillInBlankWindow::FillInBlankWindow(PlayerServices& services)
    : QuestionWindow(services, "frmFillBlank", QString(), kFlags) {
  setFont(platform::DesignFont(8.25, true));
  buildMenuBar();
  buildControls();
  setUpHints();
  load();
}

void FillInBlankWindow::buildControls() {
  // The designed size is the area below the menu bar, so that the hint line
  // at its foot stays visible.
  background_ = new QWidget(this);
  background_->setObjectName(QStringLiteral("background"));
  background_->setFixedSize(Twips(kBackgroundWidth), Twips(kBackgroundHeight));
  platform::SetColours(background_, platform::kWindowGrey);
  setCentralWidget(background_);

  // Sentences and answers from the quiz are shown as written, never as markup.
  sentenceLabel_ = platform::ScrollingTextLabel(background_, kSentence);
  sentenceLabel_->setFont(platform::DesignFont(9.75, true));
  platform::SetColours(sentenceLabel_, QApplication::palette().color(QPalette::Base),
                       QApplication::palette().color(QPalette::Text));
  platform::SetSingleBorder(sentenceLabel_);
  platform::NameByText(sentenceLabel_, tr("Sentence"));

  answerBox_ = new QLineEdit(background_);
  answerBox_->setAccessibleName(tr("Your answer"));
  platform::Place(answerBox_, kAnswerBox);

  //: A button of a fixed designed width: keep the text about as short as the English.
  checkButton_ = platform::Button(background_, kCheckButton, tr("&Check answer"));
  checkButton_->setDefault(true);
  connect(checkButton_, &QPushButton::clicked, this, &FillInBlankWindow::checkAnswer);

  verdictLabel_ = platform::Label(background_, kVerdict, Qt::AlignCenter);
  StyleVerdict(verdictLabel_, platform::kScoreMagenta);
  platform::SpeakAsAlert(verdictLabel_, tr("Your answer"));
  platform::GrowToFit(verdictLabel_, {tr("Correct!"), tr("Wrong")}, background_->width() - 4);

  QScrollBar* scrollBar = addQuestionScrollBar(background_, kScrollBar, 3, quizfile::FillInBlankSection::kMaxQuestions);
  connect(scrollBar, &QScrollBar::valueChanged, this, &FillInBlankWindow::scrollTo);

  //: A button of a fixed designed width: keep the text about as short as the English.
  nextButton_ = platform::Button(background_, kNextButton, tr("&Next"));
  // Enter on a focused button presses that button, as on the designed desktop.
  nextButton_->setAutoDefault(true);
  connect(nextButton_, &QPushButton::clicked, this, &FillInBlankWindow::goToNextQuestion);

  // A long answer wraps, and scrolls once it needs more than the label.
  correctAnswerLabel_ = platform::ScrollingTextLabel(background_, kCorrectAnswer, Qt::AlignLeft | Qt::AlignVCenter);
  StyleVerdict(correctAnswerLabel_, platform::kWarningRed);
  platform::SpeakAsAlert(correctAnswerLabel_, tr("Right answer"));

  hintLine_ = platform::Label(background_, kHintLine);
  hintLine_->setFont(platform::DesignFont(9.75, false, true));
  platform::SetTextColor(hintLine_, platform::kHintBlue);
}

void FillInBlankWindow::setUpHints() {
  setUpHintLine(hintLine_, background_);
  addHint(answerBox_, tr("Type your answer here."));
  addHint(checkButton_, tr("Click here to see if your answer is correct."));
  addHint(nextButton_, tr("Click here to advance to next question."));
}

void FillInBlankWindow::keyPressEvent(QKeyEvent* event) {
  // cmdCheck is the window's default button: Enter that no control takes
  // (the answer box and the scroll bar pass it on) presses it.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    checkButton_->click();
    return;
  }
  QuestionWindow::keyPressEvent(event);
}

void FillInBlankWindow::load() {
  adjustSize();
  setFixedSize(sizeHint());
  platform::CentreOnScreen(this);
  verdictLabel_->hide();
  correctAnswerLabel_->hide();

  platform::DialogMessageSink sink(services().dialogs, kPlayerTitle);
  const quizfile::SectionRead<quizfile::FillInBlankSection> read = quizfile::ReadFillInBlankSection(quizPath(), sink);
  if (read.outcome != quizfile::ReadOutcome::Read) {
    // No sentence to answer: the controls that would reach a slot rest.
    showNothingToShow(sentenceLabel_, tr(kNothingToShow), {answerBox_, checkButton_, questionScrollBar(), nextButton_});
    platform::ShowEmptyCaption(*this);
    return;
  }
  section_ = read.section;
  readFeedback(quizfile::SectionKind::FillInBlank);
  reserveExplanation(background_);
  // With no question the range stays 1 to 1.
  startQuestions(quizfile::SectionKind::FillInBlank, section_.questionCount, answerBox_);
  showQuestion();
}

void FillInBlankWindow::showQuestion() {
  setWindowTitle(tr(kQuestionCaption)
                     .arg(quizfile::CaptionNumber(currentPosition()), quizfile::CaptionNumber(section_.questionCount)));
  //: How a screen reader speaks the gap of a fill-in-the-blank sentence, "[         ]".
  const ShownSentence sentence = ShowGaps(section_.slot(currentQuestion()).text, tr("blank"));
  sentenceLabel_->setText(sentence.shown);
  platform::SetSpokenText(sentenceLabel_, sentence.spoken);
  answerBox_->setAccessibleDescription(sentence.spoken);
}

void FillInBlankWindow::checkAnswer() {
  if (!sectionRead()) return;
  if (answerBox_->text().isEmpty()) {
    services().dialogs.beep();
    services().dialogs.showMessage(tr("You have not entered any answer"), kPlayerTitle);
    return;
  }
  verdictLabel_->show();
  const int number = currentQuestion();
  const QString& answer = section_.slot(number).answer;
  const bool right = quizfile::IsAcceptedAnswer(answerBox_->text(), answer, feedback().extraAnswers(number));
  services().context.results.take(
      {quizfile::SectionKind::FillInBlank, number, section_.slot(number).text, answerBox_->text(), answer, right});
  verdictLabel_->setText(right ? tr("Correct!") : tr("Wrong"));
  platform::Announce(verdictLabel_);
  if (!right) showRightAnswer(answer);
  // The explanation follows the verdict, never comes before it.
  const QString& explanation = feedback().explanation(number);
  if (!explanation.isEmpty()) showExplanation(explanation);
}

// A long answer first widens its label towards the window's right edge, below
// the buttons; what is still too long wraps and scrolls in it.
void FillInBlankWindow::showRightAnswer(const QString& answer) {
  QLabel* label = correctAnswerLabel_;
  const int designedWidth = Twips(kCorrectAnswer.width);
  const int room = background_->width() - Twips(120) - label->x();
  const int needed = label->fontMetrics().horizontalAdvance(answer) + 2 * label->frameWidth() +
                     label->fontMetrics().horizontalAdvance(QLatin1Char('x'));
  label->resize(std::clamp(needed, designedWidth, std::max(designedWidth, room)), label->height());
  // Reaching under Next, it keeps clear of that button's lower edge.
  const int designedTop = Twips(kCorrectAnswer.top);
  const bool underNext = label->geometry().right() >= nextButton_->x();
  label->move(label->x(), underNext ? std::max(designedTop, nextButton_->geometry().bottom() + 2) : designedTop);
  correctAnswerLabel_->setText(answer);
  platform::Announce(label);
}

void FillInBlankWindow::goToNextQuestion() {
  if (!sectionRead()) return;
  if (currentPosition() < section_.questionCount) {
    questionScrollBar()->setValue(currentPosition() + 1);  // its change shows the sentence
  } else {
    services().dialogs.beep();
    clearAnswer();
  }
  answerBox_->setFocus();
}

void FillInBlankWindow::clearAnswer() {
  // A verdict is about the answer in the box: it goes with it.
  answerBox_->clear();
  verdictLabel_->hide();
  correctAnswerLabel_->hide();
  hideExplanation();
}

void FillInBlankWindow::scrollTo(int position) {
  if (!sectionRead()) return;
  setCurrentPosition(position);
  showQuestion();
  clearAnswer();
}

QWidget* CreateFillInBlankWindow(PlayerServices& services) { return new FillInBlankWindow(services); }

}  // namespace player
