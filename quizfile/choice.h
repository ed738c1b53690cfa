#pragma once
// The Choice section: questions with two to ten answers, one or several of
// them right. Its records, the reading of one question's block (which the
// creator's check shares), and its reader.

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "quizfile/line_reader.h"
#include "quizfile/message_sink.h"
#include "quizfile/section_kind.h"
#include "quizfile/section_read.h"

namespace quizfile {

inline constexpr int kMinChoiceAnswers = 2;
inline constexpr int kMaxChoiceAnswers = 10;  // "a." to "j."

// One question of the section, stored in the slot its number names.
struct ChoiceQuestion {
  QString text;         // after the question line's first point, trimmed
  QStringList answers;  // each answer line's text after its "a." label, trimmed
  QString key;          // the right answers' letters, small, once each, in order: "ac"
  QString infoUrl;      // the "url." line's value, trimmed
  QString mediaFile;    // the "mm." line's value, trimmed

  // One right answer: answered with one choice; several: with a set.
  bool manyRight() const { return key.size() > 1; }
  bool operator==(const ChoiceQuestion&) const = default;
};

struct ChoiceSection : SlotTable<ChoiceQuestion, 30> {
  static constexpr int kMaxQuestions = kSlots;

  int questionCount = 0;
};

// What the lines after a question line held: its answers, its key, and what
// was wrong with them.
struct ChoiceBlock {
  QStringList answers;
  QString key;
  QString missingLetters;     // letters skipped in the answers' sequence, e.g. "c"
  QString keyWithoutAnswer;   // key characters that name no answer, as written
  bool keyMissing = false;    // no key line, or one without letters
  bool fileEnded = false;     // the file ended before the key line
  bool sectionEnded = false;  // the line after the answers held "|end|"
  // A "url." or "mm." line read where the key was looked for.
  QString attachmentLine;
};

// Reads the filled lines after a question line: the answer lines "a." to "j."
// as they come, then the key line. A line that is no answer and is the end
// marker or an attachment line leaves the key missing.
ChoiceBlock ReadChoiceBlock(QuizLineReader& lines);

// The small letters a key line names, in order and once each ("a c", "A,C",
// "ac" all give "ac"); `others` receives what is neither such a letter of the
// first `answerCount`, nor a blank or comma.
QString ChoiceKey(QStringView keyLine, int answerCount, QString* others = nullptr);

// Reads the first choice section of `quizPath`. Outcomes as the multiple-choice
// reader's: Read; NoSection (in silence) when the marker is missing or stands
// on the last line; Failed, after its message, for a line without a point or a
// file that cannot be read. Each fault of a question's block is a message; the
// question is kept as it was read. A block cut short by the file's end is left
// out; a question number outside 1 to 30 and every question past the 30th are
// read through and left out.
SectionRead<ChoiceSection> ReadChoiceSection(const QString& quizPath, MessageSink& sink);

// The section's fields for `quizplay --dump`: "questionCount" and the 30 slots.
QJsonObject SectionJson(const ChoiceSection& section);

// The section as the creator lays it out, for `items` each {question, right
// letters, answer a, answer b, ...}; the skeleton holds `count` untouched
// items of four answers each, ChoiceSkeletonOf any other number.
QString ChoiceLayout(const SectionItems& items);
QString ChoiceSkeleton(int count);
QString ChoiceSkeletonOf(int count, int answers);

// How the kind goes to and from GIFT (quizfile/gift/choice_gift.cpp).
extern const GiftKindMapping kChoiceGift;

}  // namespace quizfile
