#pragma once
// The Edit menu: cut, copy, paste, delete, the pop-up menu, Find, Find Next
// and Replace with its undo.

#include <QObject>
#include <QString>

#include "creator/editor.h"
#include "platform/dialog_service.h"

class QMenu;

namespace creator {

// Works the items of `mnuEdit` (found by their objectName: mnuCut, mnuCopy,
// mnuPaste, mnuDelete, mnuFind, mnuNext, mnuReplace) on `editor`.
class EditCommands : public QObject {
  Q_OBJECT
 public:
  EditCommands(QMenu* mnuEdit, QuizEditor* editor, platform::DialogService& dialogs, QObject* parent = nullptr);

  const QString& lastSearch() const { return lastSearch_; }

 private:
  QMenu* menu_;
  QuizEditor* editor_;
  platform::DialogService& dialogs_;
  QString lastSearch_;
};

}  // namespace creator
