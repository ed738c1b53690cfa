#pragma once
// The FillInBlank section: its records and its reader.

#include <QJsonObject>
#include <QString>

#include "quizfile/message_sink.h"
#include "quizfile/section_kind.h"
#include "quizfile/section_read.h"

namespace quizfile {

// One sentence with its gap and the one answer accepted for it.
struct FillInBlankQuestion {
  QString text;    // the sentence, gap included; empty if never set
  QString answer;  // in the letter case of the file; empty if never set
};

// The window's question table: slots 1 to kMaxQuestions and the number of
// question lines read.
struct FillInBlankSection : SlotTable<FillInBlankQuestion, 30> {
  static constexpr int kMaxQuestions = kSlots;

  int questionCount = 0;
};

// The answer on a trimmed answer line: its first "[" and its first "]" each
// become one blank and the result is trimmed; everything else stays.
// "[Paris] (capital)" gives "Paris  (capital)".
QString FillInBlankAnswer(QStringView answerLine);

// Reads the first "|fill in the blank|" section of the quiz at `quizPath`.
// Outcomes: Read, or Failed after its message: a file that cannot be read, a
// missing section ("error in file"), a line without a point and more than
// kMaxQuestions question lines. After a failed read every slot is empty and
// the count is 0. A question numbered outside 1 to kMaxQuestions is counted,
// but lands in no slot.
SectionRead<FillInBlankSection> ReadFillInBlankSection(const QString& quizPath, MessageSink& sink);

// The section's fields for `quizplay --dump`: "questionCount" and the 30 slots.
QJsonObject SectionJson(const FillInBlankSection& section);

// The section as the creator lays it out, for `items` each {sentence with
// its gap, answer}; the skeleton holds `count` untouched items, which show the
// gap in both.
QString FillInBlankLayout(const SectionItems& items);
QString FillInBlankSkeleton(int count);

// How the kind goes to and from GIFT (quizfile/gift/fill_in_blank_gift.cpp).
extern const GiftKindMapping kFillInBlankGift;

}  // namespace quizfile
