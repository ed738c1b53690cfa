#include "creator/section_check.h"

#include "quizfile/text_rules.h"

namespace creator {

namespace {

// Opens the saved quiz and reads past the kind's marker line; false after
// saying why not.
bool OpenSection(quizfile::QuizLineReader& reader, const QString& path, const SectionCheck& check,
                 quizfile::MessageSink& sink) {
  if (!quizfile::OpenOrReport(reader, path, sink)) return false;
  if (quizfile::SeekSection(reader, check.kind)) return true;
  sink.showMessage(check.noSection);
  return false;
}

}  // namespace

std::optional<int> RunSectionCheck(const QString& path, const SectionCheck& check, quizfile::MessageSink& out) {
  quizfile::QuizLineReader reader;
  if (!OpenSection(reader, path, check, out)) return std::nullopt;
  // Every message names the line read last: the one that decided it.
  quizfile::LineTaggingSink sink(out, reader);
  CheckProgress progress;
  for (;;) {
    const QStringView line = NextFilledLine(reader);
    if (check.closes(line)) break;
    if (reader.atEnd()) {
      sink.showMessage(check.noEnd);
      return std::nullopt;
    }
    if (quizfile::HoldsChar(line, u'|')) {
      sink.showMessage(check.strayBar);
      break;
    }
    if (!check.noPoint.isEmpty() && !quizfile::HoldsChar(line, u'.')) {
      sink.showMessage(check.noPoint.arg(quizfile::MessageNumber(progress.lastNumber)));
      return std::nullopt;
    }
    const LineVerdict verdict = check.checkLine(line, reader, progress, sink);
    if (verdict == LineVerdict::FileEndedInside) {
      // A file that stops inside a question has lost its end as well.
      sink.showMessage(check.noEnd);
      return std::nullopt;
    }
    if (verdict == LineVerdict::SectionEnded || reader.atEnd()) break;
  }
  if (check.judgeSection) check.judgeSection(progress, sink);
  return progress.count;
}

QStringView NextFilledLine(quizfile::QuizLineReader& reader) {
  QStringView line;
  do line = quizfile::TrimBlanksView(reader.readLineView());
  while (line.isEmpty() && !reader.atEnd());
  return line;
}

}  // namespace creator
