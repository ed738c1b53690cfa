#include "creator/section_check.h"

#include "quizfile/text_rules.h"

namespace creator {

bool OpenSectionForCheck(quizfile::QuizLineReader& reader, const QString& path, quizfile::SectionKind kind,
                         const QString& noSectionMessage, quizfile::MessageSink& sink) {
  if (!quizfile::OpenOrReport(reader, path, sink)) return false;
  if (quizfile::SeekSection(reader, kind)) return true;
  sink.showMessage(noSectionMessage);
  return false;
}

QStringView NextFilledLine(quizfile::QuizLineReader& reader) {
  QStringView line;
  do line = quizfile::TrimBlanksView(reader.readLineView());
  while (line.isEmpty() && !reader.atEnd());
  return line;
}

}  // namespace creator
