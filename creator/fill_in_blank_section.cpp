/*
 * Supplies the check and the paper layout of a fill in the blank section, joined in the record
 * that FillInBlankDefinition returns. In the check, a question takes two lines: RunSectionCheck
 * hands over the numbered one, and the callback itself reads the answer line that follows. On
 * paper, the bracketed part of the sentence becomes a writing line, and the answer is printed on
 * the answer key alone.
 */
#include "creator/section_check.h"

#include <QCoreApplication>
#include "creator/paper_layout.h"
#include "creator/section_definition.h"
#include "quizfile/fill_in_blank.h"
#include "quizfile/text_rules.h"

namespace creator {

namespace {

using quizfile::SectionKind;

// Checks the answer line of question `number` and reports what is missing.
void CheckAnswerLine(QStringView answerLine, int number, quizfile::MessageSink& sink) {
  // The two tests are independent: a line without the opening bracket is reported and still goes
  // on to the test for an empty answer.
  if (!answerLine.startsWith(u'['))
    sink.showMessage(
        QCoreApplication::translate("creator::FillInBlankSection", "No answer for a question in the file."));
  if (quizfile::FillInBlankAnswer(answerLine).isEmpty())
    sink.showMessage(QCoreApplication::translate("creator::FillInBlankSection",
                                                 "You put no answer for fill in the blank question %1")
                         .arg(quizfile::MessageNumber(number)));
}

// Judges one line and, when it starts a question, the answer line after it as well. A line without
// a question number is only looked at for the end mark. The question is counted even when its
// answer is reported as missing, so the count is of questions found, not of sound ones.
LineVerdict CheckFillInBlankLine(QStringView line, quizfile::QuizLineReader& reader, CheckProgress& progress,
                                 quizfile::MessageSink& sink) {
  // Follows the last line taken from the file. If the end mark stands where an answer should be,
  // the answer read has already consumed it; testing this line rather than the question line still
  // ends the section there.
  QStringView lastRead = line;
  if (const std::optional<int> number = quizfile::HeadNumber(quizfile::HeadBeforeFirstPointView(line))) {
    progress.lastNumber = *number;
    lastRead = quizfile::TrimBlanksView(reader.readLineView());
    CheckAnswerLine(lastRead, *number, sink);
    ++progress.count;
  }
  return quizfile::HoldsEnd(lastRead) ? LineVerdict::SectionEnded : LineVerdict::Continue;
}

std::optional<int> CheckFillInBlank(const QString& path, quizfile::MessageSink& out) {
  // No closing test is passed, unlike in the essay check: the line callback reports the end itself
  // by returning SectionEnded.
  return RunSectionCheck(
      path,
      {.kind = SectionKind::FillInBlank,
       .noSection = QCoreApplication::translate("creator::FillInBlankSection", "error in  fill in the blank questions"),
       .noEnd = QCoreApplication::translate("creator::FillInBlankSection",
                                            "No |end| statement after fill in the blank questions."),
       .strayBar =
           QCoreApplication::translate("creator::FillInBlankSection",
                                       "There appears to be no |end| statement after the fill in the blank questions."),
       .noPoint = QCoreApplication::translate("creator::FillInBlankSection",
                                              "no . where one expected in fill in the blank position%1. Leaving test."),
       .beyondPlayer = QCoreApplication::translate("creator::FillInBlankSection",
                                                   "The player shows only the first %1 fill in the blank questions: "
                                                   "this one and those after it are never shown."),
       .checkLine = &CheckFillInBlankLine},
      out);
}

// ---- on paper ----

using platform::PrintBlock;

// The sentence with its gap, the first "[" to the next "]", as a line to
// write on; a sentence without a gap gets the line at its end.
QString SentenceWithLine(const QString& sentence) {
  // Fourteen underscores, built once and shared by later calls.
  static const QString kWritingLine(14, u'_');
  const QString text = quizfile::TrimBlanks(sentence);
  const qsizetype open = text.indexOf(u'[');
  // The closing bracket is sought from the opening one on, so a "]" earlier in the sentence is
  // ignored. An opening bracket that is never closed counts as no gap.
  const qsizetype close = open < 0 ? -1 : text.indexOf(u']', open);
  if (close < 0) return text + u' ' + kWritingLine;
  // In "Water is [wet]." the brackets stand at 9 and 13, so the first nine characters, the writing
  // line and the final point are joined. Later brackets stay as they are.
  return text.left(open) + kWritingLine + text.mid(close + 1);
}

// Both sheets carry the same question line, gap included; the answer key adds one line with the
// answer below it.
QList<PrintBlock> FillInBlankBlocks(const quizfile::FillInBlankSection& section, Sheet sheet) {
  return QuestionBlocks(section, [sheet](int number, const quizfile::FillInBlankQuestion& question) {
    PrintBlock block{PaperQuestionLine(number, SentenceWithLine(question.text))};
    if (sheet == Sheet::AnswerKey) block.append(PaperAnswerLine(question.answer));
    return block;
  });
}

}  // namespace

// Reader and layout must agree on the section type, as PaperOf joins them at compile time. The
// check shares no state with them and goes by the file's path.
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
      .paperHeading = QCoreApplication::translate("creator::Paper", "Fill in the blank"),
      .paper = &PaperOf<&quizfile::ReadFillInBlankSection, &FillInBlankBlocks>,
  };
}

}  // namespace creator
