#pragma once
// frmMainQuiz: the player's start-up window, which chooses the quiz and opens
// the question windows.

#include <QMainWindow>
#include <QPointer>
#include <QSvgRenderer>
#include <array>

#include "player/player_services.h"
#include "player/time_limit.h"
#include "quizfile/section_kind.h"

class QLabel;
class QPushButton;

namespace player {

class MainQuizWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainQuizWindow(PlayerServices& services);

  // The window's load: asks for a quiz at once, or opens `quizPath` when the
  // command line named one.
  void startUp(const QString& quizPath = QString());

  QPushButton* sectionButton(quizfile::SectionKind kind) const;
  QWidget* openQuestionWindow(quizfile::SectionKind kind) const;
  TimeLimit& timeLimit() const { return *timeLimit_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void buildButtons();
  void buildMenus();
  void buildTimeLimit();
  void openQuiz();
  void openChosenQuiz(const QString& path);
  void setAllButtonsEnabled(bool enabled);
  void focusFirstKind();
  void showQuestionWindow(quizfile::SectionKind kind);
  void showAbout();
  void startAgain();

  PlayerServices& services_;
  QSvgRenderer background_{QStringLiteral(":/pictures/main_background.svg")};
  std::array<QPushButton*, quizfile::kKindCount> buttons_{};
  std::array<QPointer<QWidget>, quizfile::kKindCount> questionWindows_{};
  TimeLimit* timeLimit_ = nullptr;
};

// frmAbout.
void ShowAboutBox(QWidget* parent);

}  // namespace player
