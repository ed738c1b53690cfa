/*
 * Moves the student through a section's questions, records and scores the choices, and looks after
 * the clip and the explanation panel. The scroll bar and the step to the next question work in
 * positions, which the drawn order turns into the file's numbers; answers, scores and explanations
 * are kept by number. A click or key on a ChoiceLabel emits chosen, which leads to choose, then to
 * the next question. Once every question has a choice the score button appears, and pressing it
 * turns on the explanations. The score controls and the scroll bar must be set up before the first
 * choice.
 */
#include "player/question_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/accessible_names.h"
#include "platform/focus_ring.h"
#include "platform/svg_icon.h"
#include "player/hint_line.h"
#include "player/question_window_menus.h"

namespace player {

ChoiceLabel::ChoiceLabel(QWidget* parent) : platform::ScrollingLabel(parent) { setFocusPolicy(Qt::StrongFocus); }

// Clicks, keys on the label and the window's shortcuts all end here. The shortcuts belong to the
// window and still fire while the label is disabled, so this check is what stops them.
void ChoiceLabel::press() {
  if (isEnabled()) emit chosen();
}

void ChoiceLabel::mouseReleaseEvent(QMouseEvent* event) {
  platform::ScrollingLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) press();
}

void ChoiceLabel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: press(); break;
    default: platform::ScrollingLabel::keyPressEvent(event);
  }
}

namespace {

// Qt's horizontal scroll bar leaves the left and right arrows unanswered;
// here they step one question, as the scroll bar's own arrows do.
class QuestionScrollBar : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // In a right-to-left layout the Right key gives true != true, so it steps back, and the Left
    // key gives false != true, so it steps forward. For other keys the value is not used.
    const bool forward = (event->key() == Qt::Key_Right) != isRightToLeft();
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
      triggerAction(forward ? SliderSingleStepAdd : SliderSingleStepSub);
    else
      QScrollBar::keyPressEvent(event);
  }
};

}  // namespace

QuestionWindow::QuestionWindow(PlayerServices& services, const char* name, const QString& caption,
                               Qt::WindowFlags flags)
    : services_(services) {
  setObjectName(QLatin1String(name));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(flags);
  setWindowTitle(caption);
  setWindowIcon(platform::SvgIcon(kPlayerIcon));
  new platform::FocusRing(this);
  // Page Up and Page Down move between the questions wherever the focus is;
  // a text box does not claim them for itself.
  const auto addStep = [this](Qt::Key key, QAbstractSlider::SliderAction step) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, this, [this, step] {
      // The scroll bar is looked up at each key press because it does not exist yet when the
      // constructor runs. triggerAction works on a disabled slider too, hence the isEnabled test.
      if (questionScrollBar_ && questionScrollBar_->isEnabled()) questionScrollBar_->triggerAction(step);
    });
  };
  addStep(Qt::Key_PageUp, QAbstractSlider::SliderSingleStepSub);
  addStep(Qt::Key_PageDown, QAbstractSlider::SliderSingleStepAdd);
}

// Qt deletes child widgets later, in the QWidget destructor, so a media control among them can
// still take the command here.
QuestionWindow::~QuestionWindow() { closeAttachment(); }

void QuestionWindow::buildMenuBar(const std::function<void()>& ownItems) {
  AddExitItem(*this);
  // Calling an empty std::function throws, and the default argument is an empty one.
  if (ownItems) ownItems();
  AddHelpMenu(*this, services_,
              QCoreApplication::translate("player::QuestionWindowMenus", "&Help", "quizplay question window menu bar"));
}

void QuestionWindow::setUpHintLine(QLabel* line, QWidget* background) { hintLine_ = new HintLine(line, background); }

// setUpHintLine has to come first, as it creates hintLine_.
void QuestionWindow::addHint(QWidget* control, const QString& text) { hintLine_->addHint(control, text); }

QString QuestionWindow::ChoiceHint() { return tr("Click here to select this answer as your choice."); }

QString QuestionWindow::PictureHint() { return tr("Click here to display a the picture for this question."); }

void QuestionWindow::startQuestions(quizfile::SectionKind kind, int count, QWidget* firstAnswer) {
  sectionRead_ = true;
  if (questionScrollBar_) offerQuestions(count);
  order_ = QuestionOrder::For(services_.context, kind, count);
  // Position 1 is set even for a count of 0, so a current question need not exist; the choice
  // windows test that with acceptsChoice and reaches.
  currentPosition_ = 1;
  // The answer has the focus first, as before, even when a long text's scroll
  // bar comes earlier in the tab order.
  firstAnswer->setFocus();
}

void QuestionWindow::showNothingToShow(QLabel* place, const QString& text, std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls) control->setEnabled(false);
  if (place) place->setText(text);
}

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
  // With WA_DeleteOnClose a closed window comes here twice, from closeEvent and then from the
  // destructor. The flag lets only the first send the command.
  if (!attachments_.mmControl || attachmentClosed_) return;
  attachmentClosed_ = true;
  attachments_.mmControl->sendCommand(QStringLiteral("close"));
}

