#include "creator/test_command.h"

#include <QCoreApplication>

#include "creator/section_definition.h"
#include "creator/settings_section.h"
#include "quizfile/line_reader.h"
#include "quizfile/text_rules.h"

namespace creator {

namespace {

// What the player never reads, as warnings: a second section of a kind (it
// reads the first one only) and a quiz without any section. The markers are
// looked for as the player looks for them, in their exact letter case.
void WarnAboutUnreadSections(const QString& savedPath, quizfile::MessageSink& sink) {
  quizfile::QuizLineReader reader;
  if (!reader.open(savedPath)) return;  // the checks have said why
  const std::vector<SectionDefinition> sections = SectionsInTestOrder();
  std::array<int, quizfile::kKindCount> firstLine{};  // 0 while the kind's marker is not seen
  std::array<bool, quizfile::kKindCount> warned{};
  bool anySection = false;
  while (!reader.atEnd()) {
    const QStringView line = reader.readLineView();
    if (!quizfile::HoldsChar(line, u'|')) continue;  // every marker has bars
    for (const SectionDefinition& section : sections) {
      if (!quizfile::HoldsMarker(line, section.kind)) continue;
      anySection = true;
      const std::size_t index = quizfile::KindIndex(section.kind);
      if (firstLine[index] == 0) {
        firstLine[index] = reader.lineNumber();
      } else if (!warned[index]) {
        warned[index] = true;
        sink.showWarningAt(QCoreApplication::translate("creator::TestCommand",
                                                       "%1 The player reads only the one at line %2; this one is "
                                                       "never read.")
                               .arg(section.refusal, QString::number(firstLine[index])),
                           reader.lineNumber());
      }
    }
  }
  if (!anySection)
    sink.showWarningAt(QCoreApplication::translate("creator::TestCommand",
                                                   "This quiz has no section that the player can read: it shows no "
                                                   "questions."),
                       quizfile::kNoLine);
}

}  // namespace

QuestionCounts RunSectionChecks(const QString& savedPath, const MarkerFinder& holdsMarker, quizfile::MessageSink& sink,
                                quizfile::QuizSettings* settings) {
  QuestionCounts counts;
  for (const SectionDefinition& section : SectionsInTestOrder()) {
    if (!holdsMarker(section.kind)) continue;
    counts.checked[quizfile::KindIndex(section.kind)] = true;
    sink.beginSection();
    if (const std::optional<int> count = section.check(savedPath, sink)) counts[section.kind] = *count;
  }
  const quizfile::QuizSettings inForce = CheckQuizSettings(savedPath, sink);
  if (settings) *settings = inForce;
  WarnAboutUnreadSections(savedPath, sink);
  return counts;
}

QString TestSummary(const QuestionCounts& counts) {
  QString summary;
  for (const SectionDefinition& section : SectionsInTestOrder())
    if (!section.summaryOnlyWhenPresent || counts.wasChecked(section.kind))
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
