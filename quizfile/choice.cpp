/*
 * Reads the choice questions of a quiz file into numbered slots, and writes such questions out
 * again as JSON or as quiz text. The body reader and ReadChoiceBlock draw on the same
 * QuizLineReader, so each goes on where the other stopped: a question line is followed by its
 * whole block, and only then is the next entry looked at. A block's faults are collected as data
 * while reading, and ReportBlock turns them into messages afterwards, so a block can also be read
 * without a sink.
 */
#include "quizfile/choice.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <optional>

#include "quizfile/section_body.h"
#include "quizfile/text_rules.h"

namespace quizfile {

namespace {

using Section = ChoiceSection;

constexpr char kNoPoint[] =
    QT_TRANSLATE_NOOP("quizfile::ChoiceSection", "no . where one expected. Question file must be redone.");

// The index of an answer line's letter, "c. Mars" giving 2; nullopt for any other line.
std::optional<int> AnswerIndex(QStringView line) {
  // "a." alone passes, as an answer with empty text.
  if (line.size() < 2 || line.at(1) != u'.') return std::nullopt;
  const int index = line.at(0).unicode() - u'a';
  // Capital letters fall below 0 and "k." gives 10, so neither starts an answer; ReadChoiceBlock
  // then tries such a line as the end marker, an attachment or the key.
  if (index < 0 || index >= kMaxChoiceAnswers) return std::nullopt;
  return index;
}

// Gives an empty string when `last` lies before `first`.
QString LettersFrom(int first, int last) {
  QString letters;
  for (int i = first; i <= last; ++i) letters += QChar(u'a' + i);
  return letters;
}

// The messages a block's faults give, in the player's words.
void ReportBlock(const ChoiceBlock& block, int number, MessageSink& sink) {
  const QString n = MessageNumber(number);
  for (const QChar letter : block.missingLetters)
    sink.showMessage(
        QCoreApplication::translate("quizfile::ChoiceSection", "No answer %1. for choice question%2 in the file.")
            .arg(letter)
            .arg(n));
  // Places kept for skipped letters count here: a block with only "b. Mars" has two entries, so it
  // is reported for the missing "a" and not for being short.
  if (block.answers.size() < kMinChoiceAnswers)
    sink.showMessage(
        QCoreApplication::translate("quizfile::ChoiceSection", "Choice question%1 has fewer than two answers.").arg(n));
  if (!block.keyWithoutAnswer.isEmpty())
    sink.showMessage(QCoreApplication::translate("quizfile::ChoiceSection",
                                                 "The right answers of choice question%1 name \"%2\", "
                                                 "which is no answer.")
                         .arg(n, block.keyWithoutAnswer));
  if (block.keyMissing)
    sink.showMessage(QCoreApplication::translate("quizfile::ChoiceSection",
                                                 "Mistake in question file. No right answer indicated for choice "
                                                 "question%1")
                         .arg(n));
}

// Reads the body of the section, its marker line already read.
class SectionBodyReader {
 public:
  SectionBodyReader(QuizLineReader& lines, MessageSink& sink) : lines_(lines), sink_(sink) {}

  ReadOutcome read(Section& section) {
    return ReadEntryLines(lines_, sink_, "quizfile::ChoiceSection", kNoPoint,
                          [&](QStringView line) { return readEntry(line, section); });
  }

 private:
  // Returns false when the section ends with this entry.
  bool readEntry(QStringView line, Section& section) {
    if (const std::optional<int> number = HeadNumber(HeadBeforeFirstPointView(line)))
      return readQuestion(*number, line, section);
    // Without a current question, before the first one or after one left out, the line is dropped.
    if (current_) TakeAttachment(line, section.slot(*current_));
    return true;
  }

  bool readQuestion(int number, QStringView questionLine, Section& section) {
    // Counts the question lines met, not those stored, so a number outside the slots also uses up
    // one of the 30.
    ++questionLines_;
    const bool stored = Section::isSlot(number) && questionLines_ <= Section::kMaxQuestions;
    // Equality gives this message once, at the 31st question line; later ones are left out in
    // silence, whatever their number.
    if (questionLines_ == Section::kMaxQuestions + 1)
      sink_.showMessage(QCoreApplication::translate(
                            "quizfile::ChoiceSection",
                            "There are more than %1 choice questions in the file; only the first %1 are used.")
                            .arg(Section::kMaxQuestions));
    else if (questionLines_ <= Section::kMaxQuestions && !Section::isSlot(number))
      sink_.showMessage(QCoreApplication::translate("quizfile::ChoiceSection",
                                                    "Question number%1 is outside 1 to %2; the question is left out.")
                            .arg(MessageNumber(number), QString::number(Section::kMaxQuestions)));
    const QString text = TrimBlanks(TextAfterFirstPointView(questionLine));
    // Read even when the question is not stored, so that its answer and key lines are not taken
    // for entries of the section.
    const ChoiceBlock block = ReadChoiceBlock(lines_);
    // Cleared before any way out, so that attachment lines after a question left out do not land
    // in the previous question's slot.
    current_.reset();
    if (block.fileEnded) {
      sink_.showMessage(
          QCoreApplication::translate("quizfile::ChoiceSection",
                                      "The question file ends inside question%1; the question is left out.")
              .arg(MessageNumber(number)));
      return false;
    }
    ReportBlock(block, number, sink_);
    if (stored) {
      ChoiceQuestion& question = section.slot(number);
      question = ChoiceQuestion{text, block.answers, block.key, {}, {}};
      ++section.questionCount;
      current_ = number;
      // The line that stood where the key was expected has already been consumed, so it is handed
      // on here.
      TakeAttachment(block.attachmentLine, question);
    }
    return !block.sectionEnded && !lines_.atEnd();
  }

