#include "player/main_window.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

#include "platform/design.h"
#include "platform/focus_ring.h"
#include "platform/on_screen.h"
#include "platform/program_data.h"
#include "platform/svg_icon.h"
#include "player/essay_drafts.h"
#include "player/question_window_menus.h"
#include "player/results_summary.h"
#include "player/question_windows.h"
#include "quizfile/text_rules.h"

namespace player {

using platform::Twips;
using quizfile::SectionKind;

namespace {

// The dialog starts among the samples when the data folder holds them.
platform::FileDialogRequest QuizOpenRequest(const QString& programFolder) {
  const QString samples = QDir(programFolder).filePath(QLatin1String(platform::kSamplesFolderName));
  return {QCoreApplication::translate("player::MainQuizWindow", "Quiz file opener"),
          //: Keep "|*.thq": the part after "|" is the file pattern.
          QCoreApplication::translate("player::MainQuizWindow", "Brightquill Quiz files|*.thq"),
          QFileInfo(samples).isDir() ? samples : programFolder, QStringLiteral("thq"), QString()};
}

}  // namespace

void ShowHelpContents(PlayerServices& services, QWidget* owner) {
  services.help.showContents(services.helpFile, owner);
}

MainQuizWindow::MainQuizWindow(PlayerServices& services) : services_(services) {
  setObjectName(QStringLiteral("frmMainQuiz"));
  setWindowTitle(kPlayerTitle);
  setWindowIcon(platform::SvgIcon(kPlayerIcon));
  setCentralWidget(new QWidget(this));
  new platform::FocusRing(this);
  buildMenus();
  buildButtons();
  buildTimeLimit();
  // The designed size is the outer size; the menu bar takes its share of it.
  setFixedSize(Twips(5985), Twips(4725));
  move(Twips(2565), Twips(2505));
}

void MainQuizWindow::buildButtons() {
  // Made from the top down, so that Tab goes down the buttons as they stand.
  std::array kinds = QuestionWindowKinds();
  std::ranges::sort(kinds, {}, &QuestionWindowKind::buttonTop);
  for (const QuestionWindowKind& windowKind : kinds) {
    auto* button = new QPushButton(ButtonCaption(windowKind), centralWidget());
    button->setObjectName(QLatin1String(windowKind.buttonName));
    button->setFont(platform::DesignFont(9.75, true));
    platform::PlaceAt(button, 3240, windowKind.buttonTop, 2535, 375);
    button->setMinimumHeight(Twips(375));
    const SectionKind kind = windowKind.kind;
    connect(button, &QPushButton::clicked, this, [this, kind] { showQuestionWindow(kind); });
    buttons_[quizfile::KindIndex(kind)] = button;
  }
}

void MainQuizWindow::buildTimeLimit() {
  auto* label = new QLabel(centralWidget());
  label->setObjectName(QStringLiteral("lblTimeLeft"));
  label->setAutoFillBackground(true);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(platform::DesignFont(9.75, true));
  platform::PlaceAt(label, 3240, 3600, 2535, 330);
  QuizClock* clock = services_.clock ? services_.clock : new SystemClock(this);
  const QString folder = services_.attemptFolder.isEmpty() ? EssayDrafts::DefaultFolder() : services_.attemptFolder;
  timeLimit_ = new TimeLimit(services_, *clock, services_.extraTime, label, this, folder);
}

void MainQuizWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File", "quizplay main window menu bar"));
  file->setObjectName(QStringLiteral("mnuFile"));
  QAction* open = file->addAction(tr("&Open", "quizplay File menu"), this, &MainQuizWindow::openQuiz);
  open->setObjectName(QStringLiteral("mnuOpen"));
  QAction* results =
      file->addAction(tr("&Results…", "quizplay File menu"), this, [this] { ShowResultsSummary(services_, this); });
  results->setObjectName(QStringLiteral("mnuResults"));
  QAction* again = file->addAction(tr("&Start again", "quizplay File menu"), this, &MainQuizWindow::startAgain);
  again->setObjectName(QStringLiteral("mnuStartAgain"));
  QAction* exit = file->addAction(tr("E&xit", "quizplay File menu"), this, &QWidget::close);
  exit->setObjectName(QStringLiteral("mnuExit"));

  QMenu* help = AddHelpMenu(*this, services_, tr("&Help", "quizplay main window menu bar"));
  QAction* about = help->addAction(tr("About ...", "quizplay Help menu"), this, &MainQuizWindow::showAbout);
  about->setObjectName(QStringLiteral("mnuAbout"));
}

