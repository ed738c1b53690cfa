#pragma once
// GIFT, the plain-text question format of learning platforms: what one file
// holds, read in one pass. The reader only parses; what a question becomes in
// a quiz is decided by the GIFT mapping.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace quizfile {

// What the answer block makes of a question; Description has no block.
enum class GiftKind {
  Description,
  Essay,
  Numerical,
  MultipleChoice,
  MultipleResponse,
  Matching,
  TrueFalse,
  ShortAnswer
};

// One "=" or "~" entry of an answer block.
struct GiftAnswer {
  QString text;                  // plain text, escapes resolved
  bool right = false;            // written with "="
  std::optional<double> weight;  // from "%50%"
  QString feedback;              // after "#"
  QString matchTarget;           // matching: the side after "->"
};

struct GiftQuestion {
  int line = 0;  // where the question starts, from 1
  GiftKind kind = GiftKind::Description;
  QString title;  // between "::" and "::"
  // The question text as plain text on one line. When text follows the block
  // (a missing-word question), the block's place is given by blankAt.
  QString text;
  std::optional<qsizetype> blankAt;
  std::vector<GiftAnswer> answers;
  bool truth = false;         // true/false: the statement's answer
  QStringList truthFeedback;  // true/false: the "#" parts
  QString generalFeedback;    // after "####"
  int images = 0;             // <img> tags of [html] text, lost in plain text
  QString firstImage;         // the first of them's "src", entities decoded; empty without one
  int links = 0;              // <a> tags of [html] text
  // What the reader passed over in a question it could still read, e.g. text
  // before a block's first answer; each a reason for the report.
  QStringList notes;

  // The title, or the text's first words: how a report names the question.
  QString name() const;
};

struct GiftProblem {
  int line = 0;
  QString name;    // as GiftQuestion::name
  QString reason;  // e.g. "its answer block is never closed"
};

struct GiftDocument {
  std::vector<GiftQuestion> questions;
  std::vector<GiftProblem> problems;  // questions that could not be read
  std::vector<GiftProblem> notes;     // what was passed over in questions that could
  int categories = 0;                 // "$CATEGORY:" lines
};

// Reads a whole GIFT text in one pass and hands `take` each question as it
// is read, in the order of the file, with the reason when it could not be
// read: one question is held at a time. Gives the count of "$CATEGORY:" lines.
using GiftQuestionTaker = std::function<void(GiftQuestion& question, const std::optional<QString>& problem)>;
int ReadGiftQuestions(const QString& text, const GiftQuestionTaker& take);

// Reads a whole GIFT text into one document. Never fails: what cannot be
// read is listed in `problems` with its line.
GiftDocument ReadGift(const QString& text);
// The same for a file's bytes (UTF-8; a byte-order mark is skipped).
GiftDocument ReadGift(const QByteArray& bytes);

// The first six words of `text`, "..." after them when there are more: how a
// report names a question that has no title. At most kLongestName characters
// of it are quoted, however long its words.
inline constexpr qsizetype kLongestName = 80;
QString FirstWords(const QString& text);

// Plain text from GIFT's [html] text: tags dropped, entities decoded, a line
// break tag a blank, white space collapsed to single blanks.
QString PlainTextFromHtml(QStringView html);

}  // namespace quizfile
