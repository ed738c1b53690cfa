/*
 * Shows a quiz's multiple-choice questions, three lettered choices at a time, and turns a chosen
 * letter into a result record. The constructor builds the controls before load() reads the
 * section, keeps a copy in file order, shuffles the choices if the quiz asks for it and starts the
 * questions. From then on showQuestion() draws from the shuffled section, while answerRecord()
 * goes back to the copy, with fileLetters_ leading from a shown letter to the file's. Index 0 to 2
 * and letter a to c stand for the same choice throughout.
 */
#include "player/multiple_choice_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "platform/accessible_names.h"
#include "platform/dialog_message_sink.h"
#include "player/choice_shuffle.h"
#include "player/question_windows.h"
#include "quizfile/text_rules.h"

namespace player {

using platform::DesignedControl;
using quizfile::ReadOutcome;

namespace {

// QT_TRANSLATE_NOOP only marks these texts for extraction; the tr() calls in the members look them
// up, so the context given here must remain the class's qualified name.
constexpr char kInfoHint[] =
    QT_TRANSLATE_NOOP("player::MultipleChoiceWindow", "Click here to get background information on the question.");
constexpr char kNothingToShow[] =
    QT_TRANSLATE_NOOP("player::MultipleChoiceWindow", "There are no multiple-choice questions to show.");
constexpr char kQuestionCaption[] =
    QT_TRANSLATE_NOOP("player::MultipleChoiceWindow", "Multiple Choice Question %1 of %2");

// The window's own designed controls, in twips.
constexpr DesignedControl kChoices[3] = {
    {"lblanswer1", 480, 2040, 5895, 735}, {"lblanswer2", 480, 2880, 5895, 735}, {"lblanswer3", 480, 3720, 5895, 735}};
constexpr DesignedControl kHintLine{"lblInfo", 240, 5160, 6495, 375};

// A choice is named by its letter already ("Choice a"); the letter that the
// teacher wrote before its text ("a. Mercury") is not spoken a second time.
QString WithoutItsLetter(const QString& choice, QChar letter) {
  // The length test comes first because at(2) needs a third character. For letter a, "a. Mercury"
  // passes and mid(2) leaves " Mercury", trimmed to "Mercury"; "a.m. or p.m." fails at its third
  // character and stays whole.
  const bool lettered = choice.size() > 2 && choice.at(0).toLower() == letter &&
                        (choice.at(1) == u'.' || choice.at(1) == u')') && choice.at(2).isSpace();
  return lettered ? quizfile::TrimBlanks(choice.mid(2)) : choice;
}

bool IsLeftClickInside(QObject* watched, QEvent* event) {
  // The type must be checked before the cast to QMouseEvent. The position and rect() are both in
  // the widget's own coordinates, so a press dragged off the label before release does not count.
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const auto* widget = static_cast<QWidget*>(watched);
  return mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint());
}

}  // namespace

MultipleChoiceWindow::MultipleChoiceWindow(PlayerServices& services)
    : LetteredChoiceWindow(services, "frmMchoice", tr("Multiple choice questions"), Section::kMaxQuestions) {
  // The callback fills choiceLabels_, which the hint loop below and load() both use, so the
  // controls have to be built first.
  buildControls(kHintLine, 2, [this](QWidget* background) { buildChoices(background); });
  questionLabel()->installEventFilter(this);
  for (QLabel* choice : choiceLabels_) addHint(choice, ChoiceHint());
  addHint(infoButton(), tr(kInfoHint));
  load();
}

void MultipleChoiceWindow::buildChoices(QWidget* background) {
  for (size_t i = 0; i < choiceLabels_.size(); ++i) {
    const int offset = static_cast<int>(i);
    // Index 1, for example, gives the letter b, the key Qt::Key_B and the name "Choice b".
    const QChar letter(u'a' + offset);
    ChoiceLabel* choice = addChoiceLabel(background, kChoices[i], Qt::AlignLeft | Qt::AlignTop, letter,
                                         Qt::Key(Qt::Key_A + offset), tr("Choice %1").arg(letter));
    platform::SetColours(choice, palette().color(QPalette::Base), palette().color(QPalette::Text));
    platform::SetSingleBorder(choice);
    choiceLabels_[i] = choice;
  }
}

