/*
 * Reads the multiple-choice section of a quiz into a table of numbered questions, and turns such
 * questions into JSON and back into section text. Reading goes entry by entry: a question line
 * makes the body reader take four more lines, three choices and the answer, from the same line
 * reader, so the position in the file is shared between the entry loop and the question code. The
 * slot stored last is remembered, because attachment lines name no question themselves. Faults in
 * the text go to the message sink.
 */
#include "quizfile/multiple_choice.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <optional>

#include "quizfile/line_reader.h"
#include "quizfile/section_body.h"
#include "quizfile/section_kind.h"
#include "quizfile/text_rules.h"

namespace quizfile {

namespace {

using Section = MultipleChoiceSection;

// Only marked for translation here and looked up when shown, so the context given along with it
// must stay the same string as in the macro.
constexpr char kNoPoint[] =
    QT_TRANSLATE_NOOP("quizfile::MultipleChoiceSection", "no . where one expected. Question file must be redone.");
constexpr char kNoRightAnswer[] = QT_TRANSLATE_NOOP(
    "quizfile::MultipleChoiceSection", "Mistake in question file. No right answer indicated for question %1");

QString NoChoiceMessage(QChar letter) {
  return QCoreApplication::translate("quizfile::MultipleChoiceSection", "No answer %1. for a question in the file.")
      .arg(letter);
}

QString OutsideTableMessage(int number) {
  return QCoreApplication::translate("quizfile::MultipleChoiceSection",
                                     "Question number%1 is outside 1 to %2; the question is left out.")
      .arg(MessageNumber(number), QString::number(Section::kMaxQuestions));
}

QString EndsInsideBlockMessage(int number) {
  return QCoreApplication::translate("quizfile::MultipleChoiceSection",
                                     "The question file ends inside question%1; the question is left out.")
      .arg(MessageNumber(number));
}

// The single arg call fills both places, since it replaces every %1.
QString TooManyQuestions() {
  return QCoreApplication::translate(
             "quizfile::MultipleChoiceSection",
             "There are more than %1 multiple-choice questions in the file; only the first %1 are used.")
      .arg(Section::kMaxQuestions);
}

// Reads the body of the section, its marker line already read.
class SectionBodyReader {
 public:
  SectionBodyReader(QuizLineReader& lines, MessageSink& sink) : lines_(lines), sink_(sink) {}

  ReadOutcome read(Section& section) {
    return ReadEntryLines(lines_, sink_, "quizfile::MultipleChoiceSection", kNoPoint,
                          [&](QStringView line) { return readEntry(line, section); });
  }

 private:
  // Returns false when the section ends with this entry.
  bool readEntry(QStringView line, Section& section) {
    const QStringView head = HeadBeforeFirstPointView(line);
    // A numeric head decides that the line opens a question; any other entry counts only as an
    // attachment to the question stored last.
    if (const std::optional<int> number = HeadNumber(head)) return readQuestion(*number, line, section);
    if (current_) TakeAttachment(line, section.slot(*current_));
    return true;
  }