  QuizLineReader& lines_;
  MessageSink& sink_;
  std::optional<int> current_;  // the slot that "url." and "mm." lines refer to
  int questionLines_ = 0;
};

QJsonObject QuestionJson(const ChoiceQuestion& question) {
  return {{"text", question.text},
          {"answers", QJsonArray::fromStringList(question.answers)},
          {"key", question.key},
          {"infoUrl", question.infoUrl},
          {"mediaFile", question.mediaFile}};
}

}  // namespace

// Marking letters in a table first removes repeats and sets the order: "C, a c" with three answers
// gives "ac". With two answers the key is "a", and `others` gains "Cc", as written.
QString ChoiceKey(QStringView keyLine, int answerCount, QString* others) {
  std::array<bool, kMaxChoiceAnswers> named{};
  for (const QChar c : keyLine) {
    if (c.isSpace() || c == u',') continue;
    const int index = c.toLower().unicode() - u'a';
    if (index >= 0 && index < answerCount)
      named[static_cast<size_t>(index)] = true;
    else if (others)
      *others += c;
  }
  QString key;
  for (int i = 0; i < kMaxChoiceAnswers; ++i)
    if (named[static_cast<size_t>(i)]) key += QChar(u'a' + i);
  return key;
}

ChoiceBlock ReadChoiceBlock(QuizLineReader& lines) {
  ChoiceBlock block;
  while (true) {
    if (lines.atEnd()) {
      block.fileEnded = true;
      return block;
    }
    const QStringView line = TrimBlanksView(lines.readLineView());
    if (line.isEmpty()) continue;
    if (const std::optional<int> index = AnswerIndex(line)) {
      // After "a." alone, a "d." line finds 1 expected and index 3: "bc" is noted as missing, two
      // empty answers are added, and the text lands at index 3. A letter that comes again or too
      // late is appended at the next place, and the letter expected there is noted as missing.
      const auto expected = static_cast<int>(block.answers.size());
      // A skipped letter keeps its place, empty, so that the key's letters
      // still name the answers written under them.
      if (*index != expected) block.missingLetters += LettersFrom(expected, std::max(expected, *index - 1));
      while (block.answers.size() < *index) block.answers.append(QString());
      block.answers.append(TrimBlanks(line.sliced(2)));
      continue;
    }
    if (HoldsEnd(line)) {
      block.keyMissing = block.sectionEnded = true;
    } else if (ReadAttachmentLine(line)) {
      block.keyMissing = true;
      // Copied, because the block outlives the line view.
      block.attachmentLine = line.toString();
    } else {
      block.key = ChoiceKey(line, static_cast<int>(block.answers.size()), &block.keyWithoutAnswer);
      // A key of unknown letters only, such as "x" after two answers, does not count as missing,
      // so it brings one message instead of two; a lone comma does count.
      block.keyMissing = block.key.isEmpty() && block.keyWithoutAnswer.isEmpty();
    }
    return block;
  }
}

SectionRead<ChoiceSection> ReadChoiceSection(const QString& quizPath, MessageSink& sink) {
  // Each call makes a new body reader, so the question count and current slot start afresh.
  return ReadFirstSection<Section>(
      quizPath, SectionKind::Choice, sink,
      [&sink](QuizLineReader& lines, Section& section) { return SectionBodyReader(lines, sink).read(section); });
}

QJsonObject SectionJson(const ChoiceSection& section) { return QuestionsJson(section, &QuestionJson); }

QString ChoiceLayout(const SectionItems& items) {
  QList<LetteredBlock> blocks;
  // Moves the right letters from second place to last; value() and mid() give empty results for an
  // item that is too short.
  for (const QStringList& item : items) blocks.append({item.value(0), item.mid(2), item.value(1)});
  return LetteredBlocksLayout(SectionKind::Choice, blocks);
}

QString ChoiceSkeletonOf(int count, int answers) {
  // The two extra places are the question and its right letters, ahead of the answers.
  QStringList untouched(2 + answers);
  return ChoiceLayout(SectionItems(count, untouched));
}

QString ChoiceSkeleton(int count) { return ChoiceSkeletonOf(count, 4); }

}  // namespace quizfile
