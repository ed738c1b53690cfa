#pragma once
// The frame the readers of numbered question blocks share: the quiz opened,
// the kind's first section found and its body read entry by entry.

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringView>

#include "quizfile/line_reader.h"
#include "quizfile/message_sink.h"
#include "quizfile/section_kind.h"
#include "quizfile/section_read.h"
#include "quizfile/text_rules.h"

namespace quizfile {

// Opens the quiz at `quizPath` (Failed when it cannot be read), finds the
// first section of `kind` (NoSection without one) and gives its body, the
// marker line read, to `readBody(lines, section)`, which says the outcome. A
// section not read whole is given empty, so that nothing read before the
// break is shown.
template <typename Section, typename ReadBody>
SectionRead<Section> ReadFirstSection(const QString& quizPath, SectionKind kind, MessageSink& sink, ReadBody readBody) {
  SectionRead<Section> reading;
  QuizLineReader lines;
  if (!OpenOrReport(lines, quizPath, sink)) {
    reading.outcome = ReadOutcome::Failed;
    return reading;
  }
  if (!SeekSection(lines, kind)) return reading;
  reading.outcome = readBody(lines, reading.section);
  if (reading.outcome != ReadOutcome::Read) reading.section = Section();
  return reading;
}

// A body of entries, each a filled line and the lines that belong to it: the
// section ends at "|end|" or at the file's last line, which is never an
// entry; a filled line without a point stops the reading with `noPoint`.
// `readEntry(line)` reads one entry and returns false when the section ends
// with it.
template <typename ReadEntry>
ReadOutcome ReadEntryLines(QuizLineReader& lines, MessageSink& sink, const char* noPointContext, const char* noPoint,
                           ReadEntry readEntry) {
  while (!lines.atEnd()) {
    const QStringView line = TrimBlanksView(lines.readLineView());
    if (line.isEmpty()) continue;
    if (lines.atEnd() || HoldsEnd(line)) break;
    if (!HoldsChar(line, u'.')) {
      sink.showMessage(QCoreApplication::translate(noPointContext, noPoint));
      return ReadOutcome::Failed;
    }
    if (!readEntry(line)) break;
  }
  return ReadOutcome::Read;
}

// The dump of a section of numbered questions: its count and every slot's
// question as `questionJson` gives it, in slot order.
template <typename Section, typename QuestionJson>
QJsonObject QuestionsJson(const Section& section, QuestionJson questionJson) {
  QJsonArray questions;
  for (const auto& question : section) questions.append(questionJson(question));
  return QJsonObject{{QStringLiteral("questionCount"), section.questionCount},
                     {QStringLiteral("questions"), questions}};
}

}  // namespace quizfile
