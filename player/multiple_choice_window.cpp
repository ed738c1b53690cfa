#include "player/multiple_choice_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "platform/design.h"
#include "platform/dialog_message_sink.h"
#include "platform/svg_icon.h"
#include "player/hint_line.h"
#include "player/question_window_menus.h"
#include "player/question_windows.h"
#include "quizfile/text_rules.h"

namespace player {

using platform::Twips;
using quizfile::MultipleChoiceOutcome;

namespace {

const QColor kWindowGrey(192, 192, 192);
const QColor kQuestionBackground(192, 255, 255);
const QColor kChosen(255, 255, 192);
const QColor kNotChosen(255, 255, 255);
const QColor kHintBlue(0, 0, 255);
const QColor kScoreMagenta(192, 0, 192);

const QString kChoiceHint = QStringLiteral("Click here to select this answer as your choice.");
const QString kPictureHint = QStringLiteral("Click here to display a the picture for this question.");
const QString kInfoHint = QStringLiteral("Click here to get background information on the question.");
const QString kNothingToShow = QStringLiteral("There are no multiple-choice questions to show.");

const char* const kChoiceNames[3] = {"lblanswer1", "lblanswer2", "lblanswer3"};
constexpr int kChoiceTops[3] = {2040, 2880, 3720};

QLabel* MakeLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

bool IsLeftClickInside(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const auto* widget = static_cast<QWidget*>(watched);
  return mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint());
}

}  // namespace

