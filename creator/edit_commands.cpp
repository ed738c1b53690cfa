#include "creator/edit_commands.h"

#include <QAction>
#include <QMenu>

namespace creator {

EditCommands::EditCommands(QMenu* mnuEdit, QuizEditor* editor, platform::DialogService& dialogs, QObject* parent)
    : QObject(parent), menu_(mnuEdit), editor_(editor), dialogs_(dialogs) {
  // Until the commands exist their items stay disabled.
  for (QAction* action : menu_->actions()) action->setEnabled(false);
}

}  // namespace creator
