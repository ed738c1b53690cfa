#pragma once
// What the creator knows about each kind of section: the Insert command's
// texts and bounds, its skeleton, its check and its line of the Test summary.
// UI-free, so that the command line runs the same checks.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "quizfile/message_sink.h"
#include "quizfile/section_kind.h"
#include "quizfile/text_rules.h"

namespace creator {

struct PaperBlocks;  // creator/paper_layout.h

// Reads the saved quiz at `path` and reports through `sink`; returns the count
// to store, or std::nullopt when the check gives up and stores nothing.
using CheckFunction = std::optional<int> (*)(const QString& path, quizfile::MessageSink& sink);
// The skeleton for `count` items, each line ended by CR LF.
using TemplateFunction = QString (*)(int count);

// The line end of skeletons and of the Test summary.
using quizfile::kCrLf;

struct SectionDefinition {
  quizfile::SectionKind kind;
  QString menuItemName;  // e.g. "mnuMultiple"
  QString refusal;       // shown when the quiz already holds the section
  QString title;         // the title of the input box asking for the number of items
  int minimum = 1;       // the number of items the Insert command accepts
  int maximum = 20;
  QString summaryLine;  // the Test summary's line, e.g. "There were %1 multiple choice questions in the file."
  TemplateFunction makeTemplate = nullptr;
  CheckFunction check = nullptr;
  // For a kind whose items hold a number of answers that the teacher chooses:
  // the skeleton of `count` items of `answers` answers each, and the bounds
  // and proposal of the second input box.
  QString (*makeTemplateOf)(int count, int answers) = nullptr;
  int minimumAnswers = 0;
  int maximumAnswers = 0;
  int proposedAnswers = 0;
  // Listed in the Test summary and the check report only when the quiz holds
  // the kind's marker (a kind newer than their first form).
  bool summaryOnlyWhenPresent = false;
  // The kind on paper: the heading over its questions, and its questions
  // read and laid out for the answer key and the worksheet.
  QString paperHeading;
  PaperBlocks (*paper)(const QString& quizPath, quizfile::MessageSink& sink) = nullptr;

  // The input box's prompt and the message for a number out of range name the
  // bounds, e.g. "Must be number between 1 and 20".
  QString prompt() const;
  QString rangeMessage() const;
  QString answersPrompt() const;
  QString answersRangeMessage() const;
};

// What the input box proposes for every kind.
inline constexpr QLatin1String kProposedItemCount("5");

SectionDefinition MultipleChoiceDefinition();
SectionDefinition MatchingDefinition();
SectionDefinition TrueFalseDefinition();
SectionDefinition FillInBlankDefinition();
SectionDefinition EssayDefinition();
SectionDefinition ChoiceDefinition();

// What the creator's window and Test command need to list a kind: its Insert
// menu item and its places in the menu and in the Test command.
struct CreatorKind {
  quizfile::SectionKind kind;
  struct {
    const char* source;   // the Insert menu item, with its access key
    const char* comment;  // the translation's disambiguation
  } insertCaption;
  SectionDefinition (*definition)();  // bounds, skeleton, check and summary line
  int insertPosition;                 // the item's place in the Insert menu, from 0
  int testPosition;                   // the check's place in the Test run and its summary, from 0
};

// The creator's registry: every kind once, in scan order.
const std::array<CreatorKind, quizfile::kKindCount>& CreatorKinds();

// The registry in the order of one of its positions, e.g.
// CreatorKindsBy(&CreatorKind::insertPosition).
std::vector<const CreatorKind*> CreatorKindsBy(int CreatorKind::*position);

// In the order in which the Test command runs the checks and lists the counts:
// multiple choice, matching, true/false, fill in the blank, essay.
std::vector<SectionDefinition> SectionsInTestOrder();

}  // namespace creator