MultipleChoiceWindow::MultipleChoiceWindow(PlayerServices& services) : services_(services) {
  setObjectName(QStringLiteral("frmMchoice"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Multiple choice questions"));
  setWindowIcon(platform::SvgIcon(kPlayerIcon));
  setFont(platform::DesignFont(8.25, true));
  AddQuestionWindowMenus(*this, services_);
  buildControls();
  // The designed height is kept for the controls below the menu bar, so the
  // hint line at the bottom is not cut off; more when the hint line grew.
  const int contentHeight = std::max(Twips(5625), lblInfo_->geometry().bottom() + 1 + Twips(60));
  setFixedSize(Twips(6930), menuBar()->sizeHint().height() + contentHeight);
  platform::CentreOnScreen(this);
  load();
}

void MultipleChoiceWindow::buildControls() {
  auto* background = new QWidget(this);
  setCentralWidget(background);
  platform::SetBackground(background, kWindowGrey);

  label1_ = MakeLabel(background, "Label1");
  label1_->setWordWrap(true);
  label1_->setFont(platform::DesignFont(9.75, true));
  platform::SetBackground(label1_, kQuestionBackground);
  platform::SetTextColor(label1_, palette().color(QPalette::WindowText));
  platform::SetSingleBorder(label1_);
  platform::PlaceAt(label1_, 120, 480, 6255, 1455);
  label1_->installEventFilter(this);

  for (int i = 0; i < 3; ++i) {
    QLabel* choice = MakeLabel(background, kChoiceNames[i]);
    choice->setWordWrap(true);
    platform::SetBackground(choice, palette().color(QPalette::Base));
    platform::SetTextColor(choice, palette().color(QPalette::Text));
    platform::SetSingleBorder(choice);
    platform::PlaceAt(choice, 480, kChoiceTops[i], 5895, 735);
    choiceLabels_[static_cast<size_t>(i)] = choice;
  }

  cmdInfo_ = MakeButton(background, "cmdInfo", QStringLiteral("&More information"));
  platform::PlaceGrown(cmdInfo_, 480, 4560, 1575, 375);
  connect(cmdInfo_, &QPushButton::clicked, this, [this] {
    if (offers(currentQuestion_)) OpenMoreInformation(services_, section_.slot(currentQuestion_).infoUrl);
  });

  hScroll1_ = new QScrollBar(Qt::Horizontal, background);
  hScroll1_->setObjectName(QStringLiteral("HScroll1"));
  hScroll1_->setRange(1, 1);
  hScroll1_->setPageStep(3);
  hScroll1_->setValue(1);
  platform::PlaceAt(hScroll1_, 2640, 4560, 1575, 255);
  connect(hScroll1_, &QScrollBar::valueChanged, this, &MultipleChoiceWindow::scrollTo);

  cmdPicture_ = MakeButton(background, "cmdPicture", QStringLiteral("Show &Picture"));
  platform::PlaceGrown(cmdPicture_, 4800, 4560, 1575, 375);
  connect(cmdPicture_, &QPushButton::clicked, this, [this] { ShowPictureWindow(services_, this); });

  mmControl1_ = services_.mediaFactory(background);
  mmControl1_->setObjectName(QStringLiteral("MMControl1"));
  platform::PlaceAt(mmControl1_, 4800, 4560, 1590, 375);
  const int roomToTheRight = Twips(6930) - mmControl1_->x();
  mmControl1_->resize(std::clamp(mmControl1_->minimumSizeHint().width(), mmControl1_->width(), roomToTheRight),
                      std::max(mmControl1_->height(), mmControl1_->minimumSizeHint().height()));
  // The control tells when a clip has played to its end; it is wound back
  // so that Play starts it again from the beginning.
  connect(mmControl1_, &platform::MediaControl::done, this,
          [this] { mmControl1_->sendCommand(QStringLiteral("Prev")); });

  lblInfo_ = MakeLabel(background, "lblInfo");
  lblInfo_->setFont(platform::DesignFont(9.75, false, true));
  platform::SetTextColor(lblInfo_, kHintBlue);
  platform::PlaceAt(lblInfo_, 240, 5160, 6495, 375);
  // The video hint takes more than the designed line in the desktop's font:
  // the line wraps onto a second one, and the window grows to keep it whole.
  lblInfo_->setWordWrap(true);
  lblInfo_->setText(QStringLiteral("Two\nlines"));
  lblInfo_->resize(lblInfo_->width(), std::max(lblInfo_->height(), lblInfo_->heightForWidth(lblInfo_->width())));
  lblInfo_->clear();

  lblScore_ = MakeLabel(background, "lblScore");
  lblScore_->setFont(platform::DesignFont(12, true, true));
  platform::SetTextColor(lblScore_, kScoreMagenta);
  platform::SetSingleBorder(lblScore_);
  platform::PlaceAt(lblScore_, 1680, 0, 3375, 375);

  cmdScore_ = MakeButton(background, "cmdScore", QStringLiteral("&Show score"));
  platform::PlaceGrown(cmdScore_, 5160, 0, 1215, 375);
  connect(cmdScore_, &QPushButton::clicked, this, &MultipleChoiceWindow::showScore);

  auto* hints = new HintLine(lblInfo_, background);
  for (QLabel* choice : choiceLabels_) {
    hints->addHint(choice, kChoiceHint);
    choice->installEventFilter(this);  // a click chooses
  }
  hints->addHint(cmdPicture_, kPictureHint);
  hints->addHint(cmdInfo_, kInfoHint);
}

AttachmentControls MultipleChoiceWindow::attachmentControls() const { return {cmdPicture_, mmControl1_, lblInfo_}; }

void MultipleChoiceWindow::load() {
  cmdScore_->setEnabled(false);
  cmdScore_->hide();
  lblScore_->hide();
  cmdInfo_->setEnabled(false);
  cmdPicture_->hide();
  SetUpMediaControl(mmControl1_);

  platform::DialogMessageSink sink(services_.dialogs, kPlayerTitle);
  quizfile::MultipleChoiceReading reading = quizfile::ReadMultipleChoiceSection(services_.context.quizPath, sink);
  section_ = std::move(reading.section);

  // Nothing that was not read can be reached: the scroll bar and the choices
  // only work while at least one question is offered.
  const bool anyQuestion = section_.questionCount > 0;
  hScroll1_->setEnabled(anyQuestion);
  for (QLabel* choice : choiceLabels_) choice->setEnabled(anyQuestion);
  if (reading.outcome != MultipleChoiceOutcome::Read) {
    label1_->setText(kNothingToShow);
    return;
  }
  // A minimum of 1 with a maximum of 0 would move the minimum down to 0.
  hScroll1_->setMaximum(std::max(1, section_.questionCount));
  currentQuestion_ = 1;
  ShowMultipleChoiceQuestion();
}

void MultipleChoiceWindow::ShowMultipleChoiceQuestion() {
  const int number = currentQuestion_;
  const quizfile::MultipleChoiceQuestion& question = section_.slot(number);
  setWindowTitle(QStringLiteral("Multiple Choice Question ") + quizfile::CaptionNumber(number) +
                 QStringLiteral(" of ") + quizfile::CaptionNumber(section_.questionCount));
  label1_->setText(question.text);
  const QString* choices[3] = {&question.choiceA, &question.choiceB, &question.choiceC};
  for (int i = 0; i < 3; ++i)
    choiceLabels_[static_cast<size_t>(i)]->setText(QStringLiteral("  ") + quizfile::TrimBlanks(*choices[i]));
  cmdInfo_->setEnabled(!quizfile::TrimBlanks(question.infoUrl).isEmpty());
  PrepareAttachment(services_, attachmentControls(), question.mediaFile);

  const QString& chosen = chosenLetters_[static_cast<size_t>(number - 1)];
  highlight(chosen.isEmpty() ? -1 : chosen.front().unicode() - u'a');
}

void MultipleChoiceWindow::highlight(int choiceIndex) {
  for (int i = 0; i < 3; ++i)
    platform::SetBackground(choiceLabels_[static_cast<size_t>(i)], i == choiceIndex ? kChosen : kNotChosen);
}

void MultipleChoiceWindow::choose(int choiceIndex) {
  if (!offers(currentQuestion_)) return;
  chosenLetters_[static_cast<size_t>(currentQuestion_ - 1)] = QChar(u'a' + choiceIndex);
  const bool complete = AllAnswered();
  cmdScore_->setEnabled(complete);
  cmdScore_->setVisible(complete);
  if (!complete) lblScore_->hide();
  if (currentQuestion_ < section_.questionCount) {
    ++currentQuestion_;
    ShowMultipleChoiceQuestion();
  } else {
    highlight(choiceIndex);
  }
  hScroll1_->setValue(currentQuestion_);
}

void MultipleChoiceWindow::scrollTo(int value) {
  if (!offers(value)) return;
  currentQuestion_ = value;
  ShowMultipleChoiceQuestion();
}

bool MultipleChoiceWindow::AllAnswered() const {
  for (int number = 1; number <= section_.questionCount; ++number)
    if (chosenLetters_[static_cast<size_t>(number - 1)].isEmpty()) return false;
  return true;
}

int MultipleChoiceWindow::CountWrong() const {
  int wrong = 0;
  for (int number = 1; number <= section_.questionCount; ++number)
    if (chosenLetters_[static_cast<size_t>(number - 1)] != section_.slot(number).rightLetter) ++wrong;
  return wrong;
}

void MultipleChoiceWindow::showScore() {
  lblScore_->show();
  lblScore_->setText(QString::number(CountWrong()) + QStringLiteral(" Wrong!"));
}

bool MultipleChoiceWindow::eventFilter(QObject* watched, QEvent* event) {
  if (!IsLeftClickInside(watched, event)) return false;
  if (watched == label1_) {
    lblInfo_->clear();
    return false;
  }
  for (int i = 0; i < 3; ++i) {
    if (watched != choiceLabels_[static_cast<size_t>(i)]) continue;
    choose(i);
    return true;
  }
  return false;
}

void MultipleChoiceWindow::closeEvent(QCloseEvent* event) {
  mmControl1_->sendCommand(QStringLiteral("close"));
  QMainWindow::closeEvent(event);
}

QWidget* CreateMultipleChoiceWindow(PlayerServices& services) { return new MultipleChoiceWindow(services); }

}  // namespace player
