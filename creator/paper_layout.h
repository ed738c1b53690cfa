#pragma once
// The quiz on paper: an answer key for the teacher and a worksheet for the
// student, as blocks for the printing module. Reading is the readers' work
// and the layout a pure function of what they read, so that the pages can be
// tested without a printer.

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

#include "platform/print_document.h"
#include "quizfile/choice.h"
#include "quizfile/essay.h"
#include "quizfile/fill_in_blank.h"
#include "quizfile/matching.h"
#include "quizfile/message_sink.h"
#include "quizfile/multiple_choice.h"
#include "quizfile/true_false.h"

namespace creator {

enum class Sheet {
  AnswerKey,  // the questions with the right answers marked
  Worksheet,  // the questions with room for the student's answers
};

// The sections that the scan found and their readers read; a kind the quiz
// does not hold, or whose reading failed, is left empty.
struct PaperSections {
  std::optional<quizfile::MultipleChoiceSection> multipleChoice;
  std::optional<quizfile::MatchingSection> matching;
  std::optional<quizfile::EssaySection> essay;
  std::optional<quizfile::TrueFalseSection> trueFalse;
  std::optional<quizfile::FillInBlankSection> fillInBlank;
  std::optional<quizfile::ChoiceSection> choice;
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

}  // namespace creator
