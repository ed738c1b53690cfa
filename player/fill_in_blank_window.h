#pragma once
// frmFillBlank: one sentence at a time; the student types the missing words
// and checks them. Nothing is scored or kept.

#include <QMainWindow>

#include "player/player_services.h"
#include "quizfile/fill_in_blank.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace player {

class FillInBlankWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Reads the section at once; the window is ready to show when this returns.
  explicit FillInBlankWindow(PlayerServices& services);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildControls();
  void setUpHints();
  void load();
  void showFillInBlankQuestion();
  void checkAnswer();
  void goToNextQuestion();
  void scrollTo(int position);

  PlayerServices& services_;
  quizfile::FillInBlankSection section_;
  // False after a failed read: then there is no sentence and no slot to use.
  bool hasSection_ = false;
  int currentQuestion_ = 1;

  QWidget* background_ = nullptr;
  QLabel* label1_ = nullptr;
  QLineEdit* txtAnswer_ = nullptr;
  QPushButton* cmdCheck_ = nullptr;
  QLabel* lblCheck_ = nullptr;
  QScrollBar* hScroll1_ = nullptr;
  QPushButton* cmdNext_ = nullptr;
  QLabel* lblCorrect_ = nullptr;
  QLabel* lblInfo_ = nullptr;
};

}  // namespace player
