/*
 * Writes one attempt at a quiz as JSON, reads such a file back and works out its totals. On the
 * way out, ResultsJson builds every object from the answers and settings and calls
 * SummariseResults for the totals. On the way in, ReadResultsJson parses the bytes,
 * ReadResultsObject checks and copies the fields, and the first failure ends in one message and no
 * result. The totals in a file are not read back, so whoever needs them calls SummariseResults on
 * the answers. Both directions share the key constants and the JSON keys of the section kind
 * table.
 */
#include "quizfile/quiz_results.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "quizfile/line_reader.h"
#include "quizfile/quiz_settings.h"
#include "quizfile/text_rules.h"

namespace quizfile {

namespace {

// The file's keys, once.
const QString kFormat = QStringLiteral("format");
// Stands in two places: at the root it is the format's version, a number, and inside "program" it
// is the program's version, a text.
const QString kVersion = QStringLiteral("version");
const QString kProgram = QStringLiteral("program");
const QString kName = QStringLiteral("name");
const QString kQuiz = QStringLiteral("quiz");
const QString kFile = QStringLiteral("file");
const QString kTitle = QStringLiteral("title");
const QString kSha256 = QStringLiteral("sha256");
const QString kStudent = QStringLiteral("student");
const QString kAttempt = QStringLiteral("attempt");
const QString kStarted = QStringLiteral("started");
const QString kFinished = QStringLiteral("finished");
const QString kSettings = QStringLiteral("settings");
const QString kTimeLimit = QStringLiteral("timeLimitMinutes");
const QString kExtraTime = QStringLiteral("extraTimeMinutes");
const QString kShuffleSeed = QStringLiteral("shuffleSeed");
const QString kPassMark = QStringLiteral("passMarkPercent");
const QString kAnswers = QStringLiteral("answers");
const QString kKind = QStringLiteral("kind");
const QString kNumber = QStringLiteral("number");
const QString kQuestion = QStringLiteral("question");
const QString kGiven = QStringLiteral("given");
// In an answer this key holds the text of the right answer, in the totals the count of right
// answers.
const QString kRight = QStringLiteral("right");
const QString kCorrect = QStringLiteral("correct");
const QString kExplanation = QStringLiteral("explanation");
const QString kTotals = QStringLiteral("totals");
const QString kOverall = QStringLiteral("overall");
const QString kAnswered = QStringLiteral("answered");
const QString kWrong = QStringLiteral("wrong");
const QString kWritten = QStringLiteral("written");
const QString kPercent = QStringLiteral("percent");
const QString kPassed = QStringLiteral("passed");

// An empty optional becomes a JSON null, so the key stays in the file and a reader can tell "not
// in force" from a number.
template <typename T>
QJsonValue OrNull(const std::optional<T>& value) {
  return value ? QJsonValue(static_cast<double>(*value)) : QJsonValue();
}

// The compiler prefers this overload to the template for a bool. Through the template a verdict
// would be written as 1 or 0, which ReadAnswer refuses.
QJsonValue OrNull(const std::optional<bool>& value) { return value ? QJsonValue(*value) : QJsonValue(); }

// A null title reads back as an empty string, so the round trip keeps "no title".
QJsonValue TextOrNull(const QString& text) { return text.isEmpty() ? QJsonValue() : QJsonValue(text); }

// ISO 8601 with the offset written out, also for UTC.
QString WithOffset(const QDateTime& moment) {
  // Qt writes an offset in ISO text only for times that carry one; a plain local time would be
  // written without it and mean another moment in another time zone.
  const QDateTime fixed = moment.toOffsetFromUtc(moment.offsetFromUtc());
  QString text = fixed.toString(Qt::ISODate);
  // Qt ends a UTC time with "Z": "09:00:00Z" becomes "09:00:00+00:00".
  if (text.endsWith(u'Z')) text.replace(text.size() - 1, 1, QStringLiteral("+00:00"));
  return text;
}

// Each answer adds one to `answered` and one to exactly one of the other three, so answered is
// always right + wrong + written.
void Count(ResultTotals& totals, const AnswerRecord& answer) {
  ++totals.answered;
  if (!answer.correct)
    ++totals.written;
  else if (*answer.correct)
    ++totals.right;
  else
    ++totals.wrong;
}

QJsonObject TotalsJson(const ResultTotals& totals) {
  return {{kAnswered, totals.answered}, {kRight, totals.right}, {kWrong, totals.wrong}, {kWritten, totals.written}};
}

// Shares its name with the function for QuizSettings in quiz_settings.h; the parameter type tells
// them apart.
QJsonObject SettingsJson(const ResultsSettings& settings) {
  return {{kTimeLimit, OrNull(settings.timeLimitMinutes)},
          {kExtraTime, OrNull(settings.extraTimeMinutes)},
          {kShuffleSeed, OrNull(settings.shuffleSeed)},
          {kPassMark, OrNull(settings.passMarkPercent)}};
}

// The right answer is null whenever there is no verdict, whatever text the record holds; with a
// verdict it is written even when empty.
QJsonObject AnswerJson(const AnswerRecord& answer) {
  QJsonObject json{{kKind, QLatin1String(InfoFor(answer.kind).jsonKey)},
                   {kNumber, answer.number},
                   {kQuestion, answer.question},
                   {kGiven, answer.given},
                   {kRight, answer.correct ? QJsonValue(answer.right) : QJsonValue()},
                   {kCorrect, OrNull(answer.correct)}};
  // Absent rather than empty, so that an answer without one reads as before.
  if (!answer.explanation.isEmpty()) json.insert(kExplanation, answer.explanation);
  return json;
}

QJsonObject SummaryJson(const ResultsSummary& summary) {
  QJsonObject totals;
  // A newer kind is in the totals only when the student answered some of it,
  // so that the file of a quiz without it is laid out as before.
  for (const SectionKindInfo& info : AllSectionKinds())
    if (const auto& kindTotals = summary.perKind[KindIndex(info.kind)];
        !info.listedOnlyWhenPresent || kindTotals.answered > 0)
      totals.insert(QLatin1String(info.jsonKey), TotalsJson(kindTotals));
  // Counted over the answers of every kind, so a kind left out above, with no answers, takes
  // nothing from it.
  totals.insert(kOverall, TotalsJson(summary.overall));
  totals.insert(kPercent, summary.percent ? QJsonValue(*summary.percent) : QJsonValue());
  totals.insert(kPassed, OrNull(summary.passed));
  return totals;
}

// ---- reading ----

// Why a file is not a results file, in the teacher's words.
struct Refusal {
  QString reason;
};

// Looks up text that is known only at run time, such as a kind's title. The context must be the
// one given in the QT_TRANSLATE_NOOP marks of the kind table, or the lookup finds nothing and
// returns the English text.
QString Tr(const char* text) { return QCoreApplication::translate("quizfile::QuizResults", text); }

// A null, a missing key or a value of another type gives none.
std::optional<int> OptionalInt(const QJsonValue& value) {
  if (!value.isDouble()) return std::nullopt;
  return value.toInt();
}

ResultsSettings ReadSettings(const QJsonObject& json) {
  ResultsSettings settings;
  settings.timeLimitMinutes = OptionalInt(json.value(kTimeLimit));
  settings.extraTimeMinutes = OptionalInt(json.value(kExtraTime));
  // The seed is a 64-bit number: toInt would give 0 for one beyond the range of int.
  if (json.value(kShuffleSeed).isDouble()) settings.shuffleSeed = json.value(kShuffleSeed).toInteger();
  settings.passMarkPercent = OptionalInt(json.value(kPassMark));
  return settings;
}

// Strict about what scoring and sorting need: the kind, the number, the given text and the
// verdict. The question, the right answer and the explanation read as empty when missing. A value
// that is no object reads as an empty one and fails at the kind.
std::optional<AnswerRecord> ReadAnswer(const QJsonValue& value) {
  const QJsonObject json = value.toObject();
  const std::optional<SectionKind> kind = KindForJsonKey(json.value(kKind).toString());
  const QJsonValue number = json.value(kNumber);
  const QJsonValue correct = json.value(kCorrect);
  // toInt gives 0 for a number with a fraction, so 2.5 is refused by the same test as 0 or -1.
  if (!kind || !number.isDouble() || number.toInt() < 1 || !json.value(kGiven).isString()) return std::nullopt;
  // Only a written null means "not scored". A missing key gives an undefined value, which is not
  // null, so the answer is refused.
  if (!correct.isBool() && !correct.isNull()) return std::nullopt;
  // The values go in by position, so they must follow the order of the fields in AnswerRecord.
  AnswerRecord answer{*kind,
                      number.toInt(),
                      json.value(kQuestion).toString(),
                      json.value(kGiven).toString(),
                      json.value(kRight).toString(),
                      std::nullopt,
                      json.value(kExplanation).toString()};
  if (correct.isBool()) answer.correct = correct.toBool();
  return answer;
}

// Every return without a result sets the reason first, since the caller puts it into its message.
// Format and version are checked before anything else is read, so that a file of another kind is
// named as such and not called damaged.
std::optional<QuizResults> ReadResultsObject(const QJsonObject& root, Refusal& refusal) {
  if (root.value(kFormat).toString() != QLatin1String(kResultsFormatName)) {
    refusal.reason = QCoreApplication::translate("quizfile::QuizResults", "it is not a Brightquill results file");
    return std::nullopt;
  }
  // A missing version reads as 0 and is refused here too.
  if (root.value(kVersion).toInt() != kResultsFormatVersion) {
    refusal.reason = QCoreApplication::translate("quizfile::QuizResults",
                                                 "it was written in a results format this program does not know");
    return std::nullopt;
  }
  const QJsonObject quiz = root.value(kQuiz).toObject();
  QuizResults results;
  results.program = root.value(kProgram).toObject().value(kName).toString();
  results.programVersion = root.value(kProgram).toObject().value(kVersion).toString();
  results.quizFile = quiz.value(kFile).toString();
  results.quizTitle = quiz.value(kTitle).toString();
  results.quizSha256 = quiz.value(kSha256).toString();
  results.student = root.value(kStudent).toString();
  // A time that can't be parsed gives an invalid QDateTime and does not refuse the file.
  results.started = QDateTime::fromString(root.value(kAttempt).toObject().value(kStarted).toString(), Qt::ISODate);
  results.finished = QDateTime::fromString(root.value(kAttempt).toObject().value(kFinished).toString(), Qt::ISODate);
  results.settings = ReadSettings(root.value(kSettings).toObject());
  // A missing hash reads as an empty string and fails the length test. An empty array of answers
  // passes: an attempt may have none.
  if (results.quizSha256.size() != 64 || !root.value(kAnswers).isArray()) {
    refusal.reason = QCoreApplication::translate("quizfile::QuizResults", "its quiz or its answers are missing");
    return std::nullopt;
  }
  // One bad answer refuses the whole file, so that no totals are worked out from part of an
  // attempt.
  for (const QJsonValue& value : root.value(kAnswers).toArray()) {
    std::optional<AnswerRecord> answer = ReadAnswer(value);
    if (!answer) {
      refusal.reason = QCoreApplication::translate("quizfile::QuizResults", "one of its answers is damaged");
      return std::nullopt;
    }
    results.answers.push_back(std::move(*answer));
  }
  return results;
}

}  // namespace

// Of the settings only the pass mark matters here. With 3 right, 1 wrong and 2 essays, 6 are
// answered, 4 are scored and the percentage is 75.
ResultsSummary SummariseResults(const std::vector<AnswerRecord>& answers, const ResultsSettings& settings) {
  ResultsSummary summary;
  for (const AnswerRecord& answer : answers) {
    Count(summary.perKind[KindIndex(answer.kind)], answer);
    Count(summary.overall, answer);
  }
  // Written answers are left out, so essays neither raise nor lower the percentage.
  const int scored = summary.overall.right + summary.overall.wrong;
  if (scored > 0) summary.percent = 100.0 * summary.overall.right / scored;
  // Gets the counts and not the percentage, so that no rounding of a double can decide a pass.
  summary.passed = PassedByMark(settings.passMarkPercent, summary.overall.right, scored);
  return summary;
}

// Looks at the text up to the first CR or LF only, so a quiz that starts with an empty line has no
// title even if text follows.
QString QuizTitleLine(const QByteArray& quizBytes) {
  const QString text = DecodeQuizText(quizBytes);
  qsizetype end = 0;
  while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
  // A view into `text`, valid only while that string lives and is unchanged; the result is a copy
  // of its own.
  const QStringView first = QStringView(text).left(end);
  if (HoldsEnd(first)) return QString();
  for (const SectionKindInfo& info : AllSectionKinds())
    if (HoldsMarker(first, info.kind)) return QString();
  return TrimBlanks(first);
}

// The 32 bytes of the hash give 64 lower-case digits, the length ReadResultsObject asks for.
QString Sha256Hex(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QByteArray ResultsJson(const QuizResults& results) {
  QJsonArray answers;
  for (const AnswerRecord& answer : results.answers) answers.append(AnswerJson(answer));
  // QJsonObject keeps its keys sorted, so the order of the entries here does not set their order
  // in the file.
  const QJsonObject root{
      {kFormat, QLatin1String(kResultsFormatName)},
      {kVersion, kResultsFormatVersion},
      {kProgram, QJsonObject{{kName, results.program}, {kVersion, results.programVersion}}},
      {kQuiz,
       QJsonObject{{kFile, results.quizFile}, {kTitle, TextOrNull(results.quizTitle)}, {kSha256, results.quizSha256}}},
      {kStudent, results.student},
      {kAttempt, QJsonObject{{kStarted, WithOffset(results.started)}, {kFinished, WithOffset(results.finished)}}},
      {kSettings, SettingsJson(results.settings)},
      {kAnswers, answers},
      {kTotals, SummaryJson(SummariseResults(results.answers, results.settings))}};
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<QuizResults> ReadResultsJson(const QByteArray& bytes, const QString& fileName, MessageSink& sink) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  Refusal refusal;
  std::optional<QuizResults> results;
  // Broken JSON and sound JSON whose root is an array get the same reason as a file of another
  // format.
  if (error.error != QJsonParseError::NoError || !document.isObject())
    refusal.reason = QCoreApplication::translate("quizfile::QuizResults", "it is not a Brightquill results file");
  else
    results = ReadResultsObject(document.object(), refusal);
  // The two-argument arg fills both places in one pass, so a "%2" in a file name is left as it is.
  if (!results)
    sink.showMessage(
        QCoreApplication::translate("quizfile::QuizResults", "%1 was skipped: %2.").arg(fileName, refusal.reason));
  return results;
}

QString KindTitle(SectionKind kind) { return Tr(InfoFor(kind).title); }

// The comparison is exact, letter case included. An unknown key gives none, which makes ReadAnswer
// refuse the answer.
std::optional<SectionKind> KindForJsonKey(const QString& key) {
  for (const SectionKindInfo& info : AllSectionKinds())
    if (key == QLatin1String(info.jsonKey)) return info.kind;
  return std::nullopt;
}

}  // namespace quizfile