QScrollBar* QuestionWindow::addQuestionScrollBar(QWidget* parent, const platform::DesignedControl& design, int pageStep,
                                                 int maximum) {
  questionScrollBar_ = new QuestionScrollBar(Qt::Horizontal, parent);
  platform::Place(questionScrollBar_, design);
  // Positions count from 1, and a new scroll bar stands at 0; setting the range moves it to 1.
  questionScrollBar_->setRange(1, maximum);
  questionScrollBar_->setSingleStep(1);
  questionScrollBar_->setPageStep(pageStep);
  questionScrollBar_->setAccessibleName(tr("Question number"));
  // Arrows, Home and End reach the questions once the scroll bar has the focus.
  questionScrollBar_->setFocusPolicy(Qt::StrongFocus);
  return questionScrollBar_;
}

void QuestionWindow::offerQuestions(int count) { questionScrollBar_->setMaximum(std::max(1, count)); }

void QuestionWindow::followQuestion(int position) {
  // setValue would otherwise emit valueChanged, as though the student had scrolled there.
  const QSignalBlocker blocker(questionScrollBar_);
  questionScrollBar_->setValue(position);
}

void QuestionWindow::closeEvent(QCloseEvent* event) {
  closeAttachment();
  QMainWindow::closeEvent(event);
}

void QuestionWindow::readFeedback(quizfile::SectionKind kind) {
  feedback_ = quizfile::ReadQuizFeedback(quizPath()).of(kind);
}

void QuestionWindow::reserveExplanation(QWidget* background) {
  // readFeedback must have run before this, or the section seems to have no explanations. A second
  // call changes nothing, so the window grows only once.
  if (explanation_ || !feedback_.hasExplanations()) return;
  const int gap = platform::Twips(120);
  const int panelHeight = platform::Twips(1335);
  // A background of a fixed size grows with the window; one that fills the
  // window is as high as the window below its menu bar.
  const bool fixedBackground = background->minimumHeight() == background->maximumHeight();
  // Taken before any height grows, so that the panel starts where the controls end. With a gap of
  // 8 and a panel of 89 pixels, a fixed background 300 high gets its panel at 300 and becomes 397
  // high, which leaves the gap below the panel.
  const int top = fixedBackground ? background->height() : height() - menuBar()->sizeHint().height();
  explanation_ = platform::ScrollingTextLabel(background, {"lblExplanation", 0, 0, 0, 0});
  explanation_->setGeometry(gap, top, width() - 2 * gap, panelHeight);
  explanation_->setFont(platform::DesignFont(9.75, false));
  platform::SetColours(explanation_, platform::kWhite, platform::kBlack);
  platform::SetSingleBorder(explanation_);
  platform::SpeakAsAlert(explanation_, tr("Explanation"));
  explanation_->hide();
  if (fixedBackground) background->setFixedHeight(background->height() + panelHeight + gap);
  setFixedSize(width(), height() + panelHeight + gap);
}

void QuestionWindow::showExplanation(const QString& text) {
  if (!explanation_) return;
  explanation_->setText(text);
  platform::Announce(explanation_);
}

void QuestionWindow::hideExplanation() {
  if (explanation_) explanation_->hide();
}

// ---- one click on a choice ----

ChoiceQuestionWindow::ChoiceQuestionWindow(PlayerServices& services, const char* name, const QString& caption,
                                           Qt::WindowFlags flags, int slotCount)
    : QuestionWindow(services, name, caption, flags), chosen_(static_cast<size_t>(slotCount)) {}

ChoiceLabel* ChoiceQuestionWindow::addChoiceLabel(QWidget* parent, const platform::DesignedControl& design,
                                                  Qt::Alignment alignment, const QString& choice, Qt::Key key,
                                                  const QString& spokenAs) {
  auto* label = new ChoiceLabel(parent);
  platform::SpeakAsChoice(label, spokenAs);
  label->setAlignment(alignment);
  platform::Place(label, design);
  connect(label, &ChoiceLabel::chosen, this, [this, choice] { choose(choice); });
  addChoiceKey(label, QKeySequence(key));
  return label;
}

void ChoiceQuestionWindow::addChoiceKey(ChoiceLabel* label, const QKeySequence& key) {
  // A text box takes letters for itself before a shortcut sees them.
  auto* shortcut = new QShortcut(key, this);
  connect(shortcut, &QShortcut::activated, label, &ChoiceLabel::press);
  choiceKeys_.append(key);
}

