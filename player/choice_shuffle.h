#pragma once
// The order in which a question's choices are shown when the quiz shuffles
// them: drawn once per attempt from its seed, so that reopening the quiz shows
// the same order, and relettered a., b., c. as shown, the right answer
// following its text.

#include <QtGlobal>
#include <vector>

#include "quizfile/multiple_choice.h"

namespace player {

// A uniform draw of the positions 0 to count - 1 for question `number` of an
// attempt with `seed`: the same seed and number give the same order.
std::vector<int> DrawOrder(int count, quint64 seed, int number);

// Shows every question's choices in its drawn order, relettered.
void ShuffleChoices(quizfile::MultipleChoiceSection& section, quint64 seed);

}  // namespace player
