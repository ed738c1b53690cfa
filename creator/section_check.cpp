#include "creator/section_check.h"

#include "quizfile/text_rules.h"

namespace creator {

namespace {

// Once, at the question line that first counts past the player's table.
void WarnBeyondThePlayer(const SectionCheck& check, int countBefore, const CheckProgress& progress, int line,
                         quizfile::MessageSink& sink) {
  if (check.beyondPlayer.isEmpty()) return;
  const int shown = quizfile::InfoFor(check.kind).slotCount;
  if (countBefore == shown && progress.count > shown) sink.showWarningAt(check.beyondPlayer.arg(shown), line);
}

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
    const int lineNumber = reader.lineNumber();
    const int countBefore = progress.count;
    const LineVerdict verdict = check.checkLine(line, reader, progress, sink);
    if (verdict == LineVerdict::FileEndedInside) {
      // A file that stops inside a question has lost its end as well.
      sink.showMessage(check.noEnd);
      return std::nullopt;
    }
    WarnBeyondThePlayer(check, countBefore, progress, lineNumber, out);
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