  bool readQuestion(int number, QStringView questionLine, Section& section) {
    // Refused questions count too: a question numbered 45 uses up one of the 30 places.
    ++questionLines_;
    // A block that names no slot is still read through, so that its choice
    // lines are not taken for entries of their own.
    const bool stored = Section::isSlot(number) && questionLines_ <= Section::kMaxQuestions;
    // Testing for equality gives the message once: with 32 question lines the 31st reports and the
    // 32nd is passed over in silence, whatever its number.
    if (questionLines_ == Section::kMaxQuestions + 1)
      sink_.showMessage(TooManyQuestions());
    else if (questionLines_ <= Section::kMaxQuestions && !Section::isSlot(number))
      sink_.showMessage(OutsideTableMessage(number));

    MultipleChoiceQuestion scratch;
    MultipleChoiceQuestion& question = stored ? section.slot(number) : scratch;
    // The choices wait here until the answer line is known to exist, so a block cut short changes
    // nothing in the slot, not even a question stored there earlier.
    std::optional<QString> choices[3];
    for (int i = 0; i < 3; ++i) {
      choices[i] = readChoice(QChar(u'a' + i));
      if (!choices[i]) return blockCutShort(number);
    }
    if (lines_.atEnd()) return blockCutShort(number);
    const QStringView answer = TrimBlanksView(lines_.readLineView());

    AssignText(question.text, TextAfterFirstPointView(questionLine));
    question.choiceA = *choices[0];
    question.choiceB = *choices[1];
    question.choiceC = *choices[2];
    // Only the first character counts, in either case: "B. Paris" gives "b". An empty line gives a
    // null character, which matches no letter and is reported.
    const QChar letter = answer.isEmpty() ? QChar() : answer.front().toLower();
    if (letter == u'a' || letter == u'b' || letter == u'c')
      question.rightLetter = letter;
    else
      sink_.showMessage(
          QCoreApplication::translate("quizfile::MultipleChoiceSection", kNoRightAnswer).arg(MessageNumber(number)));

    if (stored) {
      // A repeated number counts again although it fills the same slot.
      ++section.questionCount;
      current_ = number;
    } else {
      // Without this, attachments after a left-out question would go to the one stored before it.
      current_.reset();
    }
    // The answer line is already taken from the reader, so its end mark must be looked for here;
    // the question itself is kept.
    return !HoldsEnd(answer) && !lines_.atEnd();
  }

  // The choice line as it comes, blank or not; nullopt at the end of the file.
  std::optional<QString> readChoice(QChar letter) {
    // Tested before reading, because an empty view at the end of the file would look like a blank
    // choice line.
    if (lines_.atEnd()) return std::nullopt;
    const QString choice = TrimBlanks(lines_.readLineView());
    const QChar label[] = {letter, u'.'};
    // A wrong label is reported but the line is still kept as the choice. Case matters: "A." does
    // not pass for "a.".
    if (!choice.startsWith(QStringView(label, 2))) sink_.showMessage(NoChoiceMessage(letter));
    return choice;
  }

  bool blockCutShort(int number) {
    sink_.showMessage(EndsInsideBlockMessage(number));
    return false;
  }

  QuizLineReader& lines_;
  MessageSink& sink_;
  std::optional<int> current_;  // the slot that "url." and "mm." lines refer to
  int questionLines_ = 0;
};

QJsonObject QuestionJson(const MultipleChoiceQuestion& question) {
  return {{"text", question.text},          {"choiceA", question.choiceA},         {"choiceB", question.choiceB},
          {"choiceC", question.choiceC},    {"rightLetter", question.rightLetter}, {"infoUrl", question.infoUrl},
          {"mediaFile", question.mediaFile}};
}

}  // namespace

SectionRead<MultipleChoiceSection> ReadMultipleChoiceSection(const QString& quizPath, MessageSink& sink) {
  // Each reading gets a body reader of its own, so its count and current slot start afresh.
  return ReadFirstSection<Section>(
      quizPath, SectionKind::MultipleChoice, sink,
      [&sink](QuizLineReader& lines, Section& section) { return SectionBodyReader(lines, sink).read(section); });
}

QJsonObject SectionJson(const MultipleChoiceSection& section) { return QuestionsJson(section, &QuestionJson); }

QString MultipleChoiceLayout(const SectionItems& items) {
  QList<LetteredBlock> blocks;
  // Fields an item lacks come out as empty strings, which lets the skeleton pass empty items.
  for (const QStringList& item : items)
    blocks.append({item.value(0), {item.value(1), item.value(2), item.value(3)}, item.value(4)});
  return LetteredBlocksLayout(SectionKind::MultipleChoice, blocks);
}

QString MultipleChoiceSkeleton(int count) { return MultipleChoiceLayout(SectionItems(count)); }

}  // namespace quizfile
