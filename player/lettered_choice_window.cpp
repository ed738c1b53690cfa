#include "player/lettered_choice_window.h"

#include <algorithm>

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

#include "platform/accessible_names.h"
#include "player/attachments.h"
#include "quizfile/text_rules.h"

namespace player {

using platform::DesignedControl;
using platform::Twips;

namespace {

// The windows' shared designed controls, in twips.
constexpr int kWindowWidth = 6930;
constexpr int kContentHeight = 5625;  // below the menu bar
constexpr DesignedControl kQuestion{"Label1", 120, 480, 6255, 1455};
constexpr DesignedControl kInfoButton{"cmdInfo", 480, 4560, 1575, 375};
constexpr DesignedControl kScrollBar{"HScroll1", 2640, 4560, 1575, 255};
constexpr DesignedControl kPictureButton{"cmdPicture", 4800, 4560, 1575, 375};
constexpr DesignedControl kMediaControl{"MMControl1", 4800, 4560, 1590, 375};
constexpr DesignedControl kScoreLabel{"lblScore", 1680, 0, 3375, 375};
constexpr DesignedControl kScoreButton{"cmdScore", 5160, 0, 1215, 375};

constexpr Qt::WindowFlags kFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

}  // namespace

LetteredChoiceWindow::LetteredChoiceWindow(PlayerServices& services, const char* name, const QString& caption,
                                           int slotCount)
    : ChoiceQuestionWindow(services, name, caption, kFlags, slotCount) {
  setFont(platform::DesignFont(8.25, true));
  buildMenuBar();
  auto* background = new QWidget(this);
  setCentralWidget(background);
  platform::SetColours(background, platform::kWindowGrey);
}

void LetteredChoiceWindow::buildControls(const DesignedControl& hintLine, int hintLines,
                                         const std::function<void(QWidget*)>& buildAnswers) {
  QWidget* background = centralWidget();
  const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
  questionLabel_ = platform::ScrollingTextLabel(background, kQuestion, topLeft);
  questionLabel_->setFont(platform::DesignFont(9.75, true));
  platform::SetColours(questionLabel_, platform::kQuestionCyan);
  platform::SetSingleBorder(questionLabel_);
  platform::NameByText(questionLabel_, tr("Question"));

  buildAnswers(background);
  buildButtons(background);

  buildHintLine(hintLine, hintLines);
  setUpAttachments({pictureButton_, mediaControl_, hintLine_});

  QLabel* scoreLabel = platform::Label(background, kScoreLabel, topLeft);
  //: A button of a fixed designed width: keep the text about as short as the English.
  QPushButton* scoreButton = platform::Button(background, kScoreButton, tr("&Show score"));
  platform::GrowToFit(scoreButton);
  setUpScore(scoreButton, scoreLabel);

  setUpHintLine(hintLine_, background);
  addHint(pictureButton_, PictureHint());
  fixSize();
}

void LetteredChoiceWindow::buildButtons(QWidget* background) {
  //: A button of a fixed designed width: keep the text about as short as the English.
  infoButton_ = platform::Button(background, kInfoButton, tr("&More information"));
  platform::GrowToFit(infoButton_);
  setUpMoreInformation(infoButton_);

  QScrollBar* scrollBar = addQuestionScrollBar(background, kScrollBar, 3);
  connect(scrollBar, &QScrollBar::valueChanged, this, &LetteredChoiceWindow::scrollTo);

  //: A button of a fixed designed width: keep the text about as short as the English.
  pictureButton_ = platform::Button(background, kPictureButton, tr("Show &Picture"));
  platform::GrowToFit(pictureButton_);
  mediaControl_ = addMediaControl(background, kMediaControl);
  const int roomToTheRight = Twips(kWindowWidth) - mediaControl_->x();
  mediaControl_->resize(std::clamp(mediaControl_->minimumSizeHint().width(), mediaControl_->width(), roomToTheRight),
                        std::max(mediaControl_->height(), mediaControl_->minimumSizeHint().height()));
}

// The video hint takes more than the multiple-choice window's designed line
// in the desktop's font: that line wraps onto a second one, and the window
// grows to keep it whole.
void LetteredChoiceWindow::buildHintLine(const DesignedControl& design, int lines) {
  hintLine_ = platform::Label(centralWidget(), design, Qt::AlignLeft | Qt::AlignTop);
  hintLine_->setFont(platform::DesignFont(9.75, false, true));
  hintLine_->setWordWrap(true);
  platform::SetTextColor(hintLine_, platform::kHintBlue);
  if (lines < 2) return;
  hintLine_->setText(QStringList(lines, QStringLiteral("Line")).join(u'\n'));
  hintLine_->resize(hintLine_->width(), std::max(hintLine_->height(), hintLine_->heightForWidth(hintLine_->width())));
  hintLine_->clear();
}

// The designed height is kept for the controls below the menu bar, so the
// hint line at the bottom is not cut off; more when the hint line grew.
void LetteredChoiceWindow::fixSize() {
  const int contentHeight = std::max(Twips(kContentHeight), hintLine_->geometry().bottom() + 1 + Twips(60));
  setFixedSize(Twips(kWindowWidth), menuBar()->sizeHint().height() + contentHeight);
  platform::CentreOnScreen(this);
}

void LetteredChoiceWindow::prepareForReading() {
  infoButton_->setEnabled(false);
  pictureButton_->hide();
  SetUpMediaControl(mediaControl_);
}

void LetteredChoiceWindow::showQuestionFrame(const QString& caption, const QString& text, const QString& infoUrl,
                                             const QString& mediaFile) {
  setWindowTitle(caption.arg(quizfile::CaptionNumber(currentPosition()), quizfile::CaptionNumber(questionCount())));
  questionLabel_->setText(text);
  infoButton_->setEnabled(!quizfile::TrimBlanks(infoUrl).isEmpty());
  prepareAttachment(mediaFile);
}

}  // namespace player
