#pragma once
// The quiz on paper: an answer key for the teacher and a worksheet for the
// student, as blocks for the printing module. Reading is the readers' work
// and the layout a pure function of what they read, so that the pages can be
// tested without a printer. Each kind lays out its own questions (its
// definition's `paper`, in creator/<kind>_section.cpp) from the pieces below.

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <array>
#include <vector>

#include "platform/print_document.h"
#include "quizfile/matching.h"
#include "quizfile/message_sink.h"
#include "quizfile/section_kind.h"
#include "quizfile/section_read.h"

namespace creator {

enum class Sheet {
  AnswerKey,  // the questions with the right answers marked
  Worksheet,  // the questions with room for the student's answers
};

// One kind's questions on each sheet, a block per question.
struct PaperBlocks {
  QList<platform::PrintBlock> answerKey;
  QList<platform::PrintBlock> worksheet;
  const QList<platform::PrintBlock>& on(Sheet sheet) const { return sheet == Sheet::AnswerKey ? answerKey : worksheet; }
};

// The sections that the scan found and their readers read, laid out; a kind
// the quiz does not hold, or whose reading failed, is left empty.
struct PaperSections {
  std::array<PaperBlocks, quizfile::kKindCount> kinds;
};

// Reads every section of the quiz with the player's readers; their messages
// go to `sink`. A quiz that cannot be read gives no section.
PaperSections ReadPaperSections(const QString& quizPath, quizfile::MessageSink& sink);

// What stands above the questions: the quiz's file name (may be empty), the
// date the answer key is printed with, and the locale that gives the date's
// words and the paper.
struct SheetHeading {
  QString quizName;
  QDate date;
  QLocale locale;
};

// The pages: a heading block (the sheet's title, the quiz's name, and the
// date on the answer key or lines for the student's name and the date on the
// worksheet), then one block per question, kind by kind in the Test command's
// order, each kind's heading in the block of its first question. No block
// when the sections hold no question at all.
platform::PrintDocument PaperDocument(Sheet sheet, const PaperSections& sections, const SheetHeading& heading);

// How many question blocks `PaperDocument` gives: none means nothing to print.
int PaperQuestionCount(const PaperSections& sections);

// The definitions' order on paper, from 1: the place of each of the `count`
// definitions. It depends on the section's texts alone, so that a worksheet
// and an answer key of one quiz letter the definitions alike whenever they
// are printed, and it never leaves every definition beside its own term.
std::vector<int> MatchingPaperOrder(const quizfile::MatchingSection& section, int count);

// ---- the pieces of the kinds' blocks ----

// A question's first line: its number and its text.
platform::PrintLine PaperQuestionLine(int number, const QString& text);
// The right answer, on the answer key; a note where the quiz gives none.
platform::PrintLine PaperAnswerLine(const QString& answer);
// A box to tick, ticked on the answer key when it is the right one.
platform::PrintLine PaperBoxLine(Sheet sheet, const QString& text, bool right);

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

// One block per question that has a text, as `block(number, question)` lays it out.
template <typename Section, typename Block>
QList<platform::PrintBlock> QuestionBlocks(const Section& section, Block block) {
  QList<platform::PrintBlock> blocks;
  for (int number : NumbersWithText(section)) blocks.append(block(number, section.slot(number)));
  return blocks;
}

// A kind's paper: what `Reader` read, laid out by `Blocks` on each sheet;
// nothing when the reading failed.
template <auto Reader, auto Blocks>
PaperBlocks PaperOf(const QString& quizPath, quizfile::MessageSink& sink) {
  const auto read = Reader(quizPath, sink);
  if (read.outcome != quizfile::ReadOutcome::Read) return {};
  return {Blocks(read.section, Sheet::AnswerKey), Blocks(read.section, Sheet::Worksheet)};
}

}  // namespace creator
