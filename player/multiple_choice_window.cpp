#include "player/multiple_choice_window.h"

#include "player/choice_shuffle.h"

#include <algorithm>

#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "platform/accessible_names.h"
#include "platform/dialog_message_sink.h"
#include "player/question_windows.h"
#include "quizfile/text_rules.h"

namespace player {

using platform::DesignedControl;
using platform::Twips;
using quizfile::ReadOutcome;

namespace {

constexpr char kInfoHint[] =
    QT_TRANSLATE_NOOP("player::MultipleChoiceWindow", "Click here to get background information on the question.");
constexpr char kNothingToShow[] =
    QT_TRANSLATE_NOOP("player::MultipleChoiceWindow", "There are no multiple-choice questions to show.");
constexpr char kQuestionCaption[] =
    QT_TRANSLATE_NOOP("player::MultipleChoiceWindow", "Multiple Choice Question %1 of %2");

// The window's designed controls, in twips.
constexpr int kWindowWidth = 6930;
constexpr DesignedControl kQuestion{"Label1", 120, 480, 6255, 1455};
constexpr DesignedControl kChoices[3] = {
    {"lblanswer1", 480, 2040, 5895, 735}, {"lblanswer2", 480, 2880, 5895, 735}, {"lblanswer3", 480, 3720, 5895, 735}};
constexpr DesignedControl kInfoButton{"cmdInfo", 480, 4560, 1575, 375};
constexpr DesignedControl kScrollBar{"HScroll1", 2640, 4560, 1575, 255};
constexpr DesignedControl kPictureButton{"cmdPicture", 4800, 4560, 1575, 375};
constexpr DesignedControl kMediaControl{"MMControl1", 4800, 4560, 1590, 375};
constexpr DesignedControl kHintLine{"lblInfo", 240, 5160, 6495, 375};
constexpr DesignedControl kScoreLabel{"lblScore", 1680, 0, 3375, 375};
constexpr DesignedControl kScoreButton{"cmdScore", 5160, 0, 1215, 375};

constexpr Qt::WindowFlags kFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// A choice is named by its letter already ("Choice a"); the letter that the
// teacher wrote before its text ("a. Mercury") is not spoken a second time.
QString WithoutItsLetter(const QString& choice, QChar letter) {
  const bool lettered = choice.size() > 2 && choice.at(0).toLower() == letter &&
                        (choice.at(1) == u'.' || choice.at(1) == u')') && choice.at(2).isSpace();
  return lettered ? quizfile::TrimBlanks(choice.mid(2)) : choice;
}

bool IsLeftClickInside(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const auto* widget = static_cast<QWidget*>(watched);
  return mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint());
}

}  // namespace

MultipleChoiceWindow::MultipleChoiceWindow(PlayerServices& services)
    : ChoiceQuestionWindow(services, "frmMchoice", tr("Multiple choice questions"), kFlags, Section::kMaxQuestions) {
  setFont(platform::DesignFont(8.25, true));
  buildMenuBar();
  buildControls();
  // The designed height is kept for the controls below the menu bar, so the
  // hint line at the bottom is not cut off; more when the hint line grew.
  const int contentHeight = std::max(Twips(5625), hintLine_->geometry().bottom() + 1 + Twips(60));
  setFixedSize(Twips(kWindowWidth), menuBar()->sizeHint().height() + contentHeight);
  platform::CentreOnScreen(this);
  load();
}

void MultipleChoiceWindow::buildControls() {
  auto* background = new QWidget(this);
  setCentralWidget(background);
  platform::SetColours(background, platform::kWindowGrey);

  const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
  questionLabel_ = platform::ScrollingTextLabel(background, kQuestion, topLeft);
  questionLabel_->setFont(platform::DesignFont(9.75, true));
  platform::SetColours(questionLabel_, platform::kQuestionCyan);
  platform::SetSingleBorder(questionLabel_);
  platform::NameByText(questionLabel_, tr("Question"));
  questionLabel_->installEventFilter(this);

  for (size_t i = 0; i < choiceLabels_.size(); ++i) {
    const int offset = static_cast<int>(i);
    const QChar letter(u'a' + offset);
    ChoiceLabel* choice = addChoiceLabel(background, kChoices[i], topLeft, letter, Qt::Key(Qt::Key_A + offset),
                                         tr("Choice %1").arg(letter));
    platform::SetColours(choice, palette().color(QPalette::Base), palette().color(QPalette::Text));
    platform::SetSingleBorder(choice);
    choiceLabels_[i] = choice;
  }

  //: A button of a fixed designed width: keep the text about as short as the English.
  infoButton_ = platform::Button(background, kInfoButton, tr("&More information"));
  platform::GrowToFit(infoButton_);
  setUpMoreInformation(infoButton_);

  QScrollBar* scrollBar = addQuestionScrollBar(background, kScrollBar, 3);
  connect(scrollBar, &QScrollBar::valueChanged, this, &MultipleChoiceWindow::scrollTo);

  //: A button of a fixed designed width: keep the text about as short as the English.
  pictureButton_ = platform::Button(background, kPictureButton, tr("Show &Picture"));
  platform::GrowToFit(pictureButton_);

  mediaControl_ = addMediaControl(background, kMediaControl);
  const int roomToTheRight = Twips(kWindowWidth) - mediaControl_->x();
  mediaControl_->resize(std::clamp(mediaControl_->minimumSizeHint().width(), mediaControl_->width(), roomToTheRight),
                        std::max(mediaControl_->height(), mediaControl_->minimumSizeHint().height()));

  hintLine_ = platform::Label(background, kHintLine, topLeft);
  hintLine_->setFont(platform::DesignFont(9.75, false, true));
  platform::SetTextColor(hintLine_, platform::kHintBlue);
  sizeLineForTwoLines();
  setUpAttachments({pictureButton_, mediaControl_, hintLine_});

  QLabel* scoreLabel = platform::Label(background, kScoreLabel, topLeft);
  //: A button of a fixed designed width: keep the text about as short as the English.
  QPushButton* scoreButton = platform::Button(background, kScoreButton, tr("&Show score"));
  platform::GrowToFit(scoreButton);
  setUpScore(scoreButton, scoreLabel);

  setUpHintLine(hintLine_, background);
  for (QLabel* choice : choiceLabels_) addHint(choice, ChoiceHint());
  addHint(pictureButton_, PictureHint());
  addHint(infoButton_, tr(kInfoHint));
}

