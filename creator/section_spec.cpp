/*
 * Builds the list of five section specs in one fixed order.
 */
#include "creator/section_spec.h"

namespace creator {

std::vector<SectionSpec> SectionsInTestOrder() {
  return {MultipleChoiceSpec(), MatchingSpec(), TrueFalseSpec(), FillInBlankSpec(), EssaySpec()};
}

}  // namespace creator
