#include "player/question_window_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace player {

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
  return help;
}

}  // namespace player
