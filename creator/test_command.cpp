#include "creator/test_command.h"

#include "creator/section_spec.h"
#include "quizfile/text_rules.h"

namespace creator {

QuestionCounts RunSectionChecks(const QString& savedPath, const MarkerFinder& holdsMarker,
                                quizfile::MessageSink& sink) {
  QuestionCounts counts;
  for (const SectionSpec& spec : SectionsInTestOrder()) {
    if (!holdsMarker(spec.kind)) continue;
    if (const std::optional<int> count = spec.check(savedPath, sink)) counts[spec.kind] = *count;
  }
  return counts;
}

QString TestSummary(const QuestionCounts& counts) {
  QString summary;
  for (const SectionSpec& spec : SectionsInTestOrder())
    summary += QStringLiteral("There were ") + quizfile::MessageNumber(counts[spec.kind]) + spec.summaryTail + kCrLf;
  return summary;
}

MarkerFinder MarkerFinderForText(const QString& text) {
  return [text](quizfile::SectionKind kind) { return text.contains(quizfile::MarkerOf(kind), Qt::CaseInsensitive); };
}

}  // namespace creator
