/*
 * Holds the table of question kinds that the creator offers, and builds the prompts and orderings
 * drawn from it. The table itself stands in scan order; the two numbers closing each row give
 * other orders, and CreatorKindsBy sorts by whichever the caller names. The SectionDefinition
 * methods put their own limits into translated texts.
 */
#include "creator/section_definition.h"

#include <QCoreApplication>

#include <algorithm>

namespace creator {

namespace {

using quizfile::SectionKind;

// Each of the two number columns holds 0 to 5 without a repeat. A new row must keep that up, since
// std::sort leaves rows with equal numbers in no fixed order.
constexpr std::array<CreatorKind, quizfile::kKindCount> kCreatorKinds = {{
    {SectionKind::MultipleChoice,
     QT_TRANSLATE_NOOP3("creator::CreatorWindow", "&Multiple Choice questions", "quizmake Insert menu"),
     &MultipleChoiceDefinition, 0, 0},
    {SectionKind::Matching, QT_TRANSLATE_NOOP3("creator::CreatorWindow", "M&atching questions", "quizmake Insert menu"),
     &MatchingDefinition, 2, 1},
    {SectionKind::Essay, QT_TRANSLATE_NOOP3("creator::CreatorWindow", "&Essay questions", "quizmake Insert menu"),
     &EssayDefinition, 3, 4},
    {SectionKind::TrueFalse,
     QT_TRANSLATE_NOOP3("creator::CreatorWindow", "&True False questions", "quizmake Insert menu"),
     &TrueFalseDefinition, 1, 2},
    {SectionKind::FillInBlank,
     QT_TRANSLATE_NOOP3("creator::CreatorWindow", "Fill-in-the-Blank questions", "quizmake Insert menu"),
     &FillInBlankDefinition, 4, 3},
    {SectionKind::Choice, QT_TRANSLATE_NOOP3("creator::CreatorWindow", "&Choice questions", "quizmake Insert menu"),
     &ChoiceDefinition, 5, 5},
}};
// Stops the build when a row is added or moved out of scan order.
static_assert(quizfile::InScanOrder(kCreatorKinds));

}  // namespace

// With a minimum of 1 and a maximum of 20 the text ends in "(number from 1 to 20)?".
QString SectionDefinition::prompt() const {
  return QCoreApplication::translate("creator::InsertCommand", "How many items would you like (number from %1 to %2)?")
      .arg(minimum)
      .arg(maximum);
}

QString SectionDefinition::rangeMessage() const {
  return QCoreApplication::translate("creator::InsertCommand", "Must be number between %1 and %2")
      .arg(minimum)
      .arg(maximum);
}

QString SectionDefinition::answersPrompt() const {
  return QCoreApplication::translate("creator::InsertCommand",
                                     "How many answers would each question have (number from %1 to %2)?")
      .arg(minimumAnswers)
      .arg(maximumAnswers);
}

// Shares its wording, and so its translation, with rangeMessage(), but takes the limits for
// answers.
QString SectionDefinition::answersRangeMessage() const {
  return QCoreApplication::translate("creator::InsertCommand", "Must be number between %1 and %2")
      .arg(minimumAnswers)
      .arg(maximumAnswers);
}

const std::array<CreatorKind, quizfile::kKindCount>& CreatorKinds() { return kCreatorKinds; }

// `position` picks the member to sort by. The pointers lead into the constant table, so they stay
// valid and must not be deleted.
std::vector<const CreatorKind*> CreatorKindsBy(int CreatorKind::*position) {
  std::vector<const CreatorKind*> kinds;
  for (const CreatorKind& kind : kCreatorKinds) kinds.push_back(&kind);
  std::sort(kinds.begin(), kinds.end(),
            [position](const CreatorKind* a, const CreatorKind* b) { return a->*position < b->*position; });
  return kinds;
}

std::vector<SectionDefinition> SectionsInTestOrder() {
  std::vector<SectionDefinition> sections;
  // Calls each kind's definition function anew, so the caller owns the returned sections.
  for (const CreatorKind* kind : CreatorKindsBy(&CreatorKind::testPosition)) sections.push_back(kind->definition());
  return sections;
}

}  // namespace creator
