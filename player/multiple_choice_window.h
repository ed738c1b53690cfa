#pragma once
// frmMchoice: the student answers the multiple-choice questions one at a time.

#include <QMainWindow>
#include <QString>
#include <array>

#include "player/attachments.h"
#include "player/player_services.h"
#include "quizfile/multiple_choice.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace player {

class MultipleChoiceWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The window's load: reads the section and shows question 1 when it was read.
  explicit MultipleChoiceWindow(PlayerServices& services);

  int questionCount() const { return section_.questionCount; }
  // 0 while no question is shown.
  int currentQuestion() const { return currentQuestion_; }

  bool AllAnswered() const;
  int CountWrong() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  using Section = quizfile::MultipleChoiceSection;

  void buildControls();
  void load();
  void ShowMultipleChoiceQuestion();
  void choose(int choiceIndex);
  void highlight(int choiceIndex);  // -1: all three white
  void showScore();
  void scrollTo(int value);
  bool offers(int number) const { return number >= 1 && number <= section_.questionCount && Section::isSlot(number); }
  AttachmentControls attachmentControls() const;

  PlayerServices& services_;
  Section section_;
  std::array<QString, Section::kMaxQuestions> chosenLetters_{};  // slot N at index N - 1
  int currentQuestion_ = 0;

  QLabel* label1_ = nullptr;
  std::array<QLabel*, 3> choiceLabels_{};
  QPushButton* cmdInfo_ = nullptr;
  QScrollBar* hScroll1_ = nullptr;
  QPushButton* cmdPicture_ = nullptr;
  platform::MediaControl* mmControl1_ = nullptr;
  QLabel* lblInfo_ = nullptr;
  QLabel* lblScore_ = nullptr;
  QPushButton* cmdScore_ = nullptr;
};

}  // namespace player
