#include "player/true_false_window.h"

#include <QCloseEvent>
#include <algorithm>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/design.h"
#include "platform/dialog_message_sink.h"
#include "player/hint_line.h"
#include "player/question_window_menus.h"
#include "player/question_windows.h"
#include "quizfile/text_rules.h"

namespace player {

namespace {

const QString kNoStatementCaption = QStringLiteral("True / False questions");
const QString kNothingToShow = QStringLiteral("There are no true/false questions to show.");
const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");
const QColor kChosen(255, 255, 192);
const QColor kWhite(255, 255, 255);
const QColor kUnavailable(128, 128, 128);

QLabel* AnswerLabel(const QString& name, const QString& text, const QColor& textColour, int left,
                    QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  platform::PlaceAt(label, left, 2160, 1215, 495);
  label->setFont(platform::DesignFont(18, true));
  label->setAlignment(Qt::AlignCenter);
  platform::SetSingleBorder(label);
  platform::SetTextColor(label, textColour);
  platform::SetBackground(label, kWhite);
  return label;
}

QPushButton* Button(const QString& name, const QString& caption, int left, int top, int width, int height,
                    QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  platform::PlaceGrown(button, left, top, width, height);
  return button;
}

}  // namespace

TrueFalseWindow::TrueFalseWindow(PlayerServices& services) : services_(services) {
  setObjectName(QStringLiteral("frmTrueFalse"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setWindowTitle(kNoStatementCaption);
  setFont(platform::DesignFont(8.25, true));
  buildControls();
  AddQuestionWindowMenus(*this, services_);
  adjustSize();
  setFixedSize(size());
  load();
}

TrueFalseWindow::~TrueFalseWindow() { closeMedia(); }

void TrueFalseWindow::buildControls() {
  auto* background = new QWidget(this);
  background->setObjectName(QStringLiteral("background"));
  background->setFixedSize(platform::Twips(6285), platform::Twips(4245));
  platform::SetBackground(background, QColor(192, 192, 192));
  setCentralWidget(background);

  cmdScore_ = Button(QStringLiteral("cmdScore"), QStringLiteral("&Show score"), 4560, 0, 1335, 375, background);
  connect(cmdScore_, &QPushButton::clicked, this, &TrueFalseWindow::showScore);

  lblScore_ = new QLabel(background);
  lblScore_->setObjectName(QStringLiteral("lblScore"));
  platform::PlaceAt(lblScore_, 1080, 0, 3375, 375);
  lblScore_->setFont(platform::DesignFont(12, true, true));
  platform::SetTextColor(lblScore_, QColor(192, 0, 192));
  platform::SetSingleBorder(lblScore_);

  label1_ = new QLabel(background);
  label1_->setObjectName(QStringLiteral("Label1"));
  // A statement such as "<b> makes text bold." is shown as written, not as markup.
  label1_->setTextFormat(Qt::PlainText);
  platform::PlaceAt(label1_, 120, 480, 5775, 1455);
  label1_->setFont(platform::DesignFont(9.75, true));
  label1_->setWordWrap(true);
  label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  platform::SetSingleBorder(label1_);
  platform::SetBackground(label1_, QColor(192, 255, 255));

  lblAnswer1_ = AnswerLabel(QStringLiteral("lblanswer1"), QStringLiteral("True"), QColor(0, 128, 0), 1320, background);
  lblAnswer2_ = AnswerLabel(QStringLiteral("lblanswer2"), QStringLiteral("False"), QColor(255, 0, 0), 3240, background);

  cmdInfo_ = Button(QStringLiteral("cmdInfo"), QStringLiteral("&More information"), 120, 2880, 1575, 375, background);
  connect(cmdInfo_, &QPushButton::clicked, this, [this] {
    if (sectionRead_) OpenMoreInformation(services_, section_.slot(currentQuestion_).infoUrl);
  });

  hScroll1_ = new QScrollBar(Qt::Horizontal, background);
  hScroll1_->setObjectName(QStringLiteral("HScroll1"));
  platform::PlaceAt(hScroll1_, 2160, 2880, 1575, 255);
  hScroll1_->setRange(1, 1);
  hScroll1_->setSingleStep(1);
  hScroll1_->setPageStep(3);
  connect(hScroll1_, &QScrollBar::valueChanged, this, &TrueFalseWindow::scrollTo);

  cmdPicture_ = Button(QStringLiteral("cmdPicture"), QStringLiteral("Show &Picture"), 4080, 2880, 1575, 375, background);
  connect(cmdPicture_, &QPushButton::clicked, this, [this] { ShowPictureWindow(services_, this); });

  mmControl1_ = services_.mediaFactory(background);
  mmControl1_->setObjectName(QStringLiteral("MMControl1"));
  platform::PlaceAt(mmControl1_, 4080, 2880, 1590, 375);
  // The one notification of the control: the clip has played to its end.
  connect(mmControl1_, &platform::MediaControl::done, this,
          [this](int) { mmControl1_->sendCommand(QStringLiteral("Prev")); });

  lblInfo_ = new QLabel(background);
  lblInfo_->setObjectName(QStringLiteral("lblInfo"));
  platform::PlaceAt(lblInfo_, 240, 3360, 5655, 615);
  lblInfo_->setFont(platform::DesignFont(9.75, false, true));
  lblInfo_->setWordWrap(true);
  lblInfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  platform::SetTextColor(lblInfo_, QColor(0, 0, 255));

  const QString selectHint = QStringLiteral("Click here to select this answer as your choice.");
  auto* hints = new HintLine(lblInfo_, background);
  hints->addHint(label1_, QString());
  hints->addHint(lblAnswer1_, selectHint);
  hints->addHint(lblAnswer2_, selectHint);
  hints->addHint(cmdPicture_, QStringLiteral("Click here to display a the picture for this question."));
  hints->addHint(cmdInfo_, QStringLiteral("Click here to go a web page with more information on the question."));
  lblAnswer1_->installEventFilter(this);  // a click chooses
  lblAnswer2_->installEventFilter(this);
}

bool TrueFalseWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    auto* label = qobject_cast<QWidget*>(watched);
    const bool inside = label && label->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (inside && watched == lblAnswer1_) choose(kTrue);
    if (inside && watched == lblAnswer2_) choose(kFalse);
  }
  return QMainWindow::eventFilter(watched, event);
}

void TrueFalseWindow::load() {
  platform::CentreOnScreen(this);
  cmdPicture_->hide();
  cmdInfo_->setEnabled(false);
  cmdScore_->setEnabled(false);
  cmdScore_->hide();
  lblScore_->hide();
  SetUpMediaControl(mmControl1_);

  platform::DialogMessageSink sink(services_.dialogs, kPlayerTitle);
  section_ = quizfile::ReadTrueFalseSection(services_.context.quizPath, sink);
  if (section_.outcome != quizfile::TrueFalseOutcome::Read) {
    // Nothing to answer: the answers must not look as if they could be chosen.
    label1_->setText(kNothingToShow);
    for (QLabel* answer : {lblAnswer1_, lblAnswer2_}) {
      QPalette greyed = answer->palette();
      greyed.setColor(QPalette::Disabled, QPalette::WindowText, kUnavailable);
      answer->setPalette(greyed);
      answer->setEnabled(false);
    }
    hScroll1_->setEnabled(false);
    return;
  }
  sectionRead_ = true;
  // With no statements the range stays 1 to 1, so no slot 0 is ever reached.
  hScroll1_->setMaximum(std::max(1, section_.questionCount));
  currentQuestion_ = 1;
  showQuestion();
}

void TrueFalseWindow::showQuestion() {
  const quizfile::TrueFalseQuestion& question = section_.slot(currentQuestion_);
  setWindowTitle(QStringLiteral("True False Question ") + quizfile::CaptionNumber(currentQuestion_) +
                 QStringLiteral(" of ") + quizfile::CaptionNumber(section_.questionCount));
  label1_->setText(question.text);
  cmdInfo_->setEnabled(!quizfile::TrimBlanks(question.infoUrl).isEmpty());
  PrepareAttachment(services_, {cmdPicture_, mmControl1_, lblInfo_}, question.mediaFile);
  highlightChoice();
}

void TrueFalseWindow::highlightChoice() {
  const QString& chosen = chosenAnswers_.at(currentQuestion_ - 1);
  platform::SetBackground(lblAnswer1_, chosen == kTrue ? kChosen : kWhite);
  platform::SetBackground(lblAnswer2_, chosen == kFalse ? kChosen : kWhite);
}

void TrueFalseWindow::choose(const QString& answer) {
  if (!sectionRead_) return;  // nothing is shown to answer
  chosenAnswers_.at(currentQuestion_ - 1) = answer;
  const bool complete = allAnswered();
  cmdScore_->setEnabled(complete);
  cmdScore_->setVisible(complete);
  if (!complete) lblScore_->hide();
  if (currentQuestion_ < section_.questionCount) {
    ++currentQuestion_;
    showQuestion();
    // The statement is shown already; the scroll bar only follows.
    const QSignalBlocker blocker(hScroll1_);
    hScroll1_->setValue(currentQuestion_);
  } else {
    highlightChoice();
  }
}

bool TrueFalseWindow::allAnswered() const {
  for (int number = 1; number <= section_.questionCount; ++number) {
    const QString& chosen = chosenAnswers_.at(number - 1);
    if (chosen != kTrue && chosen != kFalse) return false;
  }
  return true;
}

int TrueFalseWindow::countWrong() const {
  int wrong = 0;
  for (int number = 1; number <= section_.questionCount; ++number) {
    const QString& answer = section_.slot(number).answer;
    if (answer.isEmpty() || answer != chosenAnswers_.at(number - 1)) ++wrong;
  }
  return wrong;
}

void TrueFalseWindow::showScore() {
  lblScore_->setText(QString::number(countWrong()) + QStringLiteral(" Wrong!"));
  lblScore_->show();
}

void TrueFalseWindow::scrollTo(int value) {
  if (!sectionRead_ || !quizfile::TrueFalseSection::IsSlot(value)) return;
  currentQuestion_ = value;
  showQuestion();
}

void TrueFalseWindow::closeEvent(QCloseEvent* event) {
  closeMedia();
  QMainWindow::closeEvent(event);
}

void TrueFalseWindow::closeMedia() {
  if (mediaClosed_) return;
  mediaClosed_ = true;
  mmControl1_->sendCommand(QStringLiteral("close"));
}

QWidget* CreateTrueFalseWindow(PlayerServices& services) { return new TrueFalseWindow(services); }

}  // namespace player
