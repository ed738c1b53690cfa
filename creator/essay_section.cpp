#include "creator/section_spec.h"

namespace creator {

SectionSpec EssaySpec() {
  SectionSpec spec;
  spec.kind = quizfile::SectionKind::Essay;
  spec.menuItemName = QStringLiteral("mnuEssay");
  spec.refusal = QStringLiteral("This quiz already contains an essay section.");
  spec.prompt = QStringLiteral("How many items would you like (number from 1 to 15)?");
  spec.title = QStringLiteral("Essay question items");
  spec.proposed = QStringLiteral("5");
  spec.minimum = 1;
  spec.maximum = 15;
  spec.rangeMessage = QStringLiteral("Must be number between 1 and 15");
  spec.summaryTail = QStringLiteral(" essay questions in the file.");
  return spec;
}

}  // namespace creator
