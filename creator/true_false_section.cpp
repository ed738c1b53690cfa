#include "creator/section_spec.h"

namespace creator {

SectionSpec TrueFalseSpec() {
  SectionSpec spec;
  spec.kind = quizfile::SectionKind::TrueFalse;
  spec.menuItemName = QStringLiteral("mnuTrue");
  spec.refusal = QStringLiteral("This quiz already contains a true / false section.");
  spec.prompt = QStringLiteral("How many items would you like (number from 1 to 20)?");
  spec.title = QStringLiteral("True / false question items");
  spec.proposed = QStringLiteral("5");
  spec.minimum = 1;
  spec.maximum = 20;
  spec.rangeMessage = QStringLiteral("Must be number between 1 and 20");
  spec.summaryTail = QStringLiteral(" true / false questions in the file.");
  return spec;
}

}  // namespace creator
