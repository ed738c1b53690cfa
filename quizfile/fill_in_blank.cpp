#include "quizfile/fill_in_blank.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include "quizfile/line_reader.h"
#include "quizfile/section_body.h"
#include "quizfile/section_kind.h"
#include "quizfile/text_rules.h"

namespace quizfile {

namespace {

constexpr char kNoSection[] = QT_TRANSLATE_NOOP("quizfile::FillInBlankSection", "error in file");
constexpr char kNoPoint[] =
    QT_TRANSLATE_NOOP("quizfile::FillInBlankSection", "no . where one expected. Question file must be redone");
constexpr char kNoAnswer[] = QT_TRANSLATE_NOOP("quizfile::FillInBlankSection", "No answer for a question in the file.");
constexpr char kTooManyQuestions[] = QT_TRANSLATE_NOOP("quizfile::FillInBlankSection", "Error in question file.");

SectionRead<FillInBlankSection> Failed() { return {ReadOutcome::Failed, {}}; }

// The section's body after its marker line. Returns false when the read
// fails; the failure's message has then been shown.
bool ReadBody(QuizLineReader& reader, FillInBlankSection& section, MessageSink& sink) {
  for (;;) {
    QStringView line;
    if (!reader.atEnd()) {
      line = TrimBlanksView(reader.readLineView());
      if (line.isEmpty()) continue;
    }
    // The file's last line is not part of the section, unless it is an answer.
    if (reader.atEnd() || HoldsEnd(line)) return true;
    if (!HoldsChar(line, u'.')) {
      sink.showMessage(QCoreApplication::translate("quizfile::FillInBlankSection", kNoPoint));
      return false;
    }
    const std::optional<int> number = HeadNumber(HeadBeforeFirstPointView(line));
    if (!number) continue;  // a "url." line or any other line without a number

    // The answer is the very next line, whatever it holds.
    const QStringView answerLine = TrimBlanksView(reader.readLineView());
    if (!answerLine.startsWith(u'['))
      sink.showMessage(QCoreApplication::translate("quizfile::FillInBlankSection", kNoAnswer));
    // A number outside the table still counts as a question line, so that the
    // count and its limit mean the same whatever the numbers are.
    if (FillInBlankSection::isSlot(*number))
      section.slot(*number) = {TextAfterFirstPoint(line), FillInBlankAnswer(answerLine)};
    ++section.questionCount;
    if (HoldsEnd(answerLine) || reader.atEnd()) return true;
  }
}

QJsonObject DumpQuestion(const FillInBlankQuestion& question) {
  return {{QStringLiteral("text"), question.text}, {QStringLiteral("answer"), question.answer}};
}

}  // namespace

QString FillInBlankAnswer(QStringView answerLine) {
  QString answer = answerLine.toString();
  const qsizetype open = answer.indexOf(u'[');
  if (open >= 0) answer[open] = u' ';
  const qsizetype close = answer.indexOf(u']');
  if (close >= 0) answer[close] = u' ';
  return TrimBlanks(answer);
}

SectionRead<FillInBlankSection> ReadFillInBlankSection(const QString& quizPath, MessageSink& sink) {
  QuizLineReader reader;
  if (!OpenOrReport(reader, quizPath, sink)) return Failed();
  if (!SeekSection(reader, SectionKind::FillInBlank)) {
    sink.showMessage(QCoreApplication::translate("quizfile::FillInBlankSection", kNoSection));
    return Failed();
  }
  SectionRead<FillInBlankSection> result;
  if (!ReadBody(reader, result.section, sink)) return Failed();
  if (result.section.questionCount > FillInBlankSection::kMaxQuestions) {
    sink.showMessage(QCoreApplication::translate("quizfile::FillInBlankSection", kTooManyQuestions));
    return Failed();
  }
  result.outcome = ReadOutcome::Read;
  return result;
}

QJsonObject SectionJson(const FillInBlankSection& section) { return QuestionsJson(section, &DumpQuestion); }

QString FillInBlankLayout(const SectionItems& items) {
  QString text = MarkerLine(SectionKind::FillInBlank);
  int number = 0;
  for (const QStringList& item : items) {
    AddLabelledLine(text, QString::number(++number), item.value(0));
    text += u'[' + item.value(1) + u']' + kCrLf + kCrLf;
  }
  text += EndLine();
  return text;
}

QString FillInBlankSkeleton(int count) {
  // The sentence shows where its gap goes, and the answer line the gap to fill.
  const QStringList untouched{QStringLiteral("   [         ]  "), QStringLiteral("         ")};
  return FillInBlankLayout(SectionItems(count, untouched));
}

}  // namespace quizfile