void ChoiceQuestionWindow::addTranslatedChoiceKey(ChoiceLabel* label, const QString& letter) {
  if (letter.size() != 1 || !letter.at(0).isLetter()) return;
  const QKeySequence key(letter.toUpper());
  // Qt treats one key on two shortcuts of the same window as ambiguous and activates neither as
  // usual, so a key already taken is left alone.
  if (!choiceKeys_.contains(key)) addChoiceKey(label, key);
}

// Must run before the first choice, because recordChoice uses both controls without a null check.
void ChoiceQuestionWindow::setUpScore(QPushButton* scoreButton, QLabel* scoreLabel) {
  scoreButton_ = scoreButton;
  scoreLabel_ = scoreLabel;
  scoreButton_->setEnabled(false);
  scoreButton_->hide();
  scoreLabel_->hide();
  scoreLabel_->setFont(platform::DesignFont(12, true, true));
  platform::SetTextColor(scoreLabel_, platform::kScoreMagenta);
  platform::SetSingleBorder(scoreLabel_);
  platform::SpeakAsAlert(scoreLabel_, tr("Score"));
  connect(scoreButton_, &QPushButton::clicked, this, &ChoiceQuestionWindow::showScore);
}

void ChoiceQuestionWindow::setUpMoreInformation(QPushButton* infoButton) {
  connect(infoButton, &QPushButton::clicked, this, [this] {
    // Without a question to answer, infoTarget would be asked for a slot that was not read.
    if (acceptsChoice()) OpenMoreInformation(services(), infoTarget(currentQuestion()));
  });
}

void ChoiceQuestionWindow::startQuestions(quizfile::SectionKind kind, QWidget* firstAnswer) {
  // The base sets the order and the position that showQuestion reads, so it goes first.
  // questionCount() must already give the count that was read.
  QuestionWindow::startQuestions(kind, questionCount(), firstAnswer);
  showQuestion();
}

void ChoiceQuestionWindow::present() {
  showQuestion();
  showChoiceExplanation();
}

void ChoiceQuestionWindow::recordChoice(const QString& choice) {
  if (!acceptsChoice()) return;  // nothing is shown to answer
  // Stored by number, not by position: when position 1 shows question 3, the choice goes to index
  // 2. at() throws if the number exceeds the slot count given to the constructor.
  chosen_.at(static_cast<size_t>(currentQuestion() - 1)) = choice;
  highlightChoice();
  // An empty choice counts as unanswered, so recording one takes the button away again and hides a
  // score shown earlier.
  const bool complete = allAnswered();
  scoreButton_->setEnabled(complete);
  scoreButton_->setVisible(complete);
  if (!complete) scoreLabel_->hide();
}

void ChoiceQuestionWindow::choose(const QString& choice) {
  // recordChoice refuses silently, so without this test the position would still move on.
  if (!acceptsChoice()) return;
  recordChoice(choice);
  // Of 10 questions, a choice at position 9 moves to 10, while one at 10 stays and only refreshes
  // the explanation.
  if (currentPosition() < questionCount()) {
    setCurrentPosition(currentPosition() + 1);
    present();
    followQuestion(currentPosition());
  } else {
    showChoiceExplanation();
  }
}

void ChoiceQuestionWindow::scrollTo(int position) {
  // reaches tests a number, so the position is translated first. A refused position leaves the
  // current question as it was.
  if (!reaches(questionAt(position))) return;
  setCurrentPosition(position);
  present();
}

bool ChoiceQuestionWindow::allAnswered() const {
  // Only numbers up to questionCount() are checked, since chosen_ may have more slots. With 5
  // questions in 20 slots, slots 6 to 20 stay empty and would keep the score away.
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
  scoreLabel_->setText(tr("%1 Wrong!").arg(countWrong()));
  platform::Announce(scoreLabel_);
  // Goes by number, so the results receive the records in the file's order even when the questions
  // are shuffled. Each press of the button hands them over again.
  for (int number = 1; number <= questionCount(); ++number) services().context.results.take(answerRecord(number));
  // Must be set before showChoiceExplanation, which returns at once without it. It is not reset,
  // so explanations stay on while the window lives.
  scoreShown_ = true;
  showChoiceExplanation();
}

void ChoiceQuestionWindow::showChoiceExplanation() {
  const int number = currentQuestion();
  if (!scoreShown_ || !reaches(number)) return;
  const QString& choice = chosen(number);
  // A choice named "a" where "c" is right gives "Your answer: a    Right answer: c"; a right one
  // names only itself.
  const QString marks =
      isRight(number, choice)
          ? tr("Your answer: %1 (right)").arg(choiceName(choice))
          : tr("Your answer: %1    Right answer: %2").arg(choiceName(choice), choiceName(rightChoice(number)));
  const QString& explanation = feedback().explanation(number);
  // The explanation goes on the line below the marks. In a section without explanations there is
  // no panel, and showExplanation drops the text.
  showExplanation(explanation.isEmpty() ? marks : marks + QStringLiteral("\n") + explanation);
}

}  // namespace player
