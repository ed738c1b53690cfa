/*
 * Connects the items of a menu to cut, copy, paste, delete, find and replace on one editor. The
 * text commands work through the editor's current selection and the system clipboard, while the
 * search commands ask for their texts through the dialog service. Find leaves its text in
 * lastSearch_ for Find Next; Replace neither reads nor changes it. Enabling is worked out afresh
 * from the selection and the clipboard whenever the menu is about to show.
 */
#include "creator/edit_commands.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QTextCursor>
#include <utility>

#include "creator/creator_title.h"
#include "creator/text_edits.h"
#include "quizfile/text_rules.h"

namespace creator {

namespace {

// Ctrl+B, as the editor reports it.
constexpr int kPopUpCharacter = 2;

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

}  // namespace

EditCommands::EditCommands(QMenu* mnuEdit, QuizEditor* editor, platform::DialogService& dialogs, QObject* parent)
    : QObject(parent), menu_(mnuEdit), editor_(editor), dialogs_(dialogs) {
  // Each objectName is paired with its slot. A name the menu lacks is skipped, so a menu with
  // fewer items still works.
  const std::pair<const char*, void (EditCommands::*)()> commands[] = {
      {"mnuCut", &EditCommands::cut},         {"mnuCopy", &EditCommands::copy},
      {"mnuPaste", &EditCommands::paste},     {"mnuDelete", &EditCommands::deleteSelection},
      {"mnuFind", &EditCommands::find},       {"mnuNext", &EditCommands::findNext},
      {"mnuReplace", &EditCommands::replace},
  };
  for (const auto& [name, command] : commands)
    if (QAction* action = item(name)) connect(action, &QAction::triggered, this, command);
  connect(menu_, &QMenu::aboutToShow, this, &EditCommands::updateEnabling);
  connect(editor_, &QuizEditor::characterTyped, this, &EditCommands::onCharacterTyped);
  // Sets the items once now, since aboutToShow first comes when the menu is opened.
  updateEnabling();
}

// Looks through the menu's direct actions only, not those of submenus, and gives null when no
// objectName matches, so callers must test the result.
QAction* EditCommands::item(const char* name) const {
  for (QAction* action : menu_->actions())
    if (action->objectName() == QLatin1String(name)) return action;
  return nullptr;
}

void EditCommands::updateEnabling() {
  const bool selected = editor_->selectionLength() != 0;
  const bool clipboardText = !ClipboardText().isEmpty();
  const std::pair<const char*, bool> rules[] = {
      {"mnuCut", selected}, {"mnuDelete", selected}, {"mnuCopy", selected}, {"mnuPaste", clipboardText},
      {"mnuFind", true},    {"mnuNext", true},       {"mnuReplace", true},
  };
  for (const auto& [name, enabled] : rules)
    if (QAction* action = item(name)) action->setEnabled(enabled);
}

void EditCommands::onCharacterTyped(int code) {
  // The editor has already had the keystroke: as a control character it adds
  // nothing to the text.
  if (code == kPopUpCharacter) popUp();
}

// exec() emits aboutToShow before the menu appears, so updateEnabling has run by then. The call
// comes from within the editor's key handling, which resumes once the menu closes.
void EditCommands::popUp() { menu_->exec(QCursor::pos()); }

void EditCommands::cut() {
  // The clipboard is filled first, because the next step removes the selected text.
  QGuiApplication::clipboard()->setText(editor_->selectedText());
  editor_->setSelectedText(QString());
}

void EditCommands::copy() { QGuiApplication::clipboard()->setText(editor_->selectedText()); }

// Clipboard text may carry CR LF or lone CR. Normalising keeps each break one character, as the
// editor's positions count it: "a", CR LF, "b" goes in as three characters.
void EditCommands::paste() { editor_->setSelectedText(NormaliseLineBreaks(ClipboardText())); }

void EditCommands::deleteSelection() { editor_->setSelectedText(QString()); }

void EditCommands::find() {
  const std::optional<QString> needle = dialogs_.inputBox(tr("Find what:"), kCreatorTitle, lastSearch_);
  // Cancel ends the command with the caret and the selection untouched.
  if (!needle) return;
  // Stored before the search, so a text that was not found is still offered next time and used by
  // Find Next.
  lastSearch_ = *needle;
  if (editor_->find(lastSearch_, 0) < 0) dialogs_.showMessage(tr("Text not found"), kCreatorTitle);
}

void EditCommands::findNext() {
  // A selection at 4 of length 3 puts the caret at 8. The editor holds the caret within the text,
  // which is why the search start is read back from it.
  editor_->setCaret(editor_->selectionStart() + editor_->selectionLength() + 1);
  // Silent when there is nothing more: the caret stays one past the old selection.
  editor_->find(lastSearch_, editor_->selectionStart());
}

void EditCommands::replace() {
  const QString needle = dialogs_.inputBox(tr("Find what:"), kCreatorTitle, QString()).value_or(QString());
  const QString replacement = dialogs_.inputBox(tr("Replace with what:"), kCreatorTitle, QString()).value_or(QString());
  const QString before = DocumentText(*editor_);
  // Text, anchor and position are taken before ReplaceAll edits the document. Anchor and position
  // are kept apart so that a selection made backwards, say from 10 to 4, comes back with its caret
  // at 4.
  const int anchor = editor_->textCursor().anchor();
  const int position = editor_->textCursor().position();

  const int count = ReplaceAll(*editor_, needle, replacement);
  dialogs_.showMessage(tr("%1 replacements) made").arg(quizfile::MessageNumber(count)), kCreatorTitle);
  if (count == 0) return;
  const platform::MessageAnswer undo = dialogs_.showMessage(
      tr("Undo Replacements?"), kCreatorTitle, platform::MessageButtons::YesNo, platform::MessageIcon::None);
  if (undo != platform::MessageAnswer::Yes) return;
  // The text comes back from the copy, as one more step of the editor's own
  // undo history, and with it the selection it had.
  SetDocumentText(*editor_, before);
  QTextCursor cursor = editor_->textCursor();
  cursor.setPosition(anchor);
  cursor.setPosition(position, QTextCursor::KeepAnchor);
  editor_->setTextCursor(cursor);
}

}  // namespace creator
