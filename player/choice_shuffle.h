#pragma once
// The orders drawn when the quiz shuffles: a question's choices, shown in a
// drawn order and relettered a., b., c. as shown with the right answer
// following its text, and a kind's questions themselves. Each is drawn once
// per attempt from its seed, so that reopening the quiz shows the same order.

#include <QString>
#include <QtGlobal>
#include <vector>

#include "quizfile/choice.h"
#include "quizfile/multiple_choice.h"
#include "quizfile/section_kind.h"

namespace player {

// A uniform draw of the positions 0 to count - 1 for question `number` of an
// attempt with `seed`: the same seed and number give the same order.
std::vector<int> DrawOrder(int count, quint64 seed, int number);

// The draws of the other kinds, each from a stream of its own: `number` is
// the question whose answers are drawn, or one of these.
inline constexpr int kQuestionsDraw = 0;    // the order of the kind's questions (matching: its terms)
inline constexpr int kDefinitionsDraw = 1;  // the order of matching's definitions
std::vector<int> DrawOrder(int count, quint64 seed, quizfile::SectionKind kind, int number);

// The quiz file's letter behind each shown letter, question by question,
// kept where the draw is made: results name the file's letters, which the
// teacher's key and every other student's order share.
class FileLetters {
 public:
  // Question `number` shows, at place a., b., ..., the file's letters in turn.
  void keep(int number, QString fileLetterAtEachPlace);
  // The shown letters of question `number` as the file letters them, in
  // letter order; as given where nothing was drawn.
  QString of(int number, const QString& shown) const;

 private:
  std::vector<QString> byQuestion_;  // at each number; empty where nothing was drawn
};

// Shows every question's choices in its drawn order, relettered.
FileLetters ShuffleChoices(quizfile::MultipleChoiceSection& section, quint64 seed);
// Shows every question's answers in its drawn order; the key names the
// answers' new letters, still in letter order.
FileLetters ShuffleAnswers(quizfile::ChoiceSection& section, quint64 seed);

}  // namespace player
