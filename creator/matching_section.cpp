#include "creator/section_check.h"

#include <QCoreApplication>
#include "creator/section_definition.h"
#include "quizfile/matching.h"
#include "quizfile/text_rules.h"

namespace creator {

namespace {

bool IsPairOf(QStringView head, char16_t lowest, char16_t highest) {
  return head.size() == 2 && head[0] >= lowest && head[0] <= highest && head[1] == u'.';
}

// The check counts every term and definition line, whatever its number, and
// reports each line it cannot place; only a lack of definitions is judged.
std::optional<int> CheckMatching(const QString& path, quizfile::MessageSink& out) {
  int definitions = 0;
  const auto checkLine = [&definitions](QStringView line, quizfile::QuizLineReader&, CheckProgress& progress,
                                        quizfile::MessageSink& sink) {
    const QStringView head = line.left(2);
    if (IsPairOf(head, u'1', u'9'))
      ++progress.count;
    else if (IsPairOf(head, u'a', u'i'))
      ++definitions;
    else if (head != u"ur")
      sink.showMessage(
          QCoreApplication::translate("creator::MatchingSection",
                                      "Unrecognized line in Matching section. Character string %1 Check format.")
              .arg(head));
    return LineVerdict::Continue;
  };
  const auto judgeSection = [&definitions](const CheckProgress& progress, quizfile::MessageSink& sink) {
    if (definitions < progress.count)
      sink.showMessage(QCoreApplication::translate(
          "creator::MatchingSection", "There are not enought definitions to match the terms in the matching section."));
  };
  return RunSectionCheck(
      path,
      {.kind = quizfile::SectionKind::Matching,
       .noSection = QCoreApplication::translate("creator::MatchingSection", "error in  matching questions"),
       .noEnd = QCoreApplication::translate("creator::MatchingSection", "No |end| statement after matching questions."),
       .strayBar = QCoreApplication::translate("creator::MatchingSection",
                                               "There appears to be no |end| statement after the matching questions."),
       .checkLine = checkLine,
       .judgeSection = judgeSection},
      out);
}

}  // namespace

SectionDefinition MatchingDefinition() {
  return {
      .kind = quizfile::SectionKind::Matching,
      .menuItemName = QStringLiteral("mnuMatching"),
      .refusal =
          QCoreApplication::translate("creator::MatchingSection", "This quiz already contains a matching section."),
      .title = QCoreApplication::translate("creator::MatchingSection", "Matching question items"),
      .minimum = 3,
      .maximum = 9,
      .summaryLine =
          QCoreApplication::translate("creator::MatchingSection", "There were %1 matching questions in the file."),
      .makeTemplate = &quizfile::MatchingSkeleton,
      .check = &CheckMatching,
  };
}

}  // namespace creator
