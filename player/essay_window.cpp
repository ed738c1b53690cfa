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

#include "platform/on_screen.h"
#include "platform/design.h"
#include "platform/scrolling_label.h"
#include "platform/accessible_names.h"
#include "platform/dialog_message_sink.h"
#include "player/essay_drafts.h"
#include "player/essay_print_layout.h"
#include "player/question_windows.h"
#include "player/results_summary.h"
#include "quizfile/text_rules.h"

namespace player {

using platform::Twips;

namespace {

constexpr char kDesignCaption[] = QT_TRANSLATE_NOOP("player::EssayWindow", "Essay questions");
constexpr char kCloseQuestion[] = QT_TRANSLATE_NOOP(
    "player::EssayWindow", "Did you print your answers or paste them to the clipboard? Click no for another chance.");
constexpr char kNextHint[] = QT_TRANSLATE_NOOP("player::EssayWindow", "Click here to move to the next question.");
constexpr char kInfoHint[] =
    QT_TRANSLATE_NOOP("player::EssayWindow", "Click here for more information on the question.");
constexpr char kAnswerHint[] = QT_TRANSLATE_NOOP(
    "player::EssayWindow", "Enter your answer here and then click the Next button for the next question.");
// A question and its answer, each followed by an empty line.
const QString kClipboardEntry = QStringLiteral("%1\r\n\r\n%2\r\n\r\n");

constexpr char kQuestionCaption[] = QT_TRANSLATE_NOOP("player::EssayWindow", "Essay Question %1 of %2");
constexpr char kKeptDraftQuestion[] = QT_TRANSLATE_NOOP(
    "player::EssayWindow", "Your essay answers from %1 %2 were kept. Do you want to continue with them?");
constexpr char kDraftFailure[] = QT_TRANSLATE_NOOP(
    "player::EssayWindow",
    "Your answers cannot be kept in a draft (%1). Print them or paste them to the clipboard before you close.");

// An essay counts as answered while it holds more than blanks.
void RecordEssay(ResultsRecord& results, int number, const QString& question, const QString& text) {
  if (quizfile::TrimBlanks(text).isEmpty())
    results.forget(quizfile::SectionKind::Essay, number);
  else
    results.take({quizfile::SectionKind::Essay, number, question, text, QString(), std::nullopt});
}

QString KeptDraftQuestion(const QDateTime& saved) {
  const QLocale locale;
  return QCoreApplication::translate("player::EssayWindow", kKeptDraftQuestion)
      .arg(locale.toString(saved.date(), QLocale::ShortFormat), locale.toString(saved.time(), QLocale::ShortFormat));
}

// The window's designed controls, in twips.
constexpr platform::DesignedControl kQuestion{"lblQuestion", 120, 120, 7575, 1215};
constexpr platform::DesignedControl kAnswerBox{"txtAnswer", 120, 1560, 7575, 1095};
constexpr platform::DesignedControl kNextButton{"cmdNext", 1080, 2880, 1095, 375};
constexpr platform::DesignedControl kScrollBar{"HScroll1", 3240, 2880, 1215, 375};
constexpr platform::DesignedControl kInfoButton{"cmdInfo", 5760, 2880, 1455, 375};
constexpr platform::DesignedControl kHintLine{"LblInfo", 120, 3480, 7575, 495};

constexpr Qt::WindowFlags kFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

}  // namespace

EssayWindow::EssayWindow(PlayerServices& services) : QuestionWindow(services, "frmEssay", tr(kDesignCaption), kFlags) {
  setCentralWidget(new QWidget(this));
  // The design leaves the window to the desktop's colour, but its blue hint
  // line needs a light ground: the grey of the other question windows.
  platform::SetColours(centralWidget(), platform::kWindowGrey);
  buildMenus();
  buildControls();
  fitToContents();
  move(Twips(2130), Twips(1935));
}

void EssayWindow::buildControls() {
  QWidget* area = centralWidget();

  // A question is shown as the teacher wrote it, never read as markup.
  questionLabel_ = platform::ScrollingTextLabel(area, kQuestion);
  questionLabel_->setFont(platform::DesignFont(9.75));
  platform::SetColours(questionLabel_, platform::kQuestionCyan);
  platform::SetSingleBorder(questionLabel_);
  platform::NameByText(questionLabel_, tr("Question"));

  answerBox_ = new QPlainTextEdit(area);
  answerBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  answerBox_->setAccessibleName(tr("Your answer"));
  // Tab leaves the answer for the buttons and the scroll bar, as in the other
  // windows; without it the keyboard could not get out of the box.
  answerBox_->setTabChangesFocus(true);
  platform::SetColours(answerBox_, platform::kWhite);  // not the grey of the window behind it
  platform::Place(answerBox_, kAnswerBox);

  //: A button of a fixed designed width: keep the text about as short as the English.
  nextButton_ = platform::Button(area, kNextButton, tr("&Next"));
  platform::GrowToFit(nextButton_, Qt::Horizontal);
  connect(nextButton_, &QPushButton::clicked, this, &EssayWindow::nextQuestion);

  addQuestionScrollBar(area, kScrollBar, 2);  // the arrows step one, a click in the track two

  //: A button of a fixed designed width: keep the text about as short as the English.
  infoButton_ = platform::Button(area, kInfoButton, tr("&More information"));
  platform::GrowToFit(infoButton_, Qt::Horizontal);
  // Grown, it keeps the designed margin to the window's right edge.
  const int rightLimit = Twips(7890 - 120);
  if (infoButton_->geometry().right() >= rightLimit)
    infoButton_->move(rightLimit - infoButton_->width(), infoButton_->y());
  connect(infoButton_, &QPushButton::clicked, this, &EssayWindow::openMoreInformation);

  hintLine_ = platform::Label(area, kHintLine, Qt::AlignLeft | Qt::AlignTop);
  hintLine_->setFont(platform::DesignFont(9.75, false, true));
  hintLine_->setWordWrap(true);
  platform::SetTextColor(hintLine_, platform::kHintBlue);

  setUpHintLine(hintLine_, area);
  addHint(nextButton_, tr(kNextHint));
  addHint(infoButton_, tr(kInfoHint));
  addHint(answerBox_, tr(kAnswerHint));

  // Kept for the window's design; the clipboard text is assembled in a
  // QString instead, because a text box would turn its CR LF pairs into its
  // own line breaks.
  auto* txtHolder = new QPlainTextEdit(area);
  txtHolder->setObjectName(QStringLiteral("TxtHolder"));
  txtHolder->hide();

  setQuestionControlsEnabled(false);
}

void EssayWindow::buildMenus() {
  buildMenuBar([this] {
    pasteItem_ = menuBar()->addAction(QCoreApplication::translate("player::QuestionWindowMenus", "&Paste to clipboard",
                                                                  "quizplay question window menu bar"),
                                      this, &EssayWindow::pasteToClipboard);
    pasteItem_->setObjectName(QStringLiteral("mnuPaste"));
    printItem_ = menuBar()->addAction(
        QCoreApplication::translate("player::QuestionWindowMenus", "P&rint", "quizplay question window menu bar"), this,
        &EssayWindow::printAnswers);
    printItem_->setObjectName(QStringLiteral("mnuPrint"));
    //: Shows what a good answer to the current question holds; offered after printing or copying.
    explanationItem_ = menuBar()->addAction(
        QCoreApplication::translate("player::QuestionWindowMenus", "&Explanation", "quizplay question window menu bar"),
        this, [this] { showExplanation(feedback().explanation(currentQuestion())); });
    explanationItem_->setObjectName(QStringLiteral("mnuExplanation"));
    explanationItem_->setVisible(false);
    explanationItem_->setEnabled(false);
  });
}

void EssayWindow::fitToContents() {
  // The designed outer size leaves the hint line no room below the menu bar,
  // so the window grows by what the hint line needs; the width stays.
  const int contentHeight = hintLine_->geometry().bottom() + 1 + Twips(120);
  setFixedSize(Twips(7890), std::max(Twips(4170), menuBar()->sizeHint().height() + contentHeight));
}

void EssayWindow::setQuestionControlsEnabled(bool enabled) {
  answerBox_->setEnabled(enabled);
  nextButton_->setEnabled(enabled);
  questionScrollBar()->setEnabled(enabled);
  pasteItem_->setEnabled(enabled);
  printItem_->setEnabled(enabled);
  if (!enabled) infoButton_->setEnabled(false);
}

void EssayWindow::load() {
  answers_.fill(QString());
  platform::DialogMessageSink sink(services().dialogs, kPlayerTitle);
  const quizfile::SectionRead<quizfile::EssaySection> read = quizfile::ReadEssaySection(quizPath(), sink);
  if (read.outcome != quizfile::ReadOutcome::Read) return;  // no question; the design caption stays
  section_ = read.section;
  if (!hasQuestions()) {
    // Nothing to answer: the caption tells so, and no control reaches a slot.
    setWindowTitle(tr(kQuestionCaption).arg(QStringLiteral("1"), quizfile::CaptionNumber(section_.questionCount)));
    return;
  }
  offerKeptDraft();
  readFeedback(quizfile::SectionKind::Essay);
  reserveExplanation(centralWidget());
  explanationItem_->setVisible(hasExplanationPanel());
  setQuestionControlsEnabled(true);
  startQuestions(quizfile::SectionKind::Essay, section_.questionCount, answerBox_);
  showCurrentQuestion();
  connect(questionScrollBar(), &QScrollBar::valueChanged, this, &EssayWindow::moveToQuestion);
  connect(answerBox_, &QPlainTextEdit::textChanged, this, &EssayWindow::keepTypedAnswer);
}

void EssayWindow::offerKeptDraft() {
  drafts_ = new EssayDrafts(quizPath(), EssayDrafts::DefaultFolder(), this);
  connect(drafts_, &EssayDrafts::writeFailed, this, &EssayWindow::showDraftFailure);
  const std::optional<EssayDraft> draft = drafts_->load();
  if (!draft) return;
  if (services().dialogs.showMessage(KeptDraftQuestion(draft->saved), kPlayerTitle, platform::MessageButtons::YesNo,
                                     platform::MessageIcon::Question,
                                     platform::MessageAnswer::Yes) != platform::MessageAnswer::Yes) {
    drafts_->remove();
    return;
  }
  for (int i = 0; i < section_.questionCount && i < draft->answers.size(); ++i) {
    answers_[i] = draft->answers[i];
    RecordEssay(services().context.results, i + 1, section_.question(i + 1), answers_[i]);
  }
}

void EssayWindow::keepTypedAnswer() {
  storeTypedAnswer();
  drafts_->keep(offeredAnswers());
}

void EssayWindow::showDraftFailure(const QString& reason) {
  auto* line = new QLabel(tr(kDraftFailure).arg(reason), this);
  line->setObjectName(QStringLiteral("lblDraftStatus"));
  line->setWordWrap(true);
  statusBar()->addWidget(line, 1);
  setFixedSize(width(), height() + statusBar()->sizeHint().height());
  // Grown while shown, it may reach past the screen's foot.
  if (isVisible()) platform::KeepOnScreen(this);
}

void EssayWindow::storeTypedAnswer() {
  if (!hasQuestions()) return;
  answers_[currentQuestion() - 1] = answerBox_->toPlainText();
  RecordEssay(services().context.results, currentQuestion(), section_.question(currentQuestion()),
              answers_[currentQuestion() - 1]);
}

void EssayWindow::moveToQuestion(int position) {
  storeTypedAnswer();
  setCurrentPosition(std::clamp(position, 1, section_.questionCount));
  showCurrentQuestion();
  answerBox_->setFocus();
}

void EssayWindow::showCurrentQuestion() {
  hideExplanation();
  answerBox_->setPlainText(answers_[currentQuestion() - 1]);
  answerBox_->moveCursor(QTextCursor::End);
  questionLabel_->setText(section_.question(currentQuestion()));
  answerBox_->setAccessibleDescription(section_.question(currentQuestion()));
  setWindowTitle(
      tr(kQuestionCaption).arg(QString::number(currentPosition()), quizfile::CaptionNumber(section_.questionCount)));
  infoButton_->setEnabled(!section_.infoTarget(currentQuestion()).isEmpty());
}

void EssayWindow::nextQuestion() {
  if (currentPosition() < section_.questionCount)
    questionScrollBar()->setValue(currentPosition() + 1);
  else
    services().dialogs.beep();
  answerBox_->setFocus();
}

void EssayWindow::openMoreInformation() {
  if (hasQuestions()) OpenMoreInformation(services(), section_.infoTarget(currentQuestion()));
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
  for (qsizetype i = 0; i < questions.size(); ++i) buffer += kClipboardEntry.arg(questions[i], answers[i]);
  QGuiApplication::clipboard()->setText(buffer);
  explanationItem_->setEnabled(true);
}

void EssayWindow::printAnswers() {
  storeTypedAnswer();
  // The name is offered: without one the page keeps its line to write it on.
  const QString student = AskStudentName(services()).value_or(QString());
  const QStringList lines = EssayPrintLines(services().context.fileTitle, offeredQuestions(), offeredAnswers(),
                                            QDate::currentDate(), QLocale::system(), student);
  services().printer.printLines(lines, tr("Essay answers"));
  explanationItem_->setEnabled(true);
}

void EssayWindow::closeEvent(QCloseEvent* event) {
  const platform::MessageAnswer answer =
      services().dialogs.showMessage(tr(kCloseQuestion), kPlayerTitle, platform::MessageButtons::YesNo,
                                     platform::MessageIcon::None, platform::MessageAnswer::No);
  if (answer != platform::MessageAnswer::Yes) {
    event->ignore();
    return;
  }
  if (drafts_) drafts_->flush();
  QuestionWindow::closeEvent(event);
}

QWidget* CreateEssayWindow(PlayerServices& services) {
  auto* window = new EssayWindow(services);
  window->load();
  return window;
}

}  // namespace player