// The video hint takes more than the designed line in the desktop's font:
// the line wraps onto a second one, and the window grows to keep it whole.
void MultipleChoiceWindow::sizeLineForTwoLines() {
  hintLine_->setWordWrap(true);
  hintLine_->setText(QStringLiteral("Two\nlines"));
  hintLine_->resize(hintLine_->width(), std::max(hintLine_->height(), hintLine_->heightForWidth(hintLine_->width())));
  hintLine_->clear();
}

void MultipleChoiceWindow::load() {
  infoButton_->setEnabled(false);
  pictureButton_->hide();
  SetUpMediaControl(mediaControl_);

  platform::DialogMessageSink sink(services().dialogs, kPlayerTitle);
  quizfile::SectionRead<Section> reading = quizfile::ReadMultipleChoiceSection(quizPath(), sink);
  section_ = std::move(reading.section);
  if (services().context.shuffleChoices) ShuffleChoices(section_, services().context.attemptSeed);

  // Nothing that was not read can be reached: the scroll bar and the choices
  // only work while at least one question is offered.
  const std::initializer_list<QWidget*> reachingControls{questionScrollBar(), choiceLabels_[0], choiceLabels_[1],
                                                         choiceLabels_[2]};
  if (reading.outcome != ReadOutcome::Read) {
    showNothingToShow(questionLabel_, tr(kNothingToShow), reachingControls);
    return;
  }
  if (section_.questionCount == 0) showNothingToShow(nullptr, QString(), reachingControls);
  readFeedback(quizfile::SectionKind::MultipleChoice);
  reserveExplanation(centralWidget());
  startQuestions(choiceLabels_[0]);
}

void MultipleChoiceWindow::showQuestion() {
  const int number = currentQuestion();
  const quizfile::MultipleChoiceQuestion& question = section_.slot(number);
  setWindowTitle(
      tr(kQuestionCaption).arg(quizfile::CaptionNumber(number), quizfile::CaptionNumber(section_.questionCount)));
  questionLabel_->setText(question.text);
  const QString* choices[3] = {&question.choiceA, &question.choiceB, &question.choiceC};
  for (size_t i = 0; i < choiceLabels_.size(); ++i) {
    const QString choice = quizfile::TrimBlanks(*choices[i]);
    choiceLabels_[i]->setText(QStringLiteral("  %1").arg(choice));
    platform::SetSpokenText(choiceLabels_[i], WithoutItsLetter(choice, QChar(u'a' + static_cast<int>(i))));
    choiceLabels_[i]->setAccessibleDescription(question.text);
  }
  infoButton_->setEnabled(!quizfile::TrimBlanks(question.infoUrl).isEmpty());
  prepareAttachment(question.mediaFile);
  highlightChoice();
}

void MultipleChoiceWindow::highlightChoice() {
  const QString& letter = chosen(currentQuestion());
  const int chosenIndex = letter.isEmpty() ? -1 : letter.front().unicode() - u'a';
  for (int i = 0; i < 3; ++i) {
    QLabel* choice = choiceLabels_[static_cast<size_t>(i)];
    platform::SetColours(choice, i == chosenIndex ? platform::kChosenYellow : platform::kWhite);
    platform::SetSpokenChecked(choice, i == chosenIndex);
  }
}

// The choices as the quiz writes them, "b. The Sun".
quizfile::AnswerRecord MultipleChoiceWindow::answerRecord(int number) const {
  const quizfile::MultipleChoiceQuestion& question = section_.slot(number);
  const auto choiceLine = [&question](const QString& letter) {
    if (letter == u'a') return quizfile::TrimBlanks(question.choiceA);
    if (letter == u'b') return quizfile::TrimBlanks(question.choiceB);
    if (letter == u'c') return quizfile::TrimBlanks(question.choiceC);
    return QString();
  };
  return {quizfile::SectionKind::MultipleChoice,
          number,
          question.text,
          choiceLine(chosen(number)),
          choiceLine(question.rightLetter),
          isRight(number, chosen(number))};
}

bool MultipleChoiceWindow::eventFilter(QObject* watched, QEvent* event) {
  if (!IsLeftClickInside(watched, event)) return false;
  if (watched == questionLabel_) hintLine_->clear();
  return false;
}

QWidget* CreateMultipleChoiceWindow(PlayerServices& services) { return new MultipleChoiceWindow(services); }

}  // namespace player
