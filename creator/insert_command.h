#pragma once
// Insert > <kind> questions: writes an empty section skeleton at the top of
// the editor text.

#include "creator/editor.h"
#include "creator/section_definition.h"
#include "platform/dialog_service.h"

namespace creator {

// Refuses when the kind's marker stands anywhere in the text (letter case
// aside), leaving it selected; otherwise asks for the number of items until it
// lies in the kind's range or the box is cancelled, and inserts the skeleton
// before everything else; with `explanationLines`, with an empty "why." line
// for each question (and "also." in fill in the blank).
void RunInsertCommand(const SectionDefinition& section, QuizEditor& editor, platform::DialogService& dialogs,
                      bool explanationLines = false);

// The number of items the reply asks for, or std::nullopt when it lies
// outside [minimum, maximum]. The reply is tested before it is made whole.
std::optional<int> ItemCountFromReply(const QString& reply, int minimum, int maximum);

}  // namespace creator
