#include "creator/section_definition.h"

namespace creator {

QString SectionDefinition::prompt() const {
  return QStringLiteral("How many items would you like (number from %1 to %2)?").arg(minimum).arg(maximum);
}

QString SectionDefinition::rangeMessage() const {
  return QStringLiteral("Must be number between %1 and %2").arg(minimum).arg(maximum);
}

std::vector<SectionDefinition> SectionsInTestOrder() {
  return {MultipleChoiceDefinition(), MatchingDefinition(), TrueFalseDefinition(), FillInBlankDefinition(), EssayDefinition()};
}

}  // namespace creator
