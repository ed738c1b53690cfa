#pragma once
// Edits that run over the whole editor text: removing tabs before a save and
// replacing every occurrence of a text.

#include <QString>

#include "creator/editor.h"

namespace creator {

// Deletes every tab character from the editor's text.
void RemoveTabs(QuizEditor& editor);

}  // namespace creator
