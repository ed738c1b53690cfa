#pragma once
// frmFillBlank: one sentence at a time; the student types the missing words
// and checks them. Nothing is scored or kept.

#include "player/question_window.h"
#include "quizfile/fill_in_blank.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace player {

class FillInBlankWindow : public QuestionWindow {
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
  void showQuestion();
  void checkAnswer();
  void showRightAnswer(const QString& answer);
  void goToNextQuestion();
  void clearAnswer();
  void scrollTo(int position);

  quizfile::FillInBlankSection section_;

  QWidget* background_ = nullptr;
  platform::ScrollingLabel* sentenceLabel_ = nullptr;
  QLineEdit* answerBox_ = nullptr;
  QPushButton* checkButton_ = nullptr;
  QLabel* verdictLabel_ = nullptr;
  QPushButton* nextButton_ = nullptr;
  platform::ScrollingLabel* correctAnswerLabel_ = nullptr;
  QLabel* hintLine_ = nullptr;
};

}  // namespace player
