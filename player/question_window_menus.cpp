#include "player/question_window_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace player {

void AddExitItem(QMainWindow& window) {
  QAction* exit = window.menuBar()->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
  exit->setObjectName(QStringLiteral("mnuExit"));
}

QMenu* AddHelpMenu(QMainWindow& window, PlayerServices& services) {
  QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  QAction* contents = help->addAction(QStringLiteral("&Contents"), &window,
                                      [&window, &services] { ShowHelpContents(services, &window); });
  contents->setObjectName(QStringLiteral("mnuContents"));
  return help;
}

}  // namespace player
