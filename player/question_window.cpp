#include "player/question_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/svg_icon.h"
#include "player/hint_line.h"
#include "player/question_window_menus.h"

namespace player {

void ChoiceLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit chosen();
}

QuestionWindow::QuestionWindow(PlayerServices& services, const char* name, const QString& caption,
                               Qt::WindowFlags flags)
    : services_(services) {
  setObjectName(QLatin1String(name));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(flags);
  setWindowTitle(caption);
  setWindowIcon(platform::SvgIcon(kPlayerIcon));
}

QuestionWindow::~QuestionWindow() { closeAttachment(); }

void QuestionWindow::buildMenuBar(const std::function<void()>& ownItems) {
  AddExitItem(*this);
  if (ownItems) ownItems();
  AddHelpMenu(*this, services_);
}

void QuestionWindow::setUpHintLine(QLabel* line, QWidget* background) { hintLine_ = new HintLine(line, background); }

void QuestionWindow::addHint(QWidget* control, const QString& text) { hintLine_->addHint(control, text); }

platform::MediaControl* QuestionWindow::addMediaControl(QWidget* parent, const platform::DesignedControl& design) {
  platform::MediaControl* control = services_.mediaFactory(parent);
  platform::Place(control, design);
  connect(control, &platform::MediaControl::done, this, [control] { control->sendCommand(QStringLiteral("Prev")); });
  return control;
}

void QuestionWindow::setUpAttachments(const AttachmentControls& controls) {
  attachments_ = controls;
  connect(controls.cmdPicture, &QPushButton::clicked, this, [this] { ShowPictureWindow(services_, this); });
}

void QuestionWindow::prepareAttachment(const QString& mediaFile) {
  PrepareAttachment(services_, attachments_, mediaFile);
}

void QuestionWindow::closeAttachment() {
  if (!attachments_.mmControl || attachmentClosed_) return;
  attachmentClosed_ = true;
  attachments_.mmControl->sendCommand(QStringLiteral("close"));
}

QScrollBar* QuestionWindow::addQuestionScrollBar(QWidget* parent, const platform::DesignedControl& design, int pageStep,
                                                 int maximum) {
  questionScrollBar_ = new QScrollBar(Qt::Horizontal, parent);
  platform::Place(questionScrollBar_, design);
  questionScrollBar_->setRange(1, maximum);
  questionScrollBar_->setSingleStep(1);
  questionScrollBar_->setPageStep(pageStep);
  return questionScrollBar_;
}

void QuestionWindow::offerQuestions(int count) { questionScrollBar_->setMaximum(std::max(1, count)); }

void QuestionWindow::followQuestion(int number) {
  const QSignalBlocker blocker(questionScrollBar_);
  questionScrollBar_->setValue(number);
}

void QuestionWindow::closeEvent(QCloseEvent* event) {
  closeAttachment();
  QMainWindow::closeEvent(event);
}

// ---- one click on a choice ----

ChoiceQuestionWindow::ChoiceQuestionWindow(PlayerServices& services, const char* name, const QString& caption,
                                           Qt::WindowFlags flags, int slotCount)
    : QuestionWindow(services, name, caption, flags), chosen_(static_cast<size_t>(slotCount)) {}

ChoiceLabel* ChoiceQuestionWindow::addChoiceLabel(QWidget* parent, const platform::DesignedControl& design,
                                                  Qt::Alignment alignment, const QString& choice) {
  auto* label = new ChoiceLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment);
  platform::Place(label, design);
  connect(label, &ChoiceLabel::chosen, this, [this, choice] { choose(choice); });
  return label;
}

void ChoiceQuestionWindow::setUpScore(QPushButton* scoreButton, QLabel* scoreLabel) {
  scoreButton_ = scoreButton;
  scoreLabel_ = scoreLabel;
  scoreButton_->setEnabled(false);
  scoreButton_->hide();
  scoreLabel_->hide();
  connect(scoreButton_, &QPushButton::clicked, this, &ChoiceQuestionWindow::showScore);
}

void ChoiceQuestionWindow::setUpMoreInformation(QPushButton* infoButton) {
  connect(infoButton, &QPushButton::clicked, this, [this] {
    if (acceptsChoice()) OpenMoreInformation(services(), infoTarget(currentQuestion_));
  });
}

void ChoiceQuestionWindow::startQuestions() {
  offerQuestions(questionCount());
  currentQuestion_ = 1;
  showQuestion();
}

void ChoiceQuestionWindow::choose(const QString& choice) {
  if (!acceptsChoice()) return;  // nothing is shown to answer
  chosen_.at(static_cast<size_t>(currentQuestion_ - 1)) = choice;
  const bool complete = allAnswered();
  scoreButton_->setEnabled(complete);
  scoreButton_->setVisible(complete);
  if (!complete) scoreLabel_->hide();
  if (currentQuestion_ < questionCount()) {
    ++currentQuestion_;
    showQuestion();
    followQuestion(currentQuestion_);
  } else {
    highlightChoice();
  }
}

void ChoiceQuestionWindow::scrollTo(int number) {
  if (!reaches(number)) return;
  currentQuestion_ = number;
  showQuestion();
}

bool ChoiceQuestionWindow::allAnswered() const {
  for (int number = 1; number <= questionCount(); ++number)
    if (chosen(number).isEmpty()) return false;
  return true;
}

int ChoiceQuestionWindow::countWrong() const {
  int wrong = 0;
  for (int number = 1; number <= questionCount(); ++number)
    if (!isRight(number, chosen(number))) ++wrong;
  return wrong;
}

void ChoiceQuestionWindow::showScore() {
  scoreLabel_->setText(QStringLiteral("%1 Wrong!").arg(countWrong()));
  scoreLabel_->show();
}

}  // namespace player
