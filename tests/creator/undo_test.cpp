// Edit > Undo, Redo and Select all on the editor.

#include "creator_fixture.h"

using creator_testing::CreatorWindowTest;

class EditMenuUndo : public CreatorWindowTest {};

namespace {

TEST_F(EditMenuUndo, UndoRedoAndSelectAllWorkTheEditor) {
  QAction* undo = action("mnuUndo");
  EXPECT_FALSE(undo->isEnabled());
  editor().setCaret(0);
  // With nothing selected this inserts "abc" at the caret as an undoable step, which is what
  // enables Undo.
  editor().setSelectedText(QStringLiteral("abc"));
  EXPECT_TRUE(undo->isEnabled());
  trigger("mnuUndo");
  EXPECT_EQ(editor().text(), QString());
  EXPECT_TRUE(action("mnuRedo")->isEnabled());
  trigger("mnuRedo");
  EXPECT_EQ(editor().text(), QStringLiteral("abc"));
  // Select all comes after Redo, because after Undo there would be no text to select.
  trigger("mnuSelectAll");
  EXPECT_EQ(editor().selectedText(), QStringLiteral("abc"));
}

}  // namespace
