#include "creator/section_spec.h"

namespace creator {

SectionSpec FillInBlankSpec() {
  SectionSpec spec;
  spec.kind = quizfile::SectionKind::FillInBlank;
  spec.menuItemName = QStringLiteral("mnuBlank");
  spec.refusal = QStringLiteral("This quiz already contains a fill in the blank section.");
  spec.prompt = QStringLiteral("How many items would you like (number from 1 to 30)?");
  spec.title = QStringLiteral("Fill in the blank question items");
  spec.proposed = QStringLiteral("5");
  spec.minimum = 1;
  spec.maximum = 30;
  spec.rangeMessage = QStringLiteral("Must be number between 1 and 30");
  spec.summaryTail = QStringLiteral(" fill in the blank questions in the file.");
  return spec;
}

}  // namespace creator
