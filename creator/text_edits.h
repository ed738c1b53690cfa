#pragma once
// Edits that run over the whole editor text: removing tabs before a save and
// replacing every occurrence of a text.
//
// Both work out the new text in one pass over a copy and then hand it to the
// document as a single undoable edit, so that a large quiz is laid out once
// rather than after every single change.

#include <QString>

#include "creator/editor.h"

namespace creator {

// Replaces every tab character in the editor's text with one blank. The caret
// ends where the last tab was, nothing selected.
void RemoveTabs(QuizEditor& editor);

// Replaces every occurrence of `needle` (letter case ignored, also inside
// words) by `replacement` and returns how many replacements were made.
//
// The result is that of searching from the start of the text, replacing the
// match and searching again from where the match began, so a replacement can
// join with the text after it into a new match ("abb", "ab" -> "a" gives "a"
// after two replacements). Two cases would never end that way and are settled
// here: when the replacement itself holds `needle` the search resumes right
// after the inserted replacement, and an empty `needle` replaces nothing.
//
// With at least one replacement the caret ends after the last one; with none
// the editor is left untouched.
int ReplaceAll(QuizEditor& editor, const QString& needle, const QString& replacement);

// The editor's text with every character as the document holds it (unlike
// QuizEditor::text(), which turns no-break spaces into blanks), lines ending
// in U+2029. Feeding it back to SetDocumentText restores the text exactly.
QString DocumentText(const QuizEditor& editor);

// Makes `text` the editor's whole text in one undoable edit that touches only
// the part that differs from the text it has now.
void SetDocumentText(QuizEditor& editor, const QString& text);

}  // namespace creator
