#include "creator/test_command.h"

#include <QCoreApplication>

#include "creator/section_definition.h"
#include "quizfile/text_rules.h"

namespace creator {

QuestionCounts RunSectionChecks(const QString& savedPath, const MarkerFinder& holdsMarker,
                                quizfile::MessageSink& sink) {
  QuestionCounts counts;
  for (const SectionDefinition& section : SectionsInTestOrder()) {
    if (!holdsMarker(section.kind)) continue;
    sink.beginSection();
    if (const std::optional<int> count = section.check(savedPath, sink)) counts[section.kind] = *count;
  }
  return counts;
}

QString TestSummary(const QuestionCounts& counts) {
  QString summary;
  for (const SectionDefinition& section : SectionsInTestOrder())
    summary += section.summaryLine.arg(quizfile::MessageNumber(counts[section.kind])) + kCrLf;
  return summary;
}

QString NoQuestionsMessage() { return QCoreApplication::translate("creator::TestCommand", kNoQuestionsMessage); }

MarkerFinder MarkerFinderForText(const QString& text) {
  // Looked for at once, so that the finder keeps no copy of a large text.
  std::array<bool, quizfile::kKindCount> holds{};
  for (const quizfile::SectionKindInfo& info : quizfile::AllSectionKinds())
    holds[quizfile::KindIndex(info.kind)] =
        quizfile::IndexOfText(text, QStringView(info.marker), 0, Qt::CaseInsensitive) >= 0;
  return [holds](quizfile::SectionKind kind) { return holds[quizfile::KindIndex(kind)]; };
}

}  // namespace creator
