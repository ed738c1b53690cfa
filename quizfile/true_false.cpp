#include "quizfile/true_false.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

#include "quizfile/line_reader.h"
#include "quizfile/section_kind.h"
#include "quizfile/text_rules.h"

namespace quizfile {

namespace {

constexpr char kNoPoint[] = QT_TRANSLATE_NOOP("quizfile::TrueFalseSection", "no . where one expected");
constexpr char kNoAnswer[] = QT_TRANSLATE_NOOP(
    "quizfile::TrueFalseSection", "Mistake in question file. No right answer indicated for this question.");

// Walks the body of a section once the marker has been found. The current
// question is 0 until a question line with a usable slot number has been read;
// "url." and "mm." lines store nothing while it is 0.
class TrueFalseBodyReader {
 public:
  TrueFalseBodyReader(QuizLineReader& reader, MessageSink& sink, TrueFalseSection& section)
      : reader_(reader), sink_(sink), section_(section) {}

  // False when the section breaks off at a line without a point.
  bool read() {
    while (!reader_.atEnd()) {
      const QString line = TrimBlanks(reader_.readLine());
      if (line.isEmpty()) continue;
      // The file's last line is never content, unless it is an answer line.
      if (reader_.atEnd() || HoldsEnd(line)) return true;
      if (!line.contains(u'.')) {
        sink_.showMessage(QCoreApplication::translate("quizfile::TrueFalseSection", kNoPoint));
        return false;
      }
      const QString lastRead = readEntry(line);
      if (HoldsEnd(lastRead)) return true;
    }
    return true;
  }

 private:
  // Interprets one entry that starts with `line` and returns the line read last.
  QString readEntry(const QString& line) {
    const QString head = HeadBeforeFirstPoint(line);
    if (const std::optional<int> number = HeadNumber(head)) return readQuestion(*number, line);
    if (current_ == 0) return line;
    if (head == u"url")
      section_.slot(current_).infoUrl = TrimBlanks(QStringView(line).mid(4));
    else if (head == u"mm")
      section_.slot(current_).mediaFile = TrimBlanks(QStringView(line).mid(3));
    return line;
  }

  // The answer line always follows, whatever it holds. A number that names no
  // slot is passed over with its answer line, so that the lines after it stay
  // in step and its "url." and "mm." lines land nowhere.
  QString readQuestion(int number, const QString& line) {
    const QString answerLine = TrimBlanks(reader_.readLine());
    if (!TrueFalseSection::isSlot(number)) {
      current_ = 0;
      return answerLine;
    }
    current_ = number;
    TrueFalseQuestion& question = section_.slot(number);
    question.text = TextAfterFirstPoint(line);
    const QString answer = TrueFalseAnswer(answerLine);
    if (answer.isEmpty())
      sink_.showMessage(QCoreApplication::translate("quizfile::TrueFalseSection", kNoAnswer));
    else
      question.answer = answer;
    // Repeated numbers can count past the table; the window never offers more
    // slots than there are.
    section_.questionCount = std::min(section_.questionCount + 1, TrueFalseSection::kMaxQuestions);
    return answerLine;
  }

  QuizLineReader& reader_;
  MessageSink& sink_;
  TrueFalseSection& section_;
  int current_ = 0;
};

}  // namespace

QString TrueFalseAnswer(QStringView answerLine) {
  const QString start = TrimBlanks(answerLine.left(5)).toLower();
  if (start == u"true" || start == u"t") return QStringLiteral("true");
  if (start == u"false" || start == u"f") return QStringLiteral("false");
  return QString();
}

SectionRead<TrueFalseSection> ReadTrueFalseSection(const QString& quizPath, MessageSink& sink) {
  SectionRead<TrueFalseSection> read;
  QuizLineReader reader;
  if (!OpenOrReport(reader, quizPath, sink)) {
    read.outcome = ReadOutcome::Failed;
    return read;
  }
  if (!SeekSection(reader, SectionKind::TrueFalse)) return read;
  if (!TrueFalseBodyReader(reader, sink, read.section).read()) {
    // Nothing read before the break is shown.
    read.section = TrueFalseSection();
    read.outcome = ReadOutcome::Failed;
    return read;
  }
  read.outcome = ReadOutcome::Read;
  return read;
}

QJsonObject SectionJson(const TrueFalseSection& section) {
  QJsonArray questions;
  for (int number = 1; number <= TrueFalseSection::kMaxQuestions; ++number) {
    const TrueFalseQuestion& question = section.slot(number);
    questions.append(QJsonObject{{QStringLiteral("text"), question.text},
                                 {QStringLiteral("answer"), question.answer},
                                 {QStringLiteral("infoUrl"), question.infoUrl},
                                 {QStringLiteral("mediaFile"), question.mediaFile}});
  }
  return QJsonObject{{QStringLiteral("questionCount"), section.questionCount},
                     {QStringLiteral("questions"), questions}};
}

}  // namespace quizfile
