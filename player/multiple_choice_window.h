#pragma once
// frmMchoice: the student answers the multiple-choice questions one at a time.

#include <QString>
#include <array>

#include "player/choice_shuffle.h"
#include "player/lettered_choice_window.h"
#include "quizfile/multiple_choice.h"

namespace player {

class MultipleChoiceWindow : public LetteredChoiceWindow {
  Q_OBJECT
 public:
  // The window's load: reads the section and shows question 1 when it was read.
  explicit MultipleChoiceWindow(PlayerServices& services);

  int questionCount() const override { return section_.questionCount; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Section = quizfile::MultipleChoiceSection;

  void buildChoices(QWidget* background);
  void load();
  bool acceptsChoice() const override { return reaches(currentQuestion()); }
  bool reaches(int number) const override {
    return number >= 1 && number <= section_.questionCount && Section::isSlot(number);
  }
  bool isRight(int number, const QString& choice) const override { return choice == section_.slot(number).rightLetter; }
  QString infoTarget(int number) const override { return section_.slot(number).infoUrl; }
  QString rightChoice(int number) const override { return section_.slot(number).rightLetter; }
  QString choiceName(const QString& choice) const override { return choice; }
  quizfile::AnswerRecord answerRecord(int number) const override;
  void showQuestion() override;
  void highlightChoice() override;

  Section section_;  // as shown
  Section asRead_;   // as the file letters it, for the results
  FileLetters fileLetters_;

  std::array<ChoiceLabel*, 3> choiceLabels_{};
};

}  // namespace player
