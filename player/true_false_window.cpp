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

constexpr char kNoStatementCaption[] = QT_TRANSLATE_NOOP("player::TrueFalseWindow", "True / False questions");
constexpr char kNothingToShow[] =
    QT_TRANSLATE_NOOP("player::TrueFalseWindow", "There are no true/false questions to show.");
constexpr char kStatementCaption[] = QT_TRANSLATE_NOOP("player::TrueFalseWindow", "True False Question %1 of %2");
const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");
constexpr char kInfoHint[] =
    QT_TRANSLATE_NOOP("player::TrueFalseWindow", "Click here to go a web page with more information on the question.");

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

// A translated answer longer than the designed box widens it evenly on both
// sides, so that the word shows whole and the two boxes stay balanced.
void StyleAnswer(QLabel* label, const QString& text, const QColor& textColour) {
  label->setText(text);
  label->setFont(platform::DesignFont(18, true));
  platform::SetSingleBorder(label);
  platform::SetColours(label, platform::kWhite, textColour);
  const int needed = platform::WidthToShow(label, text);
  if (needed <= label->width()) return;
  const QPoint centre = label->geometry().center();
  QRect place = label->geometry();
  place.setWidth(needed);
  place.moveCenter(centre);
  label->setGeometry(place);
}

QPushButton* GrownButton(QWidget* parent, const DesignedControl& design, const QString& caption) {
  QPushButton* button = platform::Button(parent, design, caption);
  platform::GrowToFit(button);
  return button;
}

}  // namespace

TrueFalseWindow::TrueFalseWindow(PlayerServices& services)
    : ChoiceQuestionWindow(services, "frmTrueFalse", tr(kNoStatementCaption), kFlags,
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

  //: A button of a fixed designed width: keep the text about as short as the English.
  QPushButton* scoreButton = GrownButton(background, kScoreButton, tr("&Show score"));
  setUpScore(scoreButton, platform::Label(background, kScoreLabel));

  // A statement such as "<b> makes text bold." is shown as written, not as markup.
  statementLabel_ = platform::ScrollingTextLabel(background, kStatement);
  statementLabel_->setFont(platform::DesignFont(9.75, true));
  platform::SetSingleBorder(statementLabel_);
  platform::SetColours(statementLabel_, platform::kQuestionCyan);
  platform::NameByText(statementLabel_, tr("Statement"));

  trueLabel_ = addChoiceLabel(background, kTrueLabel, Qt::AlignCenter, kTrue, Qt::Key_T);
  StyleAnswer(trueLabel_, tr("True"), platform::kTrueGreen);
  falseLabel_ = addChoiceLabel(background, kFalseLabel, Qt::AlignCenter, kFalse, Qt::Key_F);
  StyleAnswer(falseLabel_, tr("False"), platform::kWarningRed);
  // T and F always choose; a student also finds the initial of the word on
  // the box in their own language.
  //: The letter key that also chooses True (T always does): the initial of your word for True.
  addTranslatedChoiceKey(trueLabel_, tr("T", "key for True"));
  //: The letter key that also chooses False (F always does): the initial of your word for False.
  addTranslatedChoiceKey(falseLabel_, tr("F", "key for False"));

  //: A button of a fixed designed width: keep the text about as short as the English.
  infoButton_ = GrownButton(background, kInfoButton, tr("&More information"));
  setUpMoreInformation(infoButton_);

  QScrollBar* scrollBar = addQuestionScrollBar(background, kScrollBar, 3);
  connect(scrollBar, &QScrollBar::valueChanged, this, &TrueFalseWindow::scrollTo);

  //: A button of a fixed designed width: keep the text about as short as the English.
  pictureButton_ = GrownButton(background, kPictureButton, tr("Show &Picture"));
  mediaControl_ = addMediaControl(background, kMediaControl);

  hintLine_ = platform::Label(background, kHintLine, Qt::AlignLeft | Qt::AlignTop);
  hintLine_->setFont(platform::DesignFont(9.75, false, true));
  hintLine_->setWordWrap(true);
  platform::SetTextColor(hintLine_, platform::kHintBlue);
  setUpAttachments({pictureButton_, mediaControl_, hintLine_});

  setUpHintLine(hintLine_, background);
  addHint(statementLabel_, QString());
  addHint(trueLabel_, ChoiceHint());
  addHint(falseLabel_, ChoiceHint());
  addHint(pictureButton_, PictureHint());
  addHint(infoButton_, tr(kInfoHint));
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
    for (QLabel* answer : {trueLabel_, falseLabel_}) {
      QPalette greyed = answer->palette();
      greyed.setColor(QPalette::Disabled, QPalette::WindowText, platform::kUnavailableGrey);
      answer->setPalette(greyed);
    }
    showNothingToShow(statementLabel_, tr(kNothingToShow), {trueLabel_, falseLabel_, questionScrollBar()});
    return;
  }
  readFeedback(quizfile::SectionKind::TrueFalse);
  reserveExplanation(centralWidget());
  startQuestions(quizfile::SectionKind::TrueFalse, trueLabel_);
}

void TrueFalseWindow::showQuestion() {
  const quizfile::TrueFalseQuestion& question = section_.slot(currentQuestion());
  setWindowTitle(tr(kStatementCaption)
                     .arg(quizfile::CaptionNumber(currentPosition()), quizfile::CaptionNumber(section_.questionCount)));
  statementLabel_->setText(question.text);
  for (QLabel* answer : {trueLabel_, falseLabel_}) answer->setAccessibleDescription(question.text);
  infoButton_->setEnabled(!quizfile::TrimBlanks(question.infoUrl).isEmpty());
  prepareAttachment(question.mediaFile);
  highlightChoice();
}

void TrueFalseWindow::highlightChoice() {
  const QString& choice = chosen(currentQuestion());
  platform::SetColours(trueLabel_, choice == kTrue ? platform::kChosenYellow : platform::kWhite, platform::kTrueGreen);
  platform::SetColours(falseLabel_, choice == kFalse ? platform::kChosenYellow : platform::kWhite,
                       platform::kWarningRed);
  platform::SetSpokenChecked(trueLabel_, choice == kTrue);
  platform::SetSpokenChecked(falseLabel_, choice == kFalse);
}

bool TrueFalseWindow::isRight(int number, const QString& choice) const {
  const QString& answer = section_.slot(number).answer;
  return !answer.isEmpty() && answer == choice;
}

quizfile::AnswerRecord TrueFalseWindow::answerRecord(int number) const {
  const quizfile::TrueFalseQuestion& question = section_.slot(number);
  return {quizfile::SectionKind::TrueFalse, number, question.text, chosen(number), question.answer,
          isRight(number, chosen(number))};
}

QString TrueFalseWindow::choiceName(const QString& choice) const {
  if (choice == kTrue) return tr("True");
  if (choice == kFalse) return tr("False");
  return choice;
}

QWidget* CreateTrueFalseWindow(PlayerServices& services) { return new TrueFalseWindow(services); }

}  // namespace player
