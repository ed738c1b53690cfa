#pragma once
// frmTrueFalse: one statement at a time, answered with the large True or False
// label; "&Show score" once every statement has an answer.

#include <QMainWindow>
#include <array>

#include "player/attachments.h"
#include "player/player_services.h"
#include "quizfile/true_false.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace player {

class TrueFalseWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Reads the section from the quiz and shows statement 1.
  explicit TrueFalseWindow(PlayerServices& services);
  ~TrueFalseWindow() override;

  // Every statement 1 to questionCount has a choice; true for a count of 0.
  bool allAnswered() const;
  // Statements whose choice differs from the file's answer; an empty answer
  // never matches.
  int countWrong() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void load();
  void showQuestion();
  void highlightChoice();
  void choose(const QString& answer);
  void showScore();
  void scrollTo(int value);
  void closeMedia();

  PlayerServices& services_;
  quizfile::TrueFalseSection section_;
  bool sectionRead_ = false;
  int currentQuestion_ = 0;  // 0 while no statement is shown
  // Slots 1 to 30 at index 0 to 29: empty, "true" or "false".
  std::array<QString, quizfile::TrueFalseSection::kMaxQuestions> chosenAnswers_{};
  bool mediaClosed_ = false;

  QPushButton* cmdScore_ = nullptr;
  QLabel* lblScore_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* lblAnswer1_ = nullptr;
  QLabel* lblAnswer2_ = nullptr;
  QPushButton* cmdInfo_ = nullptr;
  QScrollBar* hScroll1_ = nullptr;
  QPushButton* cmdPicture_ = nullptr;
  platform::MediaControl* mmControl1_ = nullptr;
  QLabel* lblInfo_ = nullptr;
};

}  // namespace player
