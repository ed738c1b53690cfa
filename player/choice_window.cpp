#include "player/choice_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/accessible_names.h"
#include "platform/dialog_message_sink.h"
#include "player/choice_shuffle.h"
#include "player/question_windows.h"
#include "quizfile/text_rules.h"

namespace player {

using platform::DesignedControl;
using platform::Twips;
using quizfile::ReadOutcome;

namespace {

constexpr char kInfoHint[] =
    QT_TRANSLATE_NOOP("player::ChoiceWindow", "Click here to get background information on the question.");
constexpr char kNothingToShow[] = QT_TRANSLATE_NOOP("player::ChoiceWindow", "There are no choice questions to show.");
constexpr char kQuestionCaption[] = QT_TRANSLATE_NOOP("player::ChoiceWindow", "Choice Question %1 of %2");

// The window's own designed controls, in twips.
constexpr DesignedControl kAnswerList{"lstAnswers", 480, 2040, 5895, 2415};
constexpr DesignedControl kNextButton{"cmdNext", 2640, 5040, 1575, 375};
constexpr DesignedControl kHintLine{"lblInfo", 240, 5520, 6495, 375};

QChar Letter(int index) { return QChar(u'a' + index); }

}  // namespace

ChoiceWindow::ChoiceWindow(PlayerServices& services)
    : LetteredChoiceWindow(services, "frmChoice", tr("Choice questions"), Section::kMaxQuestions) {
  buildControls(kHintLine, 1, [this](QWidget* background) {
    buildAnswerList(background);
    //: A button of a fixed designed width: keep the text about as short as the English.
    nextButton_ = platform::Button(background, kNextButton, tr("&Next"));
    platform::GrowToFit(nextButton_);
    connect(nextButton_, &QPushButton::clicked, this, [this] { choose(tickedSet()); });
  });
  addHint(answerList_, ChoiceHint());
  addHint(infoButton(), tr(kInfoHint));
  load();
}

// Ten radio buttons and ten check boxes, of which a question shows the ones it
// needs. They are made once, so that a press that moves on never deletes the
// button it came from.
void ChoiceWindow::buildAnswerList(QWidget* background) {
  answerList_ = new QScrollArea(background);
  platform::Place(answerList_, kAnswerList);
  answerList_->setAccessibleName(tr("Answers"));
  answerList_->setWidgetResizable(true);
  answerList_->setFocusPolicy(Qt::NoFocus);
  auto* list = new QWidget;
  platform::SetColours(list, platform::kWhite);
  auto* column = new QVBoxLayout(list);
  column->setSpacing(Twips(60));
  for (int i = 0; i < kAnswers; ++i) {
    auto* radio = new QRadioButton(list);
    radio->setObjectName(QStringLiteral("optAnswer%1").arg(i + 1));
    connect(radio, &QRadioButton::clicked, this, [this, i] { choose(QString(Letter(i))); });
    auto* box = new QCheckBox(list);
    box->setObjectName(QStringLiteral("chkAnswer%1").arg(i + 1));
    connect(box, &QCheckBox::clicked, this, [this] { recordChoice(tickedSet()); });
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(radio), static_cast<QAbstractButton*>(box)}) {
      // A button fills its background with the button colour; the answer's
      // row is painted in its own colours, the chosen ones yellow.
      button->setBackgroundRole(QPalette::Window);
      button->installEventFilter(this);
      button->hide();
      column->addWidget(button);
    }
    radioButtons_[static_cast<size_t>(i)] = radio;
    checkBoxes_[static_cast<size_t>(i)] = box;
    // A letter chooses its answer while no text box has the focus.
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key(Qt::Key_A + i)), this);
    connect(shortcut, &QShortcut::activated, this, [this, i] { pressAnswer(i); });
  }
  column->addStretch();
  answerList_->setWidget(list);
}

void ChoiceWindow::load() {
  prepareForReading();
  nextButton_->hide();

  platform::DialogMessageSink sink(services().dialogs, kPlayerTitle);
  quizfile::SectionRead<Section> reading = quizfile::ReadChoiceSection(quizPath(), sink);
  section_ = std::move(reading.section);
  asRead_ = section_;
  if (services().context.shuffleChoices) fileLetters_ = ShuffleAnswers(section_, services().context.attemptSeed);

  const std::initializer_list<QWidget*> reachingControls{questionScrollBar(), answerList_, nextButton_};
  if (reading.outcome != ReadOutcome::Read) {
    showNothingToShow(questionLabel(), tr(kNothingToShow), reachingControls);
    return;
  }
  if (section_.questionCount == 0) showNothingToShow(nullptr, QString(), reachingControls);
  readFeedback(quizfile::SectionKind::Choice);
  reserveExplanation(centralWidget());
  startQuestions(quizfile::SectionKind::Choice, radioButtons_[0]);
}

