#include "player/fill_in_blank_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "platform/design.h"
#include "platform/dialog_message_sink.h"
#include "platform/window_caption.h"
#include "player/hint_line.h"
#include "player/question_window_menus.h"
#include "player/question_windows.h"
#include "quizfile/text_rules.h"

namespace player {

namespace {

using platform::PlaceAt;
using platform::Twips;

const QColor kGrey(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QString kNothingToShow = QStringLiteral("There are no fill-in-the-blank questions to show.");

QLabel* MakeLabel(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  // Sentences and answers from the quiz are shown as written, never as markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

// A verdict label on white with a single border, as both verdicts look.
void StyleVerdict(QLabel* label, const QColor& text) {
  label->setFont(platform::DesignFont(12, true));
  platform::SetBackground(label, kWhite);
  platform::SetTextColor(label, text);
  platform::SetSingleBorder(label);
}

// Widens `label` when one of `texts` would be cut off in its font, keeping
// its right edge inside `rightLimit` by moving it left if need be.
void GrowToFit(QLabel* label, const QStringList& texts, int rightLimit) {
  int needed = label->width();
  for (const QString& text : texts)
    needed = std::max(needed, label->fontMetrics().horizontalAdvance(text) + 2 * label->frameWidth() + 6);
  QRect place = label->geometry();
  place.setWidth(needed);
  if (place.right() > rightLimit) place.moveRight(rightLimit);
  label->setGeometry(place);
}

// The blanks between a "[" and the next "]" become non-breaking, so that a
// gap such as "[         ]" moves to the next line whole when the sentence wraps.
QString KeepGapsWhole(const QString& sentence) {
  QString shown = sentence;
  qsizetype open = -1;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (shown[i] == u'[') {
      open = i;
    } else if (shown[i] == u']' && open >= 0) {
      for (qsizetype j = open + 1; j < i; ++j)
        if (shown[j] == u' ') shown[j] = QChar::Nbsp;
      open = -1;
    }
  }
  return shown;
}

}  // namespace

FillInBlankWindow::FillInBlankWindow(PlayerServices& services) : services_(services) {
  setObjectName(QStringLiteral("frmFillBlank"));
  setAttribute(Qt::WA_DeleteOnClose);
  // A fixed window without a minimise (or maximise) button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFont(platform::DesignFont(8.25, true));
  platform::SetBackground(this, kGrey);
  AddQuestionWindowMenus(*this, services_);
  buildControls();
  setUpHints();
  load();
}

void FillInBlankWindow::buildControls() {
  // The designed size is the area below the menu bar, so that the hint line
  // at its foot stays visible.
  background_ = new QWidget(this);
  background_->setObjectName(QStringLiteral("background"));
  background_->setFixedSize(Twips(6420), Twips(3855));
  platform::SetBackground(background_, kGrey);
  setCentralWidget(background_);

  label1_ = MakeLabel(QStringLiteral("Label1"), background_);
  label1_->setFont(platform::DesignFont(9.75, true));
  label1_->setWordWrap(true);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  platform::SetBackground(label1_, QApplication::palette().color(QPalette::Base));
  platform::SetTextColor(label1_, QApplication::palette().color(QPalette::Text));
  platform::SetSingleBorder(label1_);
  PlaceAt(label1_, 480, 120, 5775, 1455);

  txtAnswer_ = new QLineEdit(background_);
  txtAnswer_->setObjectName(QStringLiteral("txtAnswer"));
  PlaceAt(txtAnswer_, 480, 1800, 2535, 375);

  cmdCheck_ = new QPushButton(QStringLiteral("&Check answer"), background_);
  cmdCheck_->setObjectName(QStringLiteral("cmdCheck"));
  cmdCheck_->setDefault(true);
  PlaceAt(cmdCheck_, 3360, 1800, 1575, 375);
  connect(cmdCheck_, &QPushButton::clicked, this, &FillInBlankWindow::checkAnswer);

  lblCheck_ = MakeLabel(QStringLiteral("lblCheck"), background_);
  StyleVerdict(lblCheck_, QColor(192, 0, 192));
  lblCheck_->setAlignment(Qt::AlignCenter);
  PlaceAt(lblCheck_, 5160, 1800, 1095, 495);
  GrowToFit(lblCheck_, {QStringLiteral("Correct!"), QStringLiteral("Wrong")}, background_->width() - 4);

  hScroll1_ = new QScrollBar(Qt::Horizontal, background_);
  hScroll1_->setObjectName(QStringLiteral("HScroll1"));
  hScroll1_->setRange(1, quizfile::FillInBlankSection::MAX_QUESTIONS);
  hScroll1_->setSingleStep(1);
  hScroll1_->setPageStep(3);
  PlaceAt(hScroll1_, 960, 2280, 1575, 255);
  connect(hScroll1_, &QScrollBar::valueChanged, this, &FillInBlankWindow::scrollTo);

  cmdNext_ = new QPushButton(QStringLiteral("&Next"), background_);
  cmdNext_->setObjectName(QStringLiteral("cmdNext"));
  // Enter on a focused button presses that button, as on the designed desktop.
  cmdNext_->setAutoDefault(true);
  PlaceAt(cmdNext_, 3360, 2280, 1575, 375);
  connect(cmdNext_, &QPushButton::clicked, this, &FillInBlankWindow::goToNextQuestion);

  lblCorrect_ = MakeLabel(QStringLiteral("lblCorrect"), background_);
  StyleVerdict(lblCorrect_, QColor(255, 0, 0));
  PlaceAt(lblCorrect_, 480, 2640, 2535, 375);

  lblInfo_ = MakeLabel(QStringLiteral("lblInfo"), background_);
  lblInfo_->setFont(platform::DesignFont(9.75, false, true));
  platform::SetTextColor(lblInfo_, QColor(0, 0, 255));
  PlaceAt(lblInfo_, 120, 3240, 7335, 375);
}

void FillInBlankWindow::setUpHints() {
  auto* hints = new HintLine(lblInfo_, background_);
  hints->addHint(txtAnswer_, QStringLiteral("Type your answer here."));
  hints->addHint(cmdCheck_, QStringLiteral("Click here to see if your answer is correct."));
  hints->addHint(cmdNext_, QStringLiteral("Click here to advance to next question."));
}

void FillInBlankWindow::keyPressEvent(QKeyEvent* event) {
  // cmdCheck is the window's default button: Enter that no control takes
  // (the answer box and the scroll bar pass it on) presses it.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    cmdCheck_->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void FillInBlankWindow::load() {
  adjustSize();
  setFixedSize(sizeHint());
  platform::CentreOnScreen(this);
  lblCheck_->hide();
  lblCorrect_->hide();

  platform::DialogMessageSink sink(services_.dialogs, kPlayerTitle);
  const quizfile::FillInBlankRead read = quizfile::ReadFillInBlankSection(services_.context.quizPath, sink);
  if (read.outcome == quizfile::FillInBlankOutcome::Failed) {
    // No sentence to answer: the controls that would reach a slot rest.
    for (QWidget* control : std::initializer_list<QWidget*>{txtAnswer_, cmdCheck_, hScroll1_, cmdNext_})
      control->setEnabled(false);
    label1_->setText(kNothingToShow);
    platform::ShowEmptyCaption(*this);
    return;
  }
  section_ = read.section;
  hasSection_ = true;
  // With no question the range stays 1 to 1.
  hScroll1_->setMaximum(std::max(1, section_.questionCount));
  currentQuestion_ = 1;
  showFillInBlankQuestion();
}

void FillInBlankWindow::showFillInBlankQuestion() {
  setWindowTitle(QStringLiteral("Fill-in-the-Blank Question ") + quizfile::CaptionNumber(currentQuestion_) +
                 QStringLiteral(" of ") + quizfile::CaptionNumber(section_.questionCount));
  label1_->setText(KeepGapsWhole(section_.slot(currentQuestion_).text));
}

void FillInBlankWindow::checkAnswer() {
  if (!hasSection_) return;
  if (txtAnswer_->text().isEmpty()) {
    services_.dialogs.beep();
    services_.dialogs.showMessage(QStringLiteral("You have not entered any answer"), kPlayerTitle);
    return;
  }
  lblCheck_->show();
  const QString& answer = section_.slot(currentQuestion_).answer;
  if (quizfile::TrimBlanks(txtAnswer_->text()).toLower() == answer.toLower()) {
    lblCheck_->setText(QStringLiteral("Correct!"));
    return;
  }
  lblCheck_->setText(QStringLiteral("Wrong"));
  lblCorrect_->setText(answer);
  lblCorrect_->show();
}

void FillInBlankWindow::goToNextQuestion() {
  if (!hasSection_) return;
  txtAnswer_->clear();
  if (currentQuestion_ < section_.questionCount)
    hScroll1_->setValue(currentQuestion_ + 1);  // its change shows the sentence
  else
    services_.dialogs.beep();
  txtAnswer_->setFocus();
}

void FillInBlankWindow::scrollTo(int position) {
  if (!hasSection_) return;
  txtAnswer_->clear();
  currentQuestion_ = position;
  showFillInBlankQuestion();
  lblCheck_->hide();
  lblCorrect_->hide();
}

QWidget* CreateFillInBlankWindow(PlayerServices& services) { return new FillInBlankWindow(services); }

}  // namespace player
