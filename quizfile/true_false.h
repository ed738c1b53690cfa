#pragma once
// The true/false section: its records and its reader.

#include <QJsonObject>
#include <QString>
#include <QStringView>

#include "quizfile/message_sink.h"
#include "quizfile/section_kind.h"
#include "quizfile/section_read.h"

namespace quizfile {

// One slot of the true/false table. Every field is empty until the file sets it.
struct TrueFalseQuestion {
  QString text;       // the statement shown to the student
  QString answer;     // "true" or "false"; empty when the file gave none it could read
  QString infoUrl;    // as written after "url."
  QString mediaFile;  // as written after "mm.", relative to the quiz folder
};

// Slots are numbered 1 to kMaxQuestions, as the file numbers its statements.
struct TrueFalseSection : SlotTable<TrueFalseQuestion, 30> {
  static constexpr int kMaxQuestions = kSlots;

  // Question lines read (never above kMaxQuestions); 0 unless the outcome is Read.
  int questionCount = 0;
};

// The answer rule shared by the player and the creator's check: the first five
// characters of the (trimmed) answer line, trimmed and lower-cased, must be
// "true" or "t" (giving "true") or "false" or "f" (giving "false"). Anything
// else gives an empty string.
QString TrueFalseAnswer(QStringView answerLine);

// Reads the first "|true false|" section of the quiz at `quizPath`, reporting
// what is wrong with it through `sink`. Outcomes: Read; NoSection when the
// marker is missing or stands on the last line (in silence); Failed, after its
// message, for a line without a point or a file that cannot be read. Nothing
// read before a failure is kept.
SectionRead<TrueFalseSection> ReadTrueFalseSection(const QString& quizPath, MessageSink& sink);

// The section's fields for `quizplay --dump`: "questionCount" and the 30 slots.
QJsonObject SectionJson(const TrueFalseSection& section);

// The section as the creator lays it out, for `items` each {statement,
// answer word}; the skeleton holds `count` untouched items.
QString TrueFalseLayout(const SectionItems& items);
QString TrueFalseSkeleton(int count);

// How the kind goes to and from GIFT (quizfile/gift/true_false_gift.cpp).
extern const GiftKindMapping kTrueFalseGift;

}  // namespace quizfile
