#include "creator/section_check.h"

#include <QCoreApplication>
#include "creator/paper_layout.h"
#include "creator/section_definition.h"
#include "quizfile/multiple_choice.h"
#include "quizfile/text_rules.h"

namespace creator {

namespace {

using quizfile::MessageNumber;

constexpr char kNoEnd[] =
    QT_TRANSLATE_NOOP("creator::MultipleChoiceSection", "No |end| statement after the multiple choice questions.");

enum class BlockEnd { Complete, AnswerHoldsEnd, FileEndedInside };

// The four lines that follow a question line, read as they come, blank or not.
BlockEnd CheckQuestionBlock(quizfile::QuizLineReader& reader, int number, quizfile::MessageSink& sink) {
  const QString n = MessageNumber(number);
  QStringList emptyChoices;
  for (const QChar letter : {u'a', u'b', u'c'}) {
    if (reader.atEnd()) return BlockEnd::FileEndedInside;
    const QString label = letter + QStringLiteral(".");
    const QStringView choice = quizfile::TrimBlanksView(reader.readLineView());
    if (!choice.startsWith(label))
      sink.showMessage(
          QCoreApplication::translate("creator::MultipleChoiceSection", "No answer %1 for multiple choice question %2")
              .arg(label, n));
    else if (quizfile::TrimBlanksView(choice.sliced(label.size())).isEmpty())
      emptyChoices.append(label);
  }
  if (reader.atEnd()) return BlockEnd::FileEndedInside;
  const QStringView answerLine = quizfile::TrimBlanksView(reader.readLineView());
  // Only a capital A to C lower-cases to a small a to c.
  const QChar letter = answerLine.isEmpty() ? QChar() : answerLine.front().toLower();
  if (letter != u'a' && letter != u'b' && letter != u'c')
    sink.showMessage(QCoreApplication::translate("creator::MultipleChoiceSection",
                                                 "No right answer indicated for multiple choice question %1")
                         .arg(n));
  else
    // An untouched skeleton is told once, by its missing right answer; a
    // question given its answer shows a choice with nothing to choose.
    for (const QString& label : emptyChoices)
      sink.showMessage(QCoreApplication::translate("creator::MultipleChoiceSection",
                                                   "Answer %1 of multiple choice question %2 is empty")
                           .arg(label, n));
  return quizfile::HoldsEnd(answerLine) ? BlockEnd::AnswerHoldsEnd : BlockEnd::Complete;
}

// A question line and the four lines of its block; other lines with a point
// (`url.`, `mm.`) belong to the question before them.
LineVerdict CheckMultipleChoiceLine(QStringView line, quizfile::QuizLineReader& reader, CheckProgress& progress,
                                    quizfile::MessageSink& sink) {
  const std::optional<int> head = quizfile::HeadNumber(quizfile::HeadBeforeFirstPointView(line));
  if (!head) return LineVerdict::Continue;
  progress.lastNumber = *head;
  // A file that stops inside a block has lost its end as well; as with any
  // missing end, nothing is counted.
  const BlockEnd blockEnd = CheckQuestionBlock(reader, *head, sink);
  if (blockEnd == BlockEnd::FileEndedInside) return LineVerdict::FileEndedInside;
  ++progress.count;
  return blockEnd == BlockEnd::AnswerHoldsEnd ? LineVerdict::SectionEnded : LineVerdict::Continue;
}

// Reads the section of the saved quiz as the player will, and says in the
// teacher's terms what the player would trip over.
std::optional<int> CheckMultipleChoice(const QString& path, quizfile::MessageSink& out) {
  return RunSectionCheck(
      path,
      {.kind = quizfile::SectionKind::MultipleChoice,
       .noSection = QCoreApplication::translate("creator::MultipleChoiceSection", "error in file"),
       .noEnd = QCoreApplication::translate("creator::MultipleChoiceSection", kNoEnd),
       .strayBar =
           QCoreApplication::translate("creator::MultipleChoiceSection",
                                       "There appears to be no |end| statement after the multiple choice questions."),
       .noPoint = QCoreApplication::translate(
           "creator::MultipleChoiceSection",
           "no . where one expected. Multiple choice question %1 Cannot finish testing file."),
       .beyondPlayer = QCoreApplication::translate("creator::MultipleChoiceSection",
                                                   "The player shows only the first %1 multiple choice questions: this "
                                                   "one and those after it are never shown."),
       .checkLine = &CheckMultipleChoiceLine},
      out);
}

// ---- on paper ----

using platform::PrintBlock;

QList<PrintBlock> MultipleChoiceBlocks(const quizfile::MultipleChoiceSection& section, Sheet sheet) {
  return QuestionBlocks(section, [sheet](int number, const quizfile::MultipleChoiceQuestion& question) {
    PrintBlock block{PaperQuestionLine(number, question.text),
                     PaperBoxLine(sheet, question.choiceA, question.rightLetter == u"a"),
                     PaperBoxLine(sheet, question.choiceB, question.rightLetter == u"b"),
                     PaperBoxLine(sheet, question.choiceC, question.rightLetter == u"c")};
    if (sheet == Sheet::AnswerKey) block.append(PaperAnswerLine(question.rightLetter));
    return block;
  });
}

}  // namespace

SectionDefinition MultipleChoiceDefinition() {
  return {
      .kind = quizfile::SectionKind::MultipleChoice,
      .menuItemName = QStringLiteral("mnuMultiple"),
      .refusal = QCoreApplication::translate("creator::MultipleChoiceSection",
                                             "This quiz already contains a multiple choice section."),
      .title = QCoreApplication::translate("creator::MultipleChoiceSection", "Multiple choice question items"),
      .minimum = 1,
      .maximum = 20,
      //: %1 is the count with a blank before it: the summary has always set it off so.
      .summaryLine = QCoreApplication::translate("creator::MultipleChoiceSection",
                                                 "There were %1 multiple choice questions in the file."),
      .makeTemplate = &quizfile::MultipleChoiceSkeleton,
      .check = &CheckMultipleChoice,
      .paperHeading = QCoreApplication::translate("creator::Paper", "Multiple choice"),
      .paper = &PaperOf<&quizfile::ReadMultipleChoiceSection, &MultipleChoiceBlocks>,
  };
}

}  // namespace creator
