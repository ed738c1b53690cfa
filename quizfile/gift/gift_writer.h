#pragma once
// Writes GIFT text: the reverse of the GIFT reader for the kinds a quiz can
// give (multiple choice, true/false, short answer and missing word, essay,
// matching).

#include <QString>
#include <vector>

#include "quizfile/gift/gift_reader.h"

namespace quizfile {

// `text` with GIFT's special characters ~ = # { } : and \ escaped, and the
// ">" of "->".
QString EscapeGift(const QString& text);

// One question, without a trailing line end. A multiple-choice or short
// answer block stands at blankAt when the question has one, else at the end.
QString WriteGiftQuestion(const GiftQuestion& question);

// The questions, a blank line after each, lines ended by LF.
QString WriteGift(const std::vector<GiftQuestion>& questions);

}  // namespace quizfile
