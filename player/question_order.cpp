/*
 * Turns a shown position into the file's question number, through a list drawn from the attempt's
 * seed.
 */
#include "player/question_order.h"

#include "player/choice_shuffle.h"

namespace player {

QuestionOrder QuestionOrder::For(const QuizContext& context, quizfile::SectionKind kind, int count) {
  QuestionOrder order;
  if (!context.shuffleQuestions) return order;
  // The drawn values count from 0, question numbers from 1.
  for (const int drawn : DrawOrder(count, context.attemptSeed, kind, kQuestionsDraw))
    order.numbers_.push_back(drawn + 1);
  return order;
}

// With numbers_ {3, 1, 2}, position 1 gives 3 and position 4 gives 4.
int QuestionOrder::numberAt(int position) const {
  if (position < 1 || position > static_cast<int>(numbers_.size())) return position;
  return numbers_[static_cast<size_t>(position - 1)];
}

}  // namespace player
