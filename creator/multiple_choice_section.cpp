#include "creator/section_spec.h"

namespace creator {

SectionSpec MultipleChoiceSpec() {
  SectionSpec spec;
  spec.kind = quizfile::SectionKind::MultipleChoice;
  spec.menuItemName = QStringLiteral("mnuMultiple");
  spec.refusal = QStringLiteral("This quiz already contains a multiple choice section.");
  spec.prompt = QStringLiteral("How many items would you like (number from 1 to 20)?");
  spec.title = QStringLiteral("Multiple choice question items");
  spec.proposed = QStringLiteral("5");
  spec.minimum = 1;
  spec.maximum = 20;
  spec.rangeMessage = QStringLiteral("Must be number between 1 and 20");
  spec.summaryTail = QStringLiteral(" multiple choice questions in the file.");
  return spec;
}

}  // namespace creator
