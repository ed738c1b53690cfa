#include "creator/section_check.h"

#include <QCoreApplication>
#include "creator/section_definition.h"
#include "quizfile/text_rules.h"
#include "quizfile/true_false.h"

namespace creator {

namespace {

using quizfile::MessageNumber;

// Walks the section as the player would, but stricter: a missing "|end|",
// another section's marker and stray lines are all reported.
std::optional<int> CheckTrueFalse(const QString& path, quizfile::MessageSink& out) {
  quizfile::QuizLineReader reader;
  if (!OpenSectionForCheck(reader, path, quizfile::SectionKind::TrueFalse,
                           QCoreApplication::translate("creator::TrueFalseSection", "error in  true false questions"),
                           out))
    return std::nullopt;
  // Every message names the line read last: the one that decided it.
  quizfile::LineTaggingSink sink(out, reader);
  int count = 0;
  int lastNumber = 0;  // only for the messages
  while (true) {
    const QStringView line = NextFilledLine(reader);
    if (quizfile::HoldsEnd(line)) return count;
    if (reader.atEnd()) {
      sink.showMessage(QCoreApplication::translate("creator::TrueFalseSection",
                                                   "No |end| statement after the true / false questions."));
      return std::nullopt;
    }
    if (quizfile::HoldsChar(line, u'|')) {
      sink.showMessage(QCoreApplication::translate(
          "creator::TrueFalseSection", "There appears to be no |end| statement after the true / false questions."));
      return count;
    }
    if (!quizfile::HoldsChar(line, u'.')) {
      sink.showMessage(
          QCoreApplication::translate("creator::TrueFalseSection", "no . where one expected at True false question %1")
              .arg(MessageNumber(lastNumber)));
      return std::nullopt;
    }
    QStringView lastRead = line;
    const QStringView head = quizfile::HeadBeforeFirstPointView(line);
    if (const std::optional<int> number = quizfile::HeadNumber(head)) {
      lastNumber = *number;
      lastRead = quizfile::TrimBlanksView(reader.readLineView());
      if (quizfile::TrueFalseAnswer(lastRead).isEmpty())
        sink.showMessage(QCoreApplication::translate("creator::TrueFalseSection",
                                                     "No right answer indicated for true /false question %1")
                             .arg(MessageNumber(lastNumber)));
      ++count;
    } else if (head != u"url" && head != u"mm") {
      sink.showMessage(
          QCoreApplication::translate("creator::TrueFalseSection", "unrecognized characters at true false %1")
              .arg(MessageNumber(lastNumber)));
    }
    if (quizfile::HoldsEnd(lastRead) || reader.atEnd()) return count;
  }
}

}  // namespace

SectionDefinition TrueFalseDefinition() {
  return {
      .kind = quizfile::SectionKind::TrueFalse,
      .menuItemName = QStringLiteral("mnuTrue"),
      .refusal = QCoreApplication::translate("creator::TrueFalseSection",
                                             "This quiz already contains a true / false section."),
      .title = QCoreApplication::translate("creator::TrueFalseSection", "True / false question items"),
      .minimum = 1,
      .maximum = 20,
      .summaryLine =
          QCoreApplication::translate("creator::TrueFalseSection", "There were %1 true / false questions in the file."),
      .makeTemplate = &quizfile::TrueFalseSkeleton,
      .check = &CheckTrueFalse,
  };
}

}  // namespace creator
