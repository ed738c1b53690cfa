#include "creator/section_spec.h"

namespace creator {

SectionSpec MatchingSpec() {
  SectionSpec spec;
  spec.kind = quizfile::SectionKind::Matching;
  spec.menuItemName = QStringLiteral("mnuMatching");
  spec.refusal = QStringLiteral("This quiz already contains a matching section.");
  spec.prompt = QStringLiteral("How many items would you like (number from 3 to 9)?");
  spec.title = QStringLiteral("Matching question items");
  spec.proposed = QStringLiteral("5");
  spec.minimum = 3;
  spec.maximum = 9;
  spec.rangeMessage = QStringLiteral("Must be number between 3 and 9");
  spec.summaryTail = QStringLiteral(" matching questions in the file.");
  return spec;
}

}  // namespace creator
