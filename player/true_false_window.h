#pragma once
// frmTrueFalse: one statement at a time, answered with the large True or False
// label; "&Show score" once every statement has an answer.

#include "player/question_window.h"
#include "quizfile/true_false.h"

class QLabel;
class QPushButton;

namespace player {

class TrueFalseWindow : public ChoiceQuestionWindow {
  Q_OBJECT
 public:
  // Reads the section from the quiz and shows statement 1.
  explicit TrueFalseWindow(PlayerServices& services);

  int questionCount() const override { return section_.questionCount; }

 private:
  void buildControls();
  void load();
  bool acceptsChoice() const override { return sectionRead(); }
  bool reaches(int number) const override { return sectionRead() && quizfile::TrueFalseSection::isSlot(number); }
  // An empty answer in the file never matches.
  bool isRight(int number, const QString& choice) const override;
  QString infoTarget(int number) const override { return section_.slot(number).infoUrl; }
  QString rightChoice(int number) const override { return section_.slot(number).answer; }
  QString choiceName(const QString& choice) const override;
  quizfile::AnswerRecord answerRecord(int number) const override;
  void showQuestion() override;
  void highlightChoice() override;

  quizfile::TrueFalseSection section_;

  platform::ScrollingLabel* statementLabel_ = nullptr;
  ChoiceLabel* trueLabel_ = nullptr;
  ChoiceLabel* falseLabel_ = nullptr;
  QPushButton* infoButton_ = nullptr;
  QPushButton* pictureButton_ = nullptr;
  platform::MediaControl* mediaControl_ = nullptr;
  QLabel* hintLine_ = nullptr;
};

}  // namespace player
