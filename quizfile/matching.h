#pragma once
// The Matching section: its records and its reader.

#include <QJsonObject>
#include <QString>

#include "quizfile/message_sink.h"
#include "quizfile/section_kind.h"
#include "quizfile/section_read.h"

namespace quizfile {

inline constexpr int kMaxMatchingItems = 9;

// Terms and definitions pair by position: definition k (letter "a." is 1)
// belongs to term k.
// Texts keep the blank that followed "N." or "k." in the file.
struct MatchingPair {
  QString term;
  QString definition;
};

struct MatchingSection : SlotTable<MatchingPair, kMaxMatchingItems> {
  int termCount = 0;  // term lines read, a repeated number counting again
  QString infoUrl;    // trimmed; empty without a "ur" line

  // `number` must be a slot (1 to kMaxMatchingItems).
  const QString& term(int number) const { return slot(number).term; }
  const QString& definition(int number) const { return slot(number).definition; }
};

// Reads the first matching section of the quiz. Outcomes: Read, or
// TooManyTerms after its message for ten or more term lines, when only infoUrl
// is kept: the terms were not taken in. A quiz that cannot be opened, or whose
// section holds no term at all, is reported too and read (Read) as a section
// with termCount 0; a quiz without the section gives the same in silence.
SectionRead<MatchingSection> ReadMatchingSection(const QString& quizPath, MessageSink& sink);

inline constexpr char kTooManyTermsMessage[] =
    QT_TRANSLATE_NOOP("quizfile::MatchingSection", "Error in file. Read in too many terms.");
inline constexpr char kNoTermsMessage[] =
    QT_TRANSLATE_NOOP("quizfile::MatchingSection", "There are no terms in the matching section of this quiz.");

// The section's fields for `quizplay --dump`: "termCount", the nine terms and
// definitions and "infoUrl".
QJsonObject SectionJson(const MatchingSection& section);

// The section as the creator lays it out, for `items` each {term,
// definition}: the terms first, then the definitions; the skeleton holds
// `count` untouched items.
QString MatchingLayout(const SectionItems& items);
QString MatchingSkeleton(int count);

// How the kind goes to and from GIFT (quizfile/gift/matching_gift.cpp).
extern const GiftKindMapping kMatchingGift;

}  // namespace quizfile
