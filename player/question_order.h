#pragma once
// The order in which a window shows its kind's questions: as the file
// numbers them or, when the quiz shuffles its questions, drawn once per
// attempt from its seed. A position is what the student sees (the caption,
// the scroll bar, the matching row's number); a number is the question's
// identity, as the file writes it (scores, results, drafts, explanations).

#include <vector>

#include "player/quiz_context.h"
#include "quizfile/section_kind.h"

namespace player {

class QuestionOrder {
 public:
  // As the file numbers them.
  QuestionOrder() = default;
  // The `count` questions of `kind` as the context's attempt shows them.
  static QuestionOrder For(const QuizContext& context, quizfile::SectionKind kind, int count);

  // The question shown at `position` (from 1); a position outside the drawn
  // ones is its own number.
  int numberAt(int position) const;

 private:
  std::vector<int> numbers_;  // position N at index N - 1
};

}  // namespace player
