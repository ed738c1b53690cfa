// The format layer reaching for a desktop header, as a mistake would: built
// only by the test Layering.AnUpwardIncludeFailsToCompile, which expects the
// compiler not to find the header.
#include "platform/design.h"
