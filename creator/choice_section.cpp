/*
 * Checks the choice section of a quiz file and lays it out for paper, then offers both through one
 * definition record. For a check, RunSectionCheck is handed CheckChoiceLine as a callback, which
 * reads a question's whole block from the shared reader and sends what it finds to the message
 * sink. For paper, ChoiceBlocks turns the section read by ReadChoiceSection into print lines.
 * Nothing here keeps state between calls: the count and the last number live in the caller's
 * CheckProgress.
 */
#include <QCoreApplication>

#include "creator/section_check.h"
#include "creator/paper_layout.h"
#include "creator/section_definition.h"
#include "quizfile/choice.h"
#include "quizfile/text_rules.h"

namespace creator {

namespace {

using quizfile::MessageNumber;

// What the player would trip over in a question's block, in the teacher's terms.
void ReportBlock(const quizfile::ChoiceBlock& block, int number, quizfile::MessageSink& sink) {
  const QString n = MessageNumber(number);
  for (const QChar letter : block.missingLetters)
    sink.showMessage(QCoreApplication::translate("creator::ChoiceSection", "No answer %1. for choice question %2")
                         .arg(letter)
                         .arg(n));
  // The message says "two" in words while the test uses the constant, so a change to
  // kMinChoiceAnswers needs new wording and translations too.
  if (block.answers.size() < quizfile::kMinChoiceAnswers)
    sink.showMessage(
        QCoreApplication::translate("creator::ChoiceSection", "Choice question %1 has fewer than two answers").arg(n));
  // Both texts go into one arg call, so a percent sign and digit in the teacher's own key text is
  // not taken for a placeholder.
  if (!block.keyWithoutAnswer.isEmpty())
    sink.showMessage(
        QCoreApplication::translate("creator::ChoiceSection",
                                    "The right answers of choice question %1 name \"%2\", which is no answer")
            .arg(n, block.keyWithoutAnswer));
  if (block.keyMissing)
    sink.showMessage(
        QCoreApplication::translate("creator::ChoiceSection", "No right answer indicated for choice question %1")
            .arg(n));
}

// A question line and the answer and key lines of its block; other lines
// with a point (`url.`, `mm.`) belong to the question before them.
LineVerdict CheckChoiceLine(QStringView line, quizfile::QuizLineReader& reader, CheckProgress& progress,
                            quizfile::MessageSink& sink) {
  const std::optional<int> head = quizfile::HeadNumber(quizfile::HeadBeforeFirstPointView(line));
  if (!head) return LineVerdict::Continue;
  // Noted before the block is read, so the number is already there when the file ends inside this
  // question.
  progress.lastNumber = *head;
  const quizfile::ChoiceBlock block = quizfile::ReadChoiceBlock(reader);
  // A block cut off by the end of the file is neither reported on nor counted; the verdict alone
  // tells the caller.
  if (block.fileEnded) return LineVerdict::FileEndedInside;
  ReportBlock(block, *head, sink);
  // The question counts even when its block had faults, and also when the section ended with it.
  // In that case the block reader has already met the end, so the verdict must pass it on.
  ++progress.count;
  return block.sectionEnded ? LineVerdict::SectionEnded : LineVerdict::Continue;
}

std::optional<int> CheckChoice(const QString& path, quizfile::MessageSink& out) {
  return RunSectionCheck(
      path,
      {.kind = quizfile::SectionKind::Choice,
       .noSection = QCoreApplication::translate("creator::ChoiceSection", "error in choice questions"),
       .noEnd = QCoreApplication::translate("creator::ChoiceSection", "No |end| statement after the choice questions."),
       .strayBar = QCoreApplication::translate("creator::ChoiceSection",
                                               "There appears to be no |end| statement after the choice questions."),
       .noPoint = QCoreApplication::translate(
           "creator::ChoiceSection", "no . where one expected. Choice question %1 Cannot finish testing file."),
       .beyondPlayer = QCoreApplication::translate("creator::ChoiceSection",
                                                   "The player shows only the first %1 choice questions: this one "
                                                   "and those after it are never shown."),
       .checkLine = &CheckChoiceLine},
      out);
}

// ---- on paper ----

using platform::PrintBlock;

// One box per answer; the answer key ticks every right one and names their letters.
QList<PrintBlock> ChoiceBlocks(const quizfile::ChoiceSection& section, Sheet sheet) {
  return QuestionBlocks(section, [sheet](int number, const quizfile::ChoiceQuestion& question) {
    PrintBlock block{PaperQuestionLine(number, question.text)};
    QStringList rightLetters;
    for (qsizetype i = 0; i < question.answers.size(); ++i) {
      // Letters follow position: index 0 is a, index 2 is c. With three answers and a key holding
      // a and c, the first and third boxes are marked right and the answer line reads "a, c".
      const QChar letter(u'a' + static_cast<int>(i));
      const bool right = question.key.contains(letter);
      if (right) rightLetters.append(letter);
      block.append(PaperBoxLine(sheet, QStringLiteral("%1. %2").arg(letter).arg(question.answers.at(i)), right));
    }
    if (sheet == Sheet::AnswerKey) block.append(PaperAnswerLine(rightLetters.join(QStringLiteral(", "))));
    return block;
  });
}

}  // namespace

// Built afresh on each call, so the translated texts follow the translator installed at that
// moment. PaperOf binds the section reader and the block layout at compile time.
SectionDefinition ChoiceDefinition() {
  return {
      .kind = quizfile::SectionKind::Choice,
      .menuItemName = QStringLiteral("mnuChoice"),
      .refusal = QCoreApplication::translate("creator::ChoiceSection", "This quiz already contains a choice section."),
      .title = QCoreApplication::translate("creator::ChoiceSection", "Choice question items"),
      .minimum = 1,
      .maximum = quizfile::ChoiceSection::kMaxQuestions,
      //: %1 is the count with a blank before it: the summary has always set it off so.
      .summaryLine =
          QCoreApplication::translate("creator::ChoiceSection", "There were %1 choice questions in the file."),
      .makeTemplate = &quizfile::ChoiceSkeleton,
      .check = &CheckChoice,
      .makeTemplateOf = &quizfile::ChoiceSkeletonOf,
      .minimumAnswers = quizfile::kMinChoiceAnswers,
      .maximumAnswers = quizfile::kMaxChoiceAnswers,
      .proposedAnswers = 4,
      .summaryOnlyWhenPresent = true,
      .paperHeading = QCoreApplication::translate("creator::Paper", "Choice questions"),
      .paper = &PaperOf<&quizfile::ReadChoiceSection, &ChoiceBlocks>,
  };
}

}  // namespace creator
