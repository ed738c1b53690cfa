#include "creator/section_definition.h"

namespace creator {

std::vector<SectionDefinition> SectionsInTestOrder() {
  return {MultipleChoiceDefinition(), MatchingDefinition(), TrueFalseDefinition(), FillInBlankDefinition(), EssayDefinition()};
}

}  // namespace creator
