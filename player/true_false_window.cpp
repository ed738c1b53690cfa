#include "player/true_false_window.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "platform/accessible_names.h"
#include "platform/dialog_message_sink.h"
#include "player/question_windows.h"
#include "quizfile/text_rules.h"

namespace player {

using platform::DesignedControl;

namespace {

const QString kNoStatementCaption = QStringLiteral("True / False questions");
const QString kNothingToShow = QStringLiteral("There are no true/false questions to show.");
const QString kStatementCaption = QStringLiteral("True False Question %1 of %2");
const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");
const QString kSelectHint = QStringLiteral("Click here to select this answer as your choice.");
const QString kPictureHint = QStringLiteral("Click here to display a the picture for this question.");
const QString kInfoHint = QStringLiteral("Click here to go a web page with more information on the question.");

// The window's designed controls, in twips.
constexpr int kBackgroundWidth = 6285, kBackgroundHeight = 4245;
constexpr DesignedControl kScoreButton{"cmdScore", 4560, 0, 1335, 375};
constexpr DesignedControl kScoreLabel{"lblScore", 1080, 0, 3375, 375};
constexpr DesignedControl kStatement{"Label1", 120, 480, 5775, 1455};
constexpr DesignedControl kTrueLabel{"lblanswer1", 1320, 2160, 1215, 495};
constexpr DesignedControl kFalseLabel{"lblanswer2", 3240, 2160, 1215, 495};
constexpr DesignedControl kInfoButton{"cmdInfo", 120, 2880, 1575, 375};
constexpr DesignedControl kScrollBar{"HScroll1", 2160, 2880, 1575, 255};
constexpr DesignedControl kPictureButton{"cmdPicture", 4080, 2880, 1575, 375};
constexpr DesignedControl kMediaControl{"MMControl1", 4080, 2880, 1590, 375};
constexpr DesignedControl kHintLine{"lblInfo", 240, 3360, 5655, 615};

constexpr Qt::WindowFlags kFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowCloseButtonHint;

void StyleAnswer(QLabel* label, const QString& text, const QColor& textColour) {
  label->setText(text);
  label->setFont(platform::DesignFont(18, true));
  platform::SetSingleBorder(label);
  platform::SetColours(label, platform::kWhite, textColour);
}

QPushButton* GrownButton(QWidget* parent, const DesignedControl& design, const QString& caption) {
  QPushButton* button = platform::Button(parent, design, caption);
  platform::GrowToFit(button);
  return button;
}

}  // namespace

TrueFalseWindow::TrueFalseWindow(PlayerServices& services)
    : ChoiceQuestionWindow(services, "frmTrueFalse", kNoStatementCaption, kFlags,
                           quizfile::TrueFalseSection::kMaxQuestions) {
  setFont(platform::DesignFont(8.25, true));
  buildControls();
  buildMenuBar();
  adjustSize();
  setFixedSize(size());
  load();
}

void TrueFalseWindow::buildControls() {
  auto* background = new QWidget(this);
  background->setObjectName(QStringLiteral("background"));
  background->setFixedSize(platform::Twips(kBackgroundWidth), platform::Twips(kBackgroundHeight));
  platform::SetColours(background, platform::kWindowGrey);
  setCentralWidget(background);

  scoreButton_ = GrownButton(background, kScoreButton, QStringLiteral("&Show score"));

  scoreLabel_ = platform::Label(background, kScoreLabel);
  scoreLabel_->setFont(platform::DesignFont(12, true, true));
  platform::SetTextColor(scoreLabel_, platform::kScoreMagenta);
  platform::SetSingleBorder(scoreLabel_);
  setUpScore(scoreButton_, scoreLabel_);

  // A statement such as "<b> makes text bold." is shown as written, not as markup.
  statementLabel_ = platform::ScrollingTextLabel(background, kStatement);
  statementLabel_->setFont(platform::DesignFont(9.75, true));
  platform::SetSingleBorder(statementLabel_);
  platform::SetColours(statementLabel_, platform::kQuestionCyan);
  platform::NameByText(statementLabel_, QStringLiteral("Statement"));

  trueLabel_ = addChoiceLabel(background, kTrueLabel, Qt::AlignCenter, kTrue, Qt::Key_T);
  StyleAnswer(trueLabel_, QStringLiteral("True"), platform::kTrueGreen);
  falseLabel_ = addChoiceLabel(background, kFalseLabel, Qt::AlignCenter, kFalse, Qt::Key_F);
  StyleAnswer(falseLabel_, QStringLiteral("False"), platform::kWarningRed);

  infoButton_ = GrownButton(background, kInfoButton, QStringLiteral("&More information"));
  setUpMoreInformation(infoButton_);

  QScrollBar* scrollBar = addQuestionScrollBar(background, kScrollBar, 3);
  connect(scrollBar, &QScrollBar::valueChanged, this, &TrueFalseWindow::scrollTo);

  pictureButton_ = GrownButton(background, kPictureButton, QStringLiteral("Show &Picture"));
  mediaControl_ = addMediaControl(background, kMediaControl);

  hintLine_ = platform::Label(background, kHintLine, Qt::AlignLeft | Qt::AlignTop);
  hintLine_->setFont(platform::DesignFont(9.75, false, true));
  hintLine_->setWordWrap(true);
  platform::SetTextColor(hintLine_, platform::kHintBlue);
  setUpAttachments({pictureButton_, mediaControl_, hintLine_});

  setUpHintLine(hintLine_, background);
  addHint(statementLabel_, QString());
  addHint(trueLabel_, kSelectHint);
  addHint(falseLabel_, kSelectHint);
  addHint(pictureButton_, kPictureHint);
  addHint(infoButton_, kInfoHint);
}

void TrueFalseWindow::load() {
  platform::CentreOnScreen(this);
  pictureButton_->hide();
  infoButton_->setEnabled(false);
  SetUpMediaControl(mediaControl_);

  platform::DialogMessageSink sink(services().dialogs, kPlayerTitle);
  const quizfile::SectionRead<quizfile::TrueFalseSection> read = quizfile::ReadTrueFalseSection(quizPath(), sink);
  section_ = read.section;
  if (read.outcome != quizfile::ReadOutcome::Read) {
    // Nothing to answer: the answers must not look as if they could be chosen.
    statementLabel_->setText(kNothingToShow);
    for (QLabel* answer : {trueLabel_, falseLabel_}) {
      QPalette greyed = answer->palette();
      greyed.setColor(QPalette::Disabled, QPalette::WindowText, platform::kUnavailableGrey);
      answer->setPalette(greyed);
      answer->setEnabled(false);
    }
    questionScrollBar()->setEnabled(false);
    return;
  }
  sectionRead_ = true;
  startQuestions();
  // The answer has the focus first, as before, even when a long text's scroll
  // bar comes earlier in the tab order.
  trueLabel_->setFocus();
}

void TrueFalseWindow::showQuestion() {
  const quizfile::TrueFalseQuestion& question = section_.slot(currentQuestion());
  setWindowTitle(kStatementCaption.arg(quizfile::CaptionNumber(currentQuestion()),
                                       quizfile::CaptionNumber(section_.questionCount)));
  statementLabel_->setText(question.text);
  infoButton_->setEnabled(!quizfile::TrimBlanks(question.infoUrl).isEmpty());
  prepareAttachment(question.mediaFile);
  highlightChoice();
}

void TrueFalseWindow::highlightChoice() {
  const QString& choice = chosen(currentQuestion());
  platform::SetColours(trueLabel_, choice == kTrue ? platform::kChosenYellow : platform::kWhite, platform::kTrueGreen);
  platform::SetColours(falseLabel_, choice == kFalse ? platform::kChosenYellow : platform::kWhite,
                       platform::kWarningRed);
}

bool TrueFalseWindow::isRight(int number, const QString& choice) const {
  const QString& answer = section_.slot(number).answer;
  return !answer.isEmpty() && answer == choice;
}

QWidget* CreateTrueFalseWindow(PlayerServices& services) { return new TrueFalseWindow(services); }

}  // namespace player
