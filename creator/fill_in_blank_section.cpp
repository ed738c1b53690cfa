#include "creator/section_check.h"

#include <QCoreApplication>
#include "creator/section_definition.h"
#include "quizfile/fill_in_blank.h"
#include "quizfile/text_rules.h"

namespace creator {

namespace {

using quizfile::SectionKind;

// Checks the answer line of question `number` and reports what is missing.
void CheckAnswerLine(QStringView answerLine, int number, quizfile::MessageSink& sink) {
  if (!answerLine.startsWith(u'['))
    sink.showMessage(
        QCoreApplication::translate("creator::FillInBlankSection", "No answer for a question in the file."));
  if (quizfile::FillInBlankAnswer(answerLine).isEmpty())
    sink.showMessage(QCoreApplication::translate("creator::FillInBlankSection",
                                                 "You put no answer for fill in the blank question %1")
                         .arg(quizfile::MessageNumber(number)));
}

// Walks the section after its marker line; returns the count to store.
std::optional<int> CheckBody(quizfile::QuizLineReader& reader, quizfile::MessageSink& sink) {
  int count = 0;
  int lastNumber = 0;
  for (;;) {
    const QStringView line = NextFilledLine(reader);
    if (quizfile::HoldsEnd(line)) return count;
    if (reader.atEnd()) {
      sink.showMessage(QCoreApplication::translate("creator::FillInBlankSection",
                                                   "No |end| statement after fill in the blank questions."));
      return std::nullopt;
    }
    if (quizfile::HoldsChar(line, u'|')) {
      sink.showMessage(
          QCoreApplication::translate("creator::FillInBlankSection",
                                      "There appears to be no |end| statement after the fill in the blank questions."));
      return count;
    }
    if (!quizfile::HoldsChar(line, u'.')) {
      sink.showMessage(
          QCoreApplication::translate("creator::FillInBlankSection",
                                      "no . where one expected in fill in the blank position%1. Leaving test.")
              .arg(quizfile::MessageNumber(lastNumber)));
      return std::nullopt;
    }
    QStringView lastRead = line;
    if (const std::optional<int> number = quizfile::HeadNumber(quizfile::HeadBeforeFirstPointView(line))) {
      lastNumber = *number;
      lastRead = quizfile::TrimBlanksView(reader.readLineView());
      CheckAnswerLine(lastRead, lastNumber, sink);
      ++count;
    }
    if (quizfile::HoldsEnd(lastRead) || reader.atEnd()) return count;
  }
}

std::optional<int> CheckFillInBlank(const QString& path, quizfile::MessageSink& out) {
  quizfile::QuizLineReader reader;
  if (!OpenSectionForCheck(
          reader, path, SectionKind::FillInBlank,
          QCoreApplication::translate("creator::FillInBlankSection", "error in  fill in the blank questions"), out))
    return std::nullopt;
  // Every message names the line read last: the one that decided it.
  quizfile::LineTaggingSink sink(out, reader);
  return CheckBody(reader, sink);
}

}  // namespace

SectionDefinition FillInBlankDefinition() {
  return {
      .kind = quizfile::SectionKind::FillInBlank,
      .menuItemName = QStringLiteral("mnuBlank"),
      .refusal = QCoreApplication::translate("creator::FillInBlankSection",
                                             "This quiz already contains a fill in the blank section."),
      .title = QCoreApplication::translate("creator::FillInBlankSection", "Fill in the blank question items"),
      .minimum = 1,
      .maximum = 30,
      //: %1 is the count with a blank before it: the summary has always set it off so.
      .summaryLine = QCoreApplication::translate("creator::FillInBlankSection",
                                                 "There were %1 fill in the blank questions in the file."),
      .makeTemplate = &quizfile::FillInBlankSkeleton,
      .check = &CheckFillInBlank,
  };
}

}  // namespace creator