void MainQuizWindow::startUp(const QString& quizPath) {
  setAllButtonsEnabled(false);
  services_.helpFile = platform::HelpFilePath(services_.programFolder, QStringLiteral("quizplay.hlp"));
  if (quizPath.isEmpty())
    openQuiz();
  else
    openChosenQuiz(quizPath);
}

void MainQuizWindow::openQuiz() {
  const std::optional<QString> chosen = services_.dialogs.openFile(QuizOpenRequest(services_.programFolder));
  if (chosen) openChosenQuiz(*chosen);
}

// Only the kinds of the newly chosen quiz are offered, also when its scan fails.
void MainQuizWindow::openChosenQuiz(const QString& path) {
  QuizContext& context = services_.context;
  const QuizPathParts parts = SplitQuizPath(path);
  context.quizFolder = parts.folder;
  context.fileTitle = parts.title;
  setWindowTitle(tr("Brightquill - %1").arg(context.fileTitle));
  context.quizPath = path;
  setAllButtonsEnabled(false);

  const quizfile::ScanResult scan = quizfile::ScanQuizSections(context.quizPath);
  if (scan.error) {
    // The number for those who know it, the reason (as --dump gives it) for everyone.
    const QString number = tr("Error number %1 in form load").arg(quizfile::MessageNumber(scan.error->number));
    services_.dialogs.showMessage(QStringLiteral("%1\n%2.").arg(number, scan.error->reason), kPlayerTitle);
    context.results = ResultsRecord();  // nothing of the quiz before counts for this one
    return;
  }
  // A timed quiz opens only once the student has agreed to start the clock.
  if (!timeLimit_->openQuiz(context.quizPath)) return;
  context.attemptSeed = timeLimit_->seed();
  context.shuffleChoices = timeLimit_->shufflesChoices();
  context.shuffleQuestions = timeLimit_->shufflesQuestions();
  // A kept attempt began when it was first opened, before any restart.
  const QDateTime kept = timeLimit_->attemptStarted();
  context.results.startAttempt(path, kept.isValid() ? kept : QDateTime::currentDateTime(), timeLimit_->inForce());
  for (SectionKind kind : scan.kinds) buttons_[quizfile::KindIndex(kind)]->setEnabled(true);
  focusFirstKind();
}

void MainQuizWindow::startAgain() {
  if (services_.context.quizPath.isEmpty() || !timeLimit_->startAgain()) return;
  for (QPointer<QWidget>& window : questionWindows_)
    if (window) {
      window->close();
      window = nullptr;  // a new attempt opens new windows
    }
  openChosenQuiz(services_.context.quizPath);
}

// While the open dialog was up every button was off, so none kept the focus
// (the window remembers a disabled one, which shows no frame): the first kind
// of the new quiz takes it, ready for Space.
void MainQuizWindow::focusFirstKind() {
  QPushButton* first = nullptr;
  for (QPushButton* button : buttons_)
    if (button->isEnabled() && (!first || button->y() < first->y())) first = button;
  if (first) first->setFocus(Qt::OtherFocusReason);
}

void MainQuizWindow::setAllButtonsEnabled(bool enabled) {
  for (QPushButton* button : buttons_) button->setEnabled(enabled);
}

void MainQuizWindow::showQuestionWindow(SectionKind kind) {
  QPointer<QWidget>& window = questionWindows_[quizfile::KindIndex(kind)];
  if (!window) {
    window = CreateQuestionWindow(kind, services_);
    if (auto* questions = qobject_cast<QMainWindow*>(window.data())) timeLimit_->attach(questions);
  }
  platform::KeepOnScreen(window);
  window->show();
  window->raise();
  window->activateWindow();
}

QPushButton* MainQuizWindow::sectionButton(SectionKind kind) const { return buttons_[quizfile::KindIndex(kind)]; }

QWidget* MainQuizWindow::openQuestionWindow(SectionKind kind) const {
  return questionWindows_[quizfile::KindIndex(kind)].data();
}

void MainQuizWindow::showAbout() { ShowAboutBox(this); }

void MainQuizWindow::closeEvent(QCloseEvent* event) {
  services_.help.quit(services_.helpFile);
  event->accept();
}

void MainQuizWindow::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  QPainter painter(this);
  const QRect area = centralWidget()->geometry();
  background_.render(&painter, QRectF(area.left(), area.top(), Twips(3000), area.height()));
}

}  // namespace player
