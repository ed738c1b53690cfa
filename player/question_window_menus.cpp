#include "player/question_window_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "player/question_windows.h"

namespace player {

namespace {

// The section of the help file that tells about the window: a question
// window's is in its kind's entry.
QString HelpTopicOf(const QWidget& window) {
  if (window.objectName() == QLatin1String("frmMainQuiz")) return QStringLiteral("main");
  const QuestionWindowKind* kind = WindowKindNamed(window.objectName());
  return kind ? QLatin1String(kind->helpTopic) : QString();
}

// F1 belongs to the window, not to the menu, so that it works wherever the
// focus is in that window and leaves Contents at the start of the file.
void AddHelpKey(QMainWindow& window, PlayerServices& services) {
  auto* key = new QAction(&window);
  key->setObjectName(QStringLiteral("helpKey"));
  key->setShortcut(QKeySequence::HelpContents);
  QObject::connect(key, &QAction::triggered, &window,
                   [&window, &services] { services.help.showTopic(services.helpFile, HelpTopicOf(window), &window); });
  window.addAction(key);
}

}  // namespace

void AddExitItem(QMainWindow& window) {
  QAction* exit = window.menuBar()->addAction(
      QCoreApplication::translate("player::QuestionWindowMenus", "E&xit", "quizplay question window menu bar"), &window,
      &QWidget::close);
  exit->setObjectName(QStringLiteral("mnuExit"));
}

QMenu* AddHelpMenu(QMainWindow& window, PlayerServices& services, const QString& title) {
  QMenu* help = window.menuBar()->addMenu(title);
  help->setObjectName(QStringLiteral("mnuHelp"));
  QAction* contents =
      help->addAction(QCoreApplication::translate("player::QuestionWindowMenus", "&Contents", "quizplay Help menu"),
                      &window, [&window, &services] { ShowHelpContents(services, &window); });
  contents->setObjectName(QStringLiteral("mnuContents"));
  AddHelpKey(window, services);
  return help;
}

}  // namespace player
