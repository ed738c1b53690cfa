#include "player/essay_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>

#include "platform/design.h"
#include "platform/dialog_message_sink.h"
#include "platform/print_service.h"
#include "platform/svg_icon.h"
#include "player/attachments.h"
#include "player/essay_drafts.h"
#include "player/essay_print_layout.h"
#include "player/hint_line.h"
#include "player/question_window_menus.h"
#include "player/question_windows.h"
#include "quizfile/text_rules.h"

namespace player {

using platform::Twips;

namespace {

const QString kDesignCaption = QStringLiteral("Essay questions");
const QString kCloseQuestion =
    QStringLiteral("Did you print your answers or paste them to the clipboard? Click no for another chance.");
const QString kNextHint = QStringLiteral("Click here to move to the next question.");
const QString kInfoHint = QStringLiteral("Click here for more information on the question.");
const QString kAnswerHint =
    QStringLiteral("Enter your answer here and then click the Next button for the next question.");
const QString kLineEnd = QStringLiteral("\r\n");

QString KeptDraftQuestion(const QDateTime& saved) {
  const QLocale locale;
  return QStringLiteral("Your essay answers from ") + locale.toString(saved.date(), QLocale::ShortFormat) + u' ' +
         locale.toString(saved.time(), QLocale::ShortFormat) +
         QStringLiteral(" were kept. Do you want to continue with them?");
}

// Places a button at its designed place, wider when its caption would not fit.
void PlaceButton(QPushButton* button, int left, int top, int width, int height) {
  platform::PlaceAt(button, left, top, width, height);
  button->resize(std::max(button->width(), button->sizeHint().width()), button->height());
}

}  // namespace

EssayWindow::EssayWindow(PlayerServices& services) : services_(services) {
  setObjectName(QStringLiteral("frmEssay"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowIcon(platform::SvgIcon(kPlayerIcon));
  setWindowTitle(kDesignCaption);
  setCentralWidget(new QWidget(this));
  buildMenus();
  buildControls();
  fitToContents();
  move(Twips(2130), Twips(1935));
}

void EssayWindow::buildControls() {
  QWidget* area = centralWidget();

  lblQuestion_ = new QLabel(area);
  lblQuestion_->setObjectName(QStringLiteral("lblQuestion"));
  lblQuestion_->setFont(platform::DesignFont(9.75));
  // A question is shown as the teacher wrote it, never read as markup.
  lblQuestion_->setTextFormat(Qt::PlainText);
  lblQuestion_->setWordWrap(true);
  lblQuestion_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  platform::SetBackground(lblQuestion_, QColor(192, 255, 255));
  platform::SetSingleBorder(lblQuestion_);
  platform::PlaceAt(lblQuestion_, 120, 120, 7575, 1215);

  txtAnswer_ = new QPlainTextEdit(area);
  txtAnswer_->setObjectName(QStringLiteral("txtAnswer"));
  txtAnswer_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  platform::PlaceAt(txtAnswer_, 120, 1560, 7575, 1095);

  cmdNext_ = new QPushButton(QStringLiteral("&Next"), area);
  cmdNext_->setObjectName(QStringLiteral("cmdNext"));
  PlaceButton(cmdNext_, 1080, 2880, 1095, 375);
  connect(cmdNext_, &QPushButton::clicked, this, &EssayWindow::nextQuestion);

  hScroll1_ = new QScrollBar(Qt::Horizontal, area);
  hScroll1_->setObjectName(QStringLiteral("HScroll1"));
  hScroll1_->setRange(1, 1);
  hScroll1_->setSingleStep(1);  // the arrows
  hScroll1_->setPageStep(2);    // a click in the track
  platform::PlaceAt(hScroll1_, 3240, 2880, 1215, 375);

  cmdInfo_ = new QPushButton(QStringLiteral("&More information"), area);
  cmdInfo_->setObjectName(QStringLiteral("cmdInfo"));
  PlaceButton(cmdInfo_, 5760, 2880, 1455, 375);
  connect(cmdInfo_, &QPushButton::clicked, this, &EssayWindow::openMoreInformation);

  lblInfo_ = new QLabel(area);
  lblInfo_->setObjectName(QStringLiteral("LblInfo"));
  lblInfo_->setFont(platform::DesignFont(9.75, false, true));
  lblInfo_->setWordWrap(true);
  lblInfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  platform::SetTextColor(lblInfo_, QColor(0, 0, 255));
  platform::PlaceAt(lblInfo_, 120, 3480, 7575, 495);

  auto* hints = new HintLine(lblInfo_, area);
  hints->addHint(cmdNext_, kNextHint);
  hints->addHint(cmdInfo_, kInfoHint);
  hints->addHint(txtAnswer_, kAnswerHint);

  // Kept for the window's design; the clipboard text is assembled in a
  // QString instead, because a text box would turn its CR LF pairs into its
  // own line breaks.
  auto* txtHolder = new QPlainTextEdit(area);
  txtHolder->setObjectName(QStringLiteral("TxtHolder"));
  txtHolder->hide();

  setQuestionControlsEnabled(false);
}

void EssayWindow::buildMenus() {
  AddExitItem(*this);
  mnuPaste_ = menuBar()->addAction(QStringLiteral("&Paste to clipboard"), this, &EssayWindow::pasteToClipboard);
  mnuPaste_->setObjectName(QStringLiteral("mnuPaste"));
  mnuPrint_ = menuBar()->addAction(QStringLiteral("P&rint"), this, &EssayWindow::printAnswers);
  mnuPrint_->setObjectName(QStringLiteral("mnuPrint"));
  AddHelpMenu(*this, services_);
}

void EssayWindow::fitToContents() {
  // The designed outer size leaves the hint line no room below the menu bar,
  // so the window grows by what the hint line needs; the width stays.
  const int contentHeight = lblInfo_->geometry().bottom() + 1 + Twips(120);
  setFixedSize(Twips(7890), std::max(Twips(4170), menuBar()->sizeHint().height() + contentHeight));
}

void EssayWindow::setQuestionControlsEnabled(bool enabled) {
  txtAnswer_->setEnabled(enabled);
  cmdNext_->setEnabled(enabled);
  hScroll1_->setEnabled(enabled);
  mnuPaste_->setEnabled(enabled);
  mnuPrint_->setEnabled(enabled);
  if (!enabled) cmdInfo_->setEnabled(false);
}

void EssayWindow::load() {
  answers_.fill(QString());
  platform::DialogMessageSink sink(services_.dialogs, kPlayerTitle);
  const std::optional<quizfile::EssaySection> section = quizfile::ReadEssaySection(services_.context.quizPath, sink);
  if (!section) return;  // no question; the design caption stays
  section_ = *section;
  if (!hasQuestions()) {
    // Nothing to answer: the caption tells so, and no control reaches a slot.
    setWindowTitle(QStringLiteral("Essay Question 1 of ") + quizfile::CaptionNumber(section_.questionCount));
    return;
  }
  offerKeptDraft();
  hScroll1_->setRange(1, section_.questionCount);
  hScroll1_->setValue(1);
  currentQuestion_ = 1;
  setQuestionControlsEnabled(true);
  showCurrentQuestion();
  connect(hScroll1_, &QScrollBar::valueChanged, this, &EssayWindow::moveToQuestion);
  connect(txtAnswer_, &QPlainTextEdit::textChanged, this, &EssayWindow::keepTypedAnswer);
}

void EssayWindow::offerKeptDraft() {
  drafts_ = new EssayDrafts(services_.context.quizPath, EssayDrafts::DefaultFolder(), this);
  connect(drafts_, &EssayDrafts::writeFailed, this, &EssayWindow::showDraftFailure);
  const std::optional<EssayDraft> draft = drafts_->load();
  if (!draft) return;
  if (services_.dialogs.showMessage(KeptDraftQuestion(draft->saved), kPlayerTitle, platform::MessageButtons::YesNo,
                                    platform::MessageIcon::Question,
                                    platform::MessageAnswer::Yes) != platform::MessageAnswer::Yes) {
    drafts_->remove();
    return;
  }
  for (int i = 0; i < section_.questionCount && i < draft->answers.size(); ++i) answers_[i] = draft->answers[i];
}

void EssayWindow::keepTypedAnswer() {
  storeTypedAnswer();
  drafts_->keep(offeredAnswers());
}

void EssayWindow::showDraftFailure(const QString& reason) {
  auto* line = new QLabel(QStringLiteral("Your answers cannot be kept in a draft (") + reason +
                              QStringLiteral("). Print them or paste them to the clipboard before you close."),
                          this);
  line->setObjectName(QStringLiteral("lblDraftStatus"));
  line->setWordWrap(true);
  statusBar()->addWidget(line, 1);
  setFixedSize(width(), height() + statusBar()->sizeHint().height());
}

void EssayWindow::storeTypedAnswer() {
  if (hasQuestions()) answers_[currentQuestion_ - 1] = txtAnswer_->toPlainText();
}

void EssayWindow::moveToQuestion(int number) {
  storeTypedAnswer();
  currentQuestion_ = std::clamp(number, 1, section_.questionCount);
  showCurrentQuestion();
  txtAnswer_->setFocus();
}

void EssayWindow::showCurrentQuestion() {
  txtAnswer_->setPlainText(answers_[currentQuestion_ - 1]);
  txtAnswer_->moveCursor(QTextCursor::End);
  lblQuestion_->setText(section_.question(currentQuestion_));
  setWindowTitle(QStringLiteral("Essay Question ") + QString::number(currentQuestion_) + QStringLiteral(" of ") +
                 quizfile::CaptionNumber(section_.questionCount));
  cmdInfo_->setEnabled(!section_.infoTarget(currentQuestion_).isEmpty());
}

void EssayWindow::nextQuestion() {
  if (currentQuestion_ < section_.questionCount)
    hScroll1_->setValue(currentQuestion_ + 1);
  else
    services_.dialogs.beep();
  txtAnswer_->setFocus();
}

void EssayWindow::openMoreInformation() {
  if (hasQuestions()) OpenMoreInformation(services_, section_.infoTarget(currentQuestion_));
}

QStringList EssayWindow::offeredQuestions() const {
  QStringList texts;
  for (int i = 1; i <= section_.questionCount; ++i) texts.append(section_.question(i));
  return texts;
}

QStringList EssayWindow::offeredAnswers() const {
  QStringList texts;
  for (int i = 1; i <= section_.questionCount; ++i) texts.append(answers_[i - 1]);
  return texts;
}

void EssayWindow::pasteToClipboard() {
  storeTypedAnswer();
  const QStringList questions = offeredQuestions();
  const QStringList answers = offeredAnswers();
  QString buffer;
  for (qsizetype i = 0; i < questions.size(); ++i)
    buffer += questions[i] + kLineEnd + kLineEnd + answers[i] + kLineEnd + kLineEnd;
  QGuiApplication::clipboard()->setText(buffer);
}

void EssayWindow::printAnswers() {
  storeTypedAnswer();
  const QStringList lines = EssayPrintLines(services_.context.fileTitle, offeredQuestions(), offeredAnswers(), QDate::currentDate());
  const QString documentName = QStringLiteral("Essay answers");
  if (services_.printer) {
    services_.printer->printLines(lines, documentName);
  } else {
    platform::ModulePrintService printer(services_.dialogs, kPlayerTitle, QCoreApplication::applicationDirPath());
    printer.printLines(lines, documentName);
  }
}

void EssayWindow::closeEvent(QCloseEvent* event) {
  const platform::MessageAnswer answer =
      services_.dialogs.showMessage(kCloseQuestion, kPlayerTitle, platform::MessageButtons::YesNo,
                                    platform::MessageIcon::None, platform::MessageAnswer::No);
  if (answer != platform::MessageAnswer::Yes) {
    event->ignore();
    return;
  }
  if (drafts_) drafts_->flush();
  event->accept();
}

QWidget* CreateEssayWindow(PlayerServices& services) {
  auto* window = new EssayWindow(services);
  window->load();
  return window;
}

}  // namespace player