void MultipleChoiceWindow::load() {
  prepareForReading();

  platform::DialogMessageSink sink(services().dialogs, kPlayerTitle);
  quizfile::SectionRead<Section> reading = quizfile::ReadMultipleChoiceSection(quizPath(), sink);
  section_ = std::move(reading.section);
  // This copy must be taken before the shuffle, since answerRecord() reports the choices by the
  // file's own letters.
  asRead_ = section_;
  if (services().context.shuffleChoices) fileLetters_ = ShuffleChoices(section_, services().context.attemptSeed);

  // Nothing that was not read can be reached: the scroll bar and the choices
  // only work while at least one question is offered.
  const std::initializer_list<QWidget*> reachingControls{questionScrollBar(), choiceLabels_[0], choiceLabels_[1],
                                                         choiceLabels_[2]};
  if (reading.outcome != ReadOutcome::Read) {
    showNothingToShow(questionLabel(), tr(kNothingToShow), reachingControls);
    return;
  }
  // A section that was read but holds no questions disables the same controls without a message
  // text, and loading carries on.
  if (section_.questionCount == 0) showNothingToShow(nullptr, QString(), reachingControls);
  readFeedback(quizfile::SectionKind::MultipleChoice);
  reserveExplanation(centralWidget());
  startQuestions(quizfile::SectionKind::MultipleChoice, choiceLabels_[0]);
}

void MultipleChoiceWindow::showQuestion() {
  const int number = currentQuestion();
  const quizfile::MultipleChoiceQuestion& question = section_.slot(number);
  showQuestionFrame(tr(kQuestionCaption), question.text, question.infoUrl, question.mediaFile);
  const QString* choices[3] = {&question.choiceA, &question.choiceB, &question.choiceC};
  for (size_t i = 0; i < choiceLabels_.size(); ++i) {
    const QString choice = quizfile::TrimBlanks(*choices[i]);
    choiceLabels_[i]->setText(QStringLiteral("  %1").arg(choice));
    // The spoken text is set apart from the shown one, which has two leading blanks and keeps the
    // teacher's letter.
    platform::SetSpokenText(choiceLabels_[i], WithoutItsLetter(choice, QChar(u'a' + static_cast<int>(i))));
    choiceLabels_[i]->setAccessibleDescription(question.text);
  }
  highlightChoice();
}

void MultipleChoiceWindow::highlightChoice() {
  const QString& letter = chosen(currentQuestion());
  // With no answer yet the index is -1, which matches no label, so all three turn white and
  // unchecked; "b" gives 1.
  const int chosenIndex = letter.isEmpty() ? -1 : letter.front().unicode() - u'a';
  for (int i = 0; i < 3; ++i) {
    QLabel* choice = choiceLabels_[static_cast<size_t>(i)];
    platform::SetColours(choice, i == chosenIndex ? platform::kChosenYellow : platform::kWhite);
    platform::SetSpokenChecked(choice, i == chosenIndex);
  }
}

// The choices as the quiz writes them, "b. The Sun", whatever order they were shown in.
quizfile::AnswerRecord MultipleChoiceWindow::answerRecord(int number) const {
  // Both lines come from the unshuffled copy: the chosen letter is first mapped to the file's
  // letter, while rightLetter is looked up there directly. isRight() is given the letter as shown.
  // An empty letter yields an empty line.
  const quizfile::MultipleChoiceQuestion& question = asRead_.slot(number);
  const auto choiceLine = [&question](const QString& letter) {
    if (letter == u'a') return quizfile::TrimBlanks(question.choiceA);
    if (letter == u'b') return quizfile::TrimBlanks(question.choiceB);
    if (letter == u'c') return quizfile::TrimBlanks(question.choiceC);
    return QString();
  };
  return {quizfile::SectionKind::MultipleChoice,
          number,
          question.text,
          choiceLine(fileLetters_.of(number, chosen(number))),
          choiceLine(question.rightLetter),
          isRight(number, chosen(number))};
}

// Returning false in every case lets the watched widget still handle the event itself.
bool MultipleChoiceWindow::eventFilter(QObject* watched, QEvent* event) {
  if (!IsLeftClickInside(watched, event)) return false;
  if (watched == questionLabel()) hintLine()->clear();
  return false;
}

QWidget* CreateMultipleChoiceWindow(PlayerServices& services) { return new MultipleChoiceWindow(services); }

}  // namespace player
