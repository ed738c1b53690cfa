#pragma once
// The Edit menu: cut, copy, paste, delete, the pop-up menu, Find, Find Next
// and Replace with its undo.

#include <QObject>
#include <QString>

#include "creator/editor.h"
#include "platform/dialog_service.h"

class QAction;
class QMenu;

namespace creator {

// Works the items of `mnuEdit` (found by their objectName: mnuCut, mnuCopy,
// mnuPaste, mnuDelete, mnuFind, mnuNext, mnuReplace) on `editor`. The menu
// sets its items' enabling each time it opens, from the menu bar or as the
// pop-up that Ctrl+B brings up over the editor.
class EditCommands : public QObject {
  Q_OBJECT
 public:
  EditCommands(QMenu* mnuEdit, QuizEditor* editor, platform::DialogService& dialogs, QObject* parent = nullptr);

  // The text last sought by Find.
  const QString& lastSearch() const { return lastSearch_; }

 public Q_SLOTS:
  // Cut, Copy and Delete need a selection, Paste text on the clipboard.
  void updateEnabling();
  // Pops the menu up at the mouse pointer and waits until it closes.
  void popUp();
  void cut();
  void copy();
  void paste();
  void deleteSelection();
  void find();
  void findNext();
  void replace();

 private:
  QAction* item(const char* name) const;
  void onCharacterTyped(int code);

  QMenu* menu_;
  QuizEditor* editor_;
  platform::DialogService& dialogs_;
  QString lastSearch_;
};

}  // namespace creator
