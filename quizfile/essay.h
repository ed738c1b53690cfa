#pragma once
// The essay section: up to twenty open questions, each on one line, each with
// an optional more-information target. The file holds no answers.

#include <QJsonObject>
#include <QString>
#include <optional>

#include "quizfile/message_sink.h"
#include "quizfile/section_kind.h"
#include "quizfile/section_read.h"

namespace quizfile {

inline constexpr int kMaxEssayQuestions = 20;

// One question: texts keep the blank that follows the point in the file
// ("3. Why?" gives " Why?").
struct EssayQuestion {
  QString text;
  QString infoUrl;
};

struct EssaySection : SlotTable<EssayQuestion, kMaxEssayQuestions> {
  // Question lines read (a repeated number counts again), at most 20: the
  // window never offers a slot beyond the table.
  int questionCount = 0;

  // Empty for a number outside 1 to 20.
  QString question(int number) const;
  QString infoTarget(int number) const;
};

// A line's head: its text up to and including its first point, trimmed; empty
// when the line holds no point.
QStringView EssayHead(QStringView line);

// The question number that a head "1." to "20." gives; nullopt for any other
// head ("21.", "01.", "a.", "url.").
std::optional<int> EssayQuestionNumber(QStringView head);

// Reads the first essay section of the quiz at `quizPath`. Outcomes: Read, or
// NoSection after "error in file" when the marker is missing or stands on the
// last line; a file that cannot be opened is reported and gives NoSection too,
// with the section empty. Other lines are passed over in silence.
SectionRead<EssaySection> ReadEssaySection(const QString& quizPath, MessageSink& sink);

// The section's fields for `quizplay --dump`: "questionCount", the 20
// questions and their "infoUrl" targets.
QJsonObject SectionJson(const EssaySection& section);

// The section as the creator lays it out, for `items` each {question}; the
// skeleton holds `count` untouched items.
QString EssayLayout(const SectionItems& items);
QString EssaySkeleton(int count);

// How the kind goes to and from GIFT (quizfile/gift/essay_gift.cpp).
extern const GiftKindMapping kEssayGift;

}  // namespace quizfile
