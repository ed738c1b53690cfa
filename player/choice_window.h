#pragma once
// frmChoice: the student answers the choice questions one at a time, by one
// choice where one answer is right and by a set where several are.

#include <QString>
#include <QStringList>
#include <array>

#include "player/choice_shuffle.h"
#include "player/lettered_choice_window.h"
#include "quizfile/choice.h"

class QAbstractButton;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace player {

class ChoiceWindow : public LetteredChoiceWindow {
  Q_OBJECT
 public:
  // The window's load: reads the section and shows question 1 when it was read.
  explicit ChoiceWindow(PlayerServices& services);

  int questionCount() const override { return section_.questionCount; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Section = quizfile::ChoiceSection;
  static constexpr int kAnswers = quizfile::kMaxChoiceAnswers;

  void buildAnswerList(QWidget* background);
  void load();
  bool acceptsChoice() const override { return reaches(currentQuestion()); }
  bool reaches(int number) const override {
    return number >= 1 && number <= section_.questionCount && Section::isSlot(number);
  }
  // Right only when the chosen set is the key: "ac" for a and c.
  bool isRight(int number, const QString& choice) const override { return choice == section_.slot(number).key; }
  QString infoTarget(int number) const override { return section_.slot(number).infoUrl; }
  QString rightChoice(int number) const override { return section_.slot(number).key; }
  // A set of letters as the student reads it: "ac" is "a, c".
  QString choiceName(const QString& choice) const override {
    QStringList letters;
    for (const QChar letter : choice) letters << QString(letter);
    return letters.join(QStringLiteral(", "));
  }
  void showQuestion() override;
  void highlightChoice() override;
  quizfile::AnswerRecord answerRecord(int number) const override;

  const quizfile::ChoiceQuestion& question() const { return section_.slot(currentQuestion()); }
  // The answer buttons the current question uses: radio buttons for one
  // right answer, check boxes for several.
  QAbstractButton* answerButton(int index) const;
  int answerCount() const;
  void pressAnswer(int index);
  // The letters of the ticked check boxes, in order.
  QString tickedSet() const;
  void moveFocus(int step);

  Section section_;  // as shown
  Section asRead_;   // as the file letters it, for the results
  FileLetters fileLetters_;

  QScrollArea* answerList_ = nullptr;
  std::array<QRadioButton*, kAnswers> radioButtons_{};
  std::array<QCheckBox*, kAnswers> checkBoxes_{};
  QPushButton* nextButton_ = nullptr;
};

}  // namespace player
