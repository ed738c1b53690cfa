#pragma once
// The MultipleChoice section: its records and its reader.

#include <QJsonObject>
#include <QString>

#include "quizfile/message_sink.h"
#include "quizfile/section_kind.h"
#include "quizfile/section_read.h"

namespace quizfile {

// One question of the section, stored in the slot its number names.
struct MultipleChoiceQuestion {
  QString text;     // after the question line's first point, trimmed
  QString choiceA;  // the whole trimmed choice line, "a." included
  QString choiceB;
  QString choiceC;
  QString rightLetter;  // "a", "b" or "c"; empty when the file gave no valid letter
  QString infoUrl;      // the "url." line's value, trimmed
  QString mediaFile;    // the "mm." line's value, trimmed

  bool operator==(const MultipleChoiceQuestion&) const = default;
};

// The window's question table: slots 1 to kMaxQuestions and the number of
// question lines read.
struct MultipleChoiceSection : SlotTable<MultipleChoiceQuestion, 30> {
  static constexpr int kMaxQuestions = kSlots;

  int questionCount = 0;
};

// Reads the first multiple-choice section of `quizPath`. Every message goes to
// `sink`. Outcomes: Read; NoSection when the marker is missing or stands on the
// last line (in silence); Failed, after its message, for a line without a
// point or a file that cannot be read. The section is empty, with
// questionCount 0, unless the outcome is Read.
//
// Besides the format's own messages the reader reports, and skips, what would
// name no slot of the table: a question number outside 1 to 30 (its block is
// read through but stored nowhere, and the "url." and "mm." lines after it are
// ignored), and every question line after the 30th. A "url." or "mm." line
// before the first question is ignored without a message. A file that ends
// before a question's four choice and answer lines are complete stops the
// reading; that last question is left out and reported, and the outcome stays
// Read with the questions before it.
SectionRead<MultipleChoiceSection> ReadMultipleChoiceSection(const QString& quizPath, MessageSink& sink);

// The section's fields for `quizplay --dump`: "questionCount" and the 30 slots.
QJsonObject SectionJson(const MultipleChoiceSection& section);

// The section as the creator lays it out, for `items` each {question,
// choice a, choice b, choice c, right letter}; the skeleton holds `count`
// untouched items.
QString MultipleChoiceLayout(const SectionItems& items);
QString MultipleChoiceSkeleton(int count);

// How the kind goes to and from GIFT (quizfile/gift/multiple_choice_gift.cpp).
extern const GiftKindMapping kMultipleChoiceGift;

}  // namespace quizfile
