#include "creator/paper_layout.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <numeric>

#include "creator/section_definition.h"
#include "quizfile/section_kind.h"
#include "quizfile/text_rules.h"

namespace creator {

namespace {

using platform::PrintBlock;
using platform::PrintLine;
using Style = platform::PrintLine::Style;
using quizfile::SectionKind;

QString HeadingText(const char* text) { return QCoreApplication::translate("creator::Paper", text); }

// A question's first line: its number and its text.
PrintLine QuestionLine(int number, const QString& text) {
  return {Style::Text, QStringLiteral("%1. %2").arg(number).arg(quizfile::TrimBlanks(text))};
}

PrintLine AnswerLine(const QString& answer) {
  return {Style::Answer,
          answer.isEmpty() ? QCoreApplication::translate("creator::Paper", "(The quiz gives no right answer.)")
                           : QCoreApplication::translate("creator::Paper", "Answer: %1").arg(answer),
          1};
}

// A box to tick, ticked on the answer key when it is the right one.
PrintLine BoxLine(Sheet sheet, const QString& text, bool right) {
  return {sheet == Sheet::AnswerKey && right ? Style::TickedBox : Style::Box, text, 1};
}

// Questions 1 to `count` of a table, those that hold a question.
template <typename Section, typename Holds>
std::vector<int> FilledSlots(int count, Holds holds) {
  std::vector<int> numbers;
  for (int number = 1; Section::isSlot(number) && number <= count; ++number)
    if (holds(number)) numbers.push_back(number);
  return numbers;
}

// The numbers of a table's questions that have a text.
template <typename Section>
std::vector<int> NumbersWithText(const Section& section) {
  return FilledSlots<Section>(section.questionCount, [&](int n) { return !section.slot(n).text.isEmpty(); });
}

QList<PrintBlock> MultipleChoiceBlocks(const PaperSections& sections, Sheet sheet) {
  const quizfile::MultipleChoiceSection& section = *sections.multipleChoice;
  QList<PrintBlock> blocks;
  for (int number : NumbersWithText(section)) {
    const quizfile::MultipleChoiceQuestion& question = section.slot(number);
    PrintBlock block{QuestionLine(number, question.text),
                     BoxLine(sheet, question.choiceA, question.rightLetter == u"a"),
                     BoxLine(sheet, question.choiceB, question.rightLetter == u"b"),
                     BoxLine(sheet, question.choiceC, question.rightLetter == u"c")};
    if (sheet == Sheet::AnswerKey) block.append(AnswerLine(question.rightLetter));
    blocks.append(block);
  }
  return blocks;
}

// One box per answer; the answer key ticks every right one and names their letters.
QList<PrintBlock> ChoiceBlocks(const PaperSections& sections, Sheet sheet) {
  const quizfile::ChoiceSection& section = *sections.choice;
  QList<PrintBlock> blocks;
  for (int number : NumbersWithText(section)) {
    const quizfile::ChoiceQuestion& question = section.slot(number);
    PrintBlock block{QuestionLine(number, question.text)};
    QStringList rightLetters;
    for (qsizetype i = 0; i < question.answers.size(); ++i) {
      const QChar letter(u'a' + static_cast<int>(i));
      const bool right = question.key.contains(letter);
      if (right) rightLetters.append(letter);
      block.append(BoxLine(sheet, QStringLiteral("%1. %2").arg(letter).arg(question.answers.at(i)), right));
    }
    if (sheet == Sheet::AnswerKey) block.append(AnswerLine(rightLetters.join(QStringLiteral(", "))));
    blocks.append(block);
  }
  return blocks;
}

QList<PrintBlock> TrueFalseBlocks(const PaperSections& sections, Sheet sheet) {
  const quizfile::TrueFalseSection& section = *sections.trueFalse;
  QList<PrintBlock> blocks;
  for (int number : NumbersWithText(section)) {
    const quizfile::TrueFalseQuestion& question = section.slot(number);
    const QString trueText = QCoreApplication::translate("creator::Paper", "True");
    const QString falseText = QCoreApplication::translate("creator::Paper", "False");
    PrintBlock block{QuestionLine(number, question.text), BoxLine(sheet, trueText, question.answer == u"true"),
                     BoxLine(sheet, falseText, question.answer == u"false")};
    if (sheet == Sheet::AnswerKey)
      block.append(AnswerLine(question.answer.isEmpty()    ? QString()
                              : question.answer == u"true" ? trueText
                                                           : falseText));
    blocks.append(block);
  }
  return blocks;
}

// The sentence with its gap, the first "[" to the next "]", as a line to
// write on; a sentence without a gap gets the line at its end.
QString SentenceWithLine(const QString& sentence) {
  static const QString kWritingLine(14, u'_');
  const QString text = quizfile::TrimBlanks(sentence);
  const qsizetype open = text.indexOf(u'[');
  const qsizetype close = open < 0 ? -1 : text.indexOf(u']', open);
  if (close < 0) return text + u' ' + kWritingLine;
  return text.left(open) + kWritingLine + text.mid(close + 1);
}

QList<PrintBlock> FillInBlankBlocks(const PaperSections& sections, Sheet sheet) {
  const quizfile::FillInBlankSection& section = *sections.fillInBlank;
  QList<PrintBlock> blocks;
  for (int number : NumbersWithText(section)) {
    const quizfile::FillInBlankQuestion& question = section.slot(number);
    PrintBlock block{QuestionLine(number, SentenceWithLine(question.text))};
    if (sheet == Sheet::AnswerKey) block.append(AnswerLine(question.answer));
    blocks.append(block);
  }
  return blocks;
}

std::vector<int> EssayNumbers(const quizfile::EssaySection& section) {
  return FilledSlots<quizfile::EssaySection>(
      section.questionCount, [&](int n) { return !quizfile::TrimBlanks(section.question(n)).isEmpty(); });
}

QList<PrintBlock> EssayBlocks(const PaperSections& sections, Sheet sheet) {
  // Ruled room for the answer, or a little for the teacher's notes.
  constexpr int kAnswerRules = 8;
  constexpr int kNoteRules = 3;
  const quizfile::EssaySection& section = *sections.essay;
  QList<PrintBlock> blocks;
  for (int number : EssayNumbers(section)) {
    PrintBlock block{QuestionLine(number, section.question(number))};
    const bool key = sheet == Sheet::AnswerKey;
    for (int rule = 0; rule < (key ? kNoteRules : kAnswerRules); ++rule)
      block.append(
          {Style::Rule, key && rule == 0 ? QCoreApplication::translate("creator::Paper", "Notes:") : QString(), 1});
    blocks.append(block);
  }
  return blocks;
}

int MatchingCount(const quizfile::MatchingSection& section) {
  return std::min(section.termCount, quizfile::kMaxMatchingItems);
}

QChar LetterAt(int place) { return QChar(u'a' + place); }

// The whole section is one question: the terms, each with a line for the
// letter, then the lettered definitions; on the answer key each term with its
// definition.
QList<PrintBlock> MatchingBlocks(const PaperSections& sections, Sheet sheet) {
  const quizfile::MatchingSection& section = *sections.matching;
  const int count = MatchingCount(section);
  if (count == 0) return {};
  const std::vector<int> order = MatchingPaperOrder(section, count);
  PrintBlock block;
  if (sheet == Sheet::Worksheet) {
    block.append(
        {Style::Text, QCoreApplication::translate(
                          "creator::Paper", "Write the letter of the right definition on the line before each term.")});
    for (int number = 1; number <= count; ++number)
      block.append(
          {Style::Text, QStringLiteral("____ %1. %2").arg(number).arg(quizfile::TrimBlanks(section.term(number))), 1});
    block.append({Style::Text, QString(), 1});
    for (int place = 0; place < count; ++place)
      block.append({Style::Text,
                    QStringLiteral("%1. %2")
                        .arg(LetterAt(place))
                        .arg(quizfile::TrimBlanks(section.definition(order[static_cast<size_t>(place)]))),
                    1});
    return {block};
  }
  for (int number = 1; number <= count; ++number) {
    const auto place = std::find(order.begin(), order.end(), number) - order.begin();
    block.append({Style::Answer,
                  QStringLiteral("%1. %2 \u2014 %3. %4")
                      .arg(number)
                      .arg(quizfile::TrimBlanks(section.term(number)), QString(LetterAt(static_cast<int>(place))),
                           quizfile::TrimBlanks(section.definition(number))),
                  1});
  }
  return {block};
}

// What the paper knows of each kind, in scan order.
struct PaperKind {
  SectionKind kind;
  const char* heading;
  void (*read)(const QString& quizPath, quizfile::MessageSink& sink, PaperSections& sections);
  QList<PrintBlock> (*blocks)(const PaperSections& sections, Sheet sheet);
};

// Keeps what a reader read; a failed reading leaves the kind empty.
template <auto Reader, auto Member>
void ReadInto(const QString& quizPath, quizfile::MessageSink& sink, PaperSections& sections) {
  auto read = Reader(quizPath, sink);
  if (read.outcome == quizfile::ReadOutcome::Read) sections.*Member = std::move(read.section);
}

// The blocks of a kind the quiz holds; none for an empty kind.
template <auto Member, auto Blocks>
QList<PrintBlock> BlocksOf(const PaperSections& sections, Sheet sheet) {
  return (sections.*Member) ? Blocks(sections, sheet) : QList<PrintBlock>();
}

constexpr std::array<PaperKind, quizfile::kKindCount> kPaperKinds = {{
    {SectionKind::MultipleChoice, QT_TRANSLATE_NOOP("creator::Paper", "Multiple choice"),
     &ReadInto<&quizfile::ReadMultipleChoiceSection, &PaperSections::multipleChoice>,
     &BlocksOf<&PaperSections::multipleChoice, &MultipleChoiceBlocks>},
    {SectionKind::Matching, QT_TRANSLATE_NOOP("creator::Paper", "Matching"),
     &ReadInto<&quizfile::ReadMatchingSection, &PaperSections::matching>,
     &BlocksOf<&PaperSections::matching, &MatchingBlocks>},
    {SectionKind::Essay, QT_TRANSLATE_NOOP("creator::Paper", "Essay"),
     &ReadInto<&quizfile::ReadEssaySection, &PaperSections::essay>, &BlocksOf<&PaperSections::essay, &EssayBlocks>},
    {SectionKind::TrueFalse, QT_TRANSLATE_NOOP("creator::Paper", "True or false"),
     &ReadInto<&quizfile::ReadTrueFalseSection, &PaperSections::trueFalse>,
     &BlocksOf<&PaperSections::trueFalse, &TrueFalseBlocks>},
    {SectionKind::FillInBlank, QT_TRANSLATE_NOOP("creator::Paper", "Fill in the blank"),
     &ReadInto<&quizfile::ReadFillInBlankSection, &PaperSections::fillInBlank>,
     &BlocksOf<&PaperSections::fillInBlank, &FillInBlankBlocks>},
    {SectionKind::Choice, QT_TRANSLATE_NOOP("creator::Paper", "Choice questions"),
     &ReadInto<&quizfile::ReadChoiceSection, &PaperSections::choice>, &BlocksOf<&PaperSections::choice, &ChoiceBlocks>},
}};
static_assert(quizfile::InScanOrder(kPaperKinds));

PrintBlock HeadingBlock(Sheet sheet, const SheetHeading& heading) {
  PrintBlock block{{Style::Title, sheet == Sheet::AnswerKey
                                      ? QCoreApplication::translate("creator::Paper", "Answer key")
                                      : QCoreApplication::translate("creator::Paper", "Worksheet")}};
  if (!heading.quizName.isEmpty()) block.append({Style::Text, heading.quizName});
  if (sheet == Sheet::AnswerKey) {
    block.append({Style::Text, heading.locale.toString(heading.date, QLocale::LongFormat)});
  } else {
    block.append({Style::Rule, QCoreApplication::translate("creator::Paper", "Name:")});
    block.append({Style::Rule, QCoreApplication::translate("creator::Paper", "Date:")});
  }
  return block;
}

}  // namespace

PaperSections ReadPaperSections(const QString& quizPath, quizfile::MessageSink& sink) {
  PaperSections sections;
  const quizfile::ScanResult scan = quizfile::ScanQuizSections(quizPath);
  for (const PaperKind& kind : kPaperKinds)
    if (scan.contains(kind.kind)) kind.read(quizPath, sink, sections);
  return sections;
}

platform::PrintDocument PaperDocument(Sheet sheet, const PaperSections& sections, const SheetHeading& heading) {
  platform::PrintDocument document{platform::PaperSizeFor(heading.locale), {}};
  for (const CreatorKind* creatorKind : CreatorKindsBy(&CreatorKind::testPosition)) {
    const PaperKind& kind = kPaperKinds[quizfile::KindIndex(creatorKind->kind)];
    QList<PrintBlock> blocks = kind.blocks(sections, sheet);
    if (blocks.isEmpty()) continue;
    // The heading is never left alone at the foot of a page.
    blocks.first().prepend({Style::Heading, HeadingText(kind.heading)});
    document.blocks += blocks;
  }
  if (!document.blocks.isEmpty()) document.blocks.prepend(HeadingBlock(sheet, heading));
  return document;
}

int PaperQuestionCount(const PaperSections& sections) {
  int count = 0;
  for (const PaperKind& kind : kPaperKinds) count += static_cast<int>(kind.blocks(sections, Sheet::Worksheet).size());
  return count;
}

std::vector<int> MatchingPaperOrder(const quizfile::MatchingSection& section, int count) {
  std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
  std::iota(order.begin(), order.end(), 1);
  // A small generator of our own: the same on every system and library.
  QByteArray texts;
  for (int number = 1; number <= count; ++number)
    texts += (section.term(number) + u'\n' + section.definition(number) + u'\n').toUtf8();
  quint32 state = qChecksum(texts) + 1u;
  for (size_t i = order.size(); i > 1; --i) {
    state = state * 1103515245u + 12345u;
    std::swap(order[i - 1], order[(state >> 8) % i]);
  }
  if (count > 1 && std::is_sorted(order.begin(), order.end()))
    std::rotate(order.begin(), order.begin() + 1, order.end());
  return order;
}

}  // namespace creator