QAbstractButton* ChoiceWindow::answerButton(int index) const {
  const auto at = static_cast<size_t>(index);
  return question().manyRight() ? static_cast<QAbstractButton*>(checkBoxes_[at]) : radioButtons_[at];
}

int ChoiceWindow::answerCount() const {
  return std::min(static_cast<int>(question().answers.size()), static_cast<int>(kAnswers));
}

void ChoiceWindow::showQuestion() {
  showQuestionFrame(tr(kQuestionCaption), question().text, question().infoUrl, question().mediaFile);
  const bool many = question().manyRight();
  for (int i = 0; i < kAnswers; ++i) {
    const auto at = static_cast<size_t>(i);
    radioButtons_[at]->setVisible(!many && i < answerCount());
    checkBoxes_[at]->setVisible(many && i < answerCount());
    if (i >= answerCount()) continue;
    QAbstractButton* button = answerButton(i);
    button->setText(QStringLiteral("%1. %2").arg(Letter(i)).arg(question().answers.at(i)));
    button->setAccessibleDescription(question().text);
  }
  nextButton_->setVisible(many);
  highlightChoice();
  if (answerCount() > 0 && isActiveWindow()) answerButton(0)->setFocus();
}

void ChoiceWindow::highlightChoice() {
  const QString& chosenSet = chosen(currentQuestion());
  for (int i = 0; i < answerCount(); ++i) {
    QAbstractButton* button = answerButton(i);
    const bool isChosen = chosenSet.contains(Letter(i));
    // An exclusive radio button that is checked cannot be unchecked alone;
    // the window keeps the choice, so the button is set as it says.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(isChosen);
    button->setAutoExclusive(exclusive);
    platform::SetColours(button, isChosen ? platform::kChosenYellow : platform::kWhite);
  }
}

void ChoiceWindow::pressAnswer(int index) {
  if (!acceptsChoice() || index >= answerCount()) return;
  QAbstractButton* button = answerButton(index);
  button->setFocus();
  button->click();
}

QString ChoiceWindow::tickedSet() const {
  QString set;
  for (int i = 0; i < answerCount(); ++i)
    if (checkBoxes_[static_cast<size_t>(i)]->isChecked()) set += Letter(i);
  return set;
}

void ChoiceWindow::moveFocus(int step) {
  int focused = 0;
  for (int i = 0; i < answerCount(); ++i)
    if (answerButton(i)->hasFocus()) focused = i;
  const int next = std::clamp(focused + step, 0, std::max(0, answerCount() - 1));
  if (answerCount() == 0) return;
  answerButton(next)->setFocus();
  answerList_->ensureWidgetVisible(answerButton(next));
}

// Arrows move between the answers without choosing; Space chooses the one
// that has the focus, as the button itself takes it; Enter takes a set as
// Next does.
bool ChoiceWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) answerList_->ensureWidgetVisible(static_cast<QWidget*>(watched));
  if (event->type() != QEvent::KeyPress) return false;
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: moveFocus(-1); return true;
    case Qt::Key_Down:
    case Qt::Key_Right: moveFocus(1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!question().manyRight()) return false;
      nextButton_->click();  // the set is complete
      return true;
    default: return false;
  }
}

// The answers of a set of letters as the quiz writes them, "a. Saturn; c. Uranus".
QString AnswersOf(const quizfile::ChoiceQuestion& question, const QString& letters) {
  QStringList answers;
  for (const QChar letter : letters) {
    const qsizetype index = letter.unicode() - u'a';
    if (index >= 0 && index < question.answers.size())
      answers.append(QStringLiteral("%1. %2").arg(letter).arg(question.answers.at(index)));
  }
  return answers.join(QStringLiteral("; "));
}

// In the file's letters, whatever order the answers were shown in.
quizfile::AnswerRecord ChoiceWindow::answerRecord(int number) const {
  const quizfile::ChoiceQuestion& question = asRead_.slot(number);
  return {quizfile::SectionKind::Choice,
          number,
          question.text,
          AnswersOf(question, fileLetters_.of(number, chosen(number))),
          AnswersOf(question, question.key),
          isRight(number, chosen(number))};
}

QWidget* CreateChoiceWindow(PlayerServices& services) { return new ChoiceWindow(services); }

}  // namespace player
