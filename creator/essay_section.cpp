#include "creator/section_check.h"

#include <QCoreApplication>
#include "creator/section_definition.h"
#include "quizfile/essay.h"
#include "quizfile/text_rules.h"

namespace creator {

namespace {

constexpr char kMissingEnd[] = QT_TRANSLATE_NOOP(
    "creator::EssaySection", "There appears to be no |end| statement after the essay question section.");

// Unlike the player's reader, the check counts question lines without limit
// and only a line that is exactly "|end|" closes the section cleanly.
std::optional<int> CheckEssay(const QString& path, quizfile::MessageSink& out) {
  quizfile::QuizLineReader reader;
  if (!OpenSectionForCheck(reader, path, quizfile::SectionKind::Essay,
                           QCoreApplication::translate("creator::EssaySection", "Error in essay questions"), out))
    return std::nullopt;
  // Every message names the line read last: the one that decided it.
  quizfile::LineTaggingSink sink(out, reader);
  int count = 0;
  for (;;) {
    const QStringView line = NextFilledLine(reader);
    if (line == QStringLiteral("|end|")) return count;
    if (reader.atEnd()) {
      sink.showMessage(QCoreApplication::translate("creator::EssaySection", kMissingEnd));
      return std::nullopt;
    }
    if (quizfile::HoldsChar(line, u'|')) {
      sink.showMessage(QCoreApplication::translate("creator::EssaySection", kMissingEnd));
      return count;
    }
    const QStringView head = quizfile::EssayHead(line);
    if (quizfile::EssayQuestionNumber(head))
      ++count;
    else if (head != QStringLiteral("url."))
      sink.showMessage(QCoreApplication::translate("creator::EssaySection", "Improper characters at essay position %1")
                           .arg(quizfile::MessageNumber(count)));
  }
}

}  // namespace

SectionDefinition EssayDefinition() {
  return {
      .kind = quizfile::SectionKind::Essay,
      .menuItemName = QStringLiteral("mnuEssay"),
      .refusal = QCoreApplication::translate("creator::EssaySection", "This quiz already contains an essay section."),
      .title = QCoreApplication::translate("creator::EssaySection", "Essay question items"),
      .minimum = 1,
      .maximum = 15,
      //: %1 is the count with a blank before it: the summary has always set it off so.
      .summaryLine = QCoreApplication::translate("creator::EssaySection", "There were %1 essay questions in the file."),
      .makeTemplate = &quizfile::EssaySkeleton,
      .check = &CheckEssay,
  };
}

}  // namespace creator
