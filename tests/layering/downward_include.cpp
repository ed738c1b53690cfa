// The same probe with an include the format layer may make, so that the
// failure above is known to come from the layering and not from the probe.
#include "quizfile/section_kind.h"
