#include "player/question_window_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <utility>

namespace player {

namespace {

// The section of the help file that tells about each window, by the window's
// designed name.
QString HelpTopicOf(const QWidget& window) {
  static constexpr std::pair<const char*, const char*> kTopics[] = {
      {"frmMainQuiz", "main"},  {"frmMchoice", "mchoice"}, {"frmTrueFalse", "truefalse"}, {"frmMatching", "matching"},
      {"frmFillBlank", "fill"}, {"frmEssay", "essay"},     {"frmChoice", "choice"},
  };
  for (const auto& [name, topic] : kTopics)
    if (window.objectName() == QLatin1String(name)) return QLatin1String(topic);
  return QString();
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
