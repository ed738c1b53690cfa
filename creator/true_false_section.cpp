/*
 * Checks, prints and describes the true / false section. TrueFalseDefinition hands out the entry
 * points: CheckTrueFalse gives RunSectionCheck the section's messages and CheckTrueFalseLine,
 * which counts the statements in the CheckProgress it is handed, while PaperOf joins the section's
 * reader with TrueFalseBlocks for printing. The check works on raw lines and the printing on a
 * section already read, so a change to the quiz format concerns both paths.
 */
#include "creator/section_check.h"

#include <QCoreApplication>
#include "creator/paper_layout.h"
#include "creator/section_definition.h"
#include "quizfile/text_rules.h"
#include "quizfile/true_false.h"

namespace creator {

namespace {

using quizfile::MessageNumber;

// A statement line and the answer line below it; `url.` and `mm.` lines are
// the statement's attachments.
LineVerdict CheckTrueFalseLine(QStringView line, quizfile::QuizLineReader& reader, CheckProgress& progress,
                               quizfile::MessageSink& sink) {
  // Holds whichever line was read last, because the end marker may stand on the line passed in or
  // on the answer line taken below it.
  QStringView lastRead = line;
  const QStringView head = quizfile::HeadBeforeFirstPointView(line);
  if (const std::optional<int> number = quizfile::HeadNumber(head)) {
    progress.lastNumber = *number;
    // Takes the answer line out of the reader here, so that it is not judged as a line of its own.
    // For "3. Water is wet" the head is "3", and the line after it must hold the answer.
    lastRead = quizfile::TrimBlanksView(reader.readLineView());
    if (quizfile::TrueFalseAnswer(lastRead).isEmpty())
      sink.showMessage(QCoreApplication::translate("creator::TrueFalseSection",
                                                   "No right answer indicated for true /false question %1")
                           .arg(MessageNumber(*number)));
    // A statement without a right answer is reported but still counts.
    ++progress.count;
  } else if (head != u"url" && head != u"mm") {
    // Names the last numbered statement, so a stray line below statement 3 is reported at 3.
    sink.showMessage(
        QCoreApplication::translate("creator::TrueFalseSection", "unrecognized characters at true false %1")
            .arg(MessageNumber(progress.lastNumber)));
  }
  return quizfile::HoldsEnd(lastRead) ? LineVerdict::SectionEnded : LineVerdict::Continue;
}

// Walks the section as the player would, but stricter: a missing "|end|",
// another section's marker and stray lines are all reported.
std::optional<int> CheckTrueFalse(const QString& path, quizfile::MessageSink& out) {
  return RunSectionCheck(
      path,
      {.kind = quizfile::SectionKind::TrueFalse,
       .noSection = QCoreApplication::translate("creator::TrueFalseSection", "error in  true false questions"),
       .noEnd = QCoreApplication::translate("creator::TrueFalseSection",
                                            "No |end| statement after the true / false questions."),
       .strayBar = QCoreApplication::translate(
           "creator::TrueFalseSection", "There appears to be no |end| statement after the true / false questions."),
       .noPoint = QCoreApplication::translate("creator::TrueFalseSection",
                                              "no . where one expected at True false question %1"),
       .beyondPlayer = QCoreApplication::translate(
           "creator::TrueFalseSection",
           "The player shows only the first %1 true / false questions: this one and those after it are never shown."),
       .checkLine = &CheckTrueFalseLine},
      out);
}

// ---- on paper ----

using platform::PrintBlock;

QList<PrintBlock> TrueFalseBlocks(const quizfile::TrueFalseSection& section, Sheet sheet) {
  return QuestionBlocks(section, [sheet](int number, const quizfile::TrueFalseQuestion& question) {
    const QString trueText = QCoreApplication::translate("creator::Paper", "True");
    const QString falseText = QCoreApplication::translate("creator::Paper", "False");
    PrintBlock block{PaperQuestionLine(number, question.text),
                     PaperBoxLine(sheet, trueText, question.answer == u"true"),
                     PaperBoxLine(sheet, falseText, question.answer == u"false")};
    // An empty answer gives an empty text. Without that case a question lacking its answer would
    // be printed as False in the key.
    if (sheet == Sheet::AnswerKey)
      block.append(PaperAnswerLine(question.answer.isEmpty()    ? QString()
                                   : question.answer == u"true" ? trueText
                                                                : falseText));
    return block;
  });
}

}  // namespace

// The texts are translated at the time of the call, so a translator has to be installed before it.
// makeTemplateOf stays null and the answer bounds stay 0, since a statement has no number of
// answers to choose. summaryOnlyWhenPresent stays false, so the Test summary lists this kind even
// at a count of 0.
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
      .paperHeading = QCoreApplication::translate("creator::Paper", "True or false"),
      .paper = &PaperOf<&quizfile::ReadTrueFalseSection, &TrueFalseBlocks>,
  };
}

}  // namespace creator
