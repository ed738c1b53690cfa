#pragma once
// The results file: what one student answered in one attempt at a quiz, as
// the player writes it and the creator's class results read it. Its JSON
// shape is laid down in docs/results-format.md and
// docs/results-format.schema.json; this unit is the one that writes and reads
// it, so that any other producer (the web page) follows the same document.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "quizfile/message_sink.h"
#include "quizfile/section_kind.h"

namespace quizfile {

inline constexpr char kResultsFormatName[] = "brightquill-results";
inline constexpr int kResultsFormatVersion = 1;
// The file names the player proposes and the creator looks for in a folder.
inline constexpr char kResultsSuffix[] = ".bqresults.json";

// The settings in force during the attempt, each absent (null in the file)
// where nothing of it was in force: no time limit, no extra time (or
// unlimited extra time, beside a time limit), no shuffled order, no pass mark.
struct ResultsSettings {
  std::optional<int> timeLimitMinutes;
  std::optional<int> extraTimeMinutes;
  std::optional<qint64> shuffleSeed;
  std::optional<int> passMarkPercent;  // 0 to 100
};

// One answer: for the scored kinds, as it stood when the window showed its
// score; for essays, the text written.
struct AnswerRecord {
  SectionKind kind = SectionKind::MultipleChoice;
  int number = 0;  // as the quiz numbers it (matching: the term's row)
  QString question;
  QString given;
  QString right;                // empty for essays
  std::optional<bool> correct;  // none for essays: they are not scored
  // The question's explanation (matching: its section's); empty where it has
  // none, and then left out of the file.
  QString explanation;
};

struct QuizResults {
  QString program;         // "quizplay"
  QString programVersion;  // "1.4"
  QString quizFile;        // the quiz's file name, without its folder
  QString quizTitle;       // the title line; empty when the quiz has none
  QString quizSha256;      // of the quiz file's bytes, 64 lower-case hex digits
  QString student;
  QDateTime started, finished;
  ResultsSettings settings;
  std::vector<AnswerRecord> answers;  // in scan order of the kinds, then by number
};

struct ResultTotals {
  int answered = 0;
  int right = 0;
  int wrong = 0;
  int written = 0;  // essays: answered, never right or wrong
};

struct ResultsSummary {
  std::array<ResultTotals, kKindCount> perKind{};
  ResultTotals overall;
  // Right answers of all scored ones; none while nothing was scored.
  std::optional<double> percent;
  // Whether the right answers reach the pass mark (PassedByMark); none
  // without a pass mark or while nothing was scored.
  std::optional<bool> passed;
};

ResultsSummary SummariseResults(const std::vector<AnswerRecord>& answers, const ResultsSettings& settings);

// The quiz's title line: its first line, when that line holds text and no
// section marker (the format lets text stand before the first section).
QString QuizTitleLine(const QByteArray& quizBytes);
QString Sha256Hex(const QByteArray& bytes);

// The file's bytes: indented UTF-8 JSON, the totals written from the answers.
QByteArray ResultsJson(const QuizResults& results);

// Reads a results file's bytes. Anything that is not a results file of a
// version this program knows is reported through `sink` (one message, which
// names `fileName`) and gives none.
std::optional<QuizResults> ReadResultsJson(const QByteArray& bytes, const QString& fileName, MessageSink& sink);

// A kind's name as people read it ("True or false"), in the user's language.
QString KindTitle(SectionKind kind);

// The kind whose JSON key (the dump's) is `key`.
std::optional<SectionKind> KindForJsonKey(const QString& key);

}  // namespace quizfile
