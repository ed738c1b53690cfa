// The View menu: its choices, kept for the next window.

#include <QFontDatabase>
#include <QFontInfo>
#include <QSettings>

#include "creator_fixture.h"

using creator_testing::CreatorWindowTest;

class ViewMenu : public CreatorWindowTest {};

namespace {

TEST_F(ViewMenu, ChoicesAreRememberedForTheNextWindow) {
  EXPECT_FALSE(editor().lineNumbersShown());
  trigger("mnuLineNumbers");
  trigger("mnuFixedFont");
  EXPECT_TRUE(editor().lineNumbersShown());
  // The system's fixed font by its family: fontconfig gives some monospaced
  // families (Noto Sans Mono) no spacing, so QFontInfo::fixedPitch() is no test.
  const QString fixedFamily = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
  EXPECT_EQ(QFontInfo(editor().font()).family(), fixedFamily);
  // The first window is still open here, so the choices must have been stored when they were made
  // and not when a window closes.
  creator::CreatorWindow next(dialogs, help, launcher, QStringLiteral("/opt/brightquill"));
  EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("mnuLineNumbers"))->isChecked());
  EXPECT_TRUE(next.editor()->lineNumbersShown());
  EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("mnuFixedFont"))->isChecked());
  EXPECT_EQ(QFontInfo(next.editor()->font()).family(), fixedFamily);
  // A second trigger of the same action switches the choice off again, in the open editor as well.
  trigger("mnuLineNumbers");
  EXPECT_FALSE(editor().lineNumbersShown());
}

TEST_F(ViewMenu, SkeletonsGainExplanationLinesOnlyWhileChosen) {
  // The answer has to be queued before the trigger, because the dialog asks for the number of
  // questions while the command runs.
  dialogs.expectInput(QStringLiteral("1"));
  trigger("mnuBlank");
  const QString plain = editor().toPlainText();
  EXPECT_FALSE(plain.contains(QStringLiteral("why."))) << "Insert writes today's skeleton";
  // Emptied so that the comparison below sees the second skeleton alone.
  editor().clear();
  trigger("mnuExplanationLines");
  dialogs.expectInput(QStringLiteral("1"));
  trigger("mnuBlank");
  EXPECT_EQ(editor().toPlainText(),
            QStringLiteral("|fill in the blank|\n1.    [         ]  \n[         ]\nwhy. \nalso. \n\n|end|\n"));
  // Only the checked state is examined here; the lines themselves were proved by the skeleton
  // above.
  creator::CreatorWindow next(dialogs, help, launcher, QStringLiteral("/opt/brightquill"));
  EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("mnuExplanationLines"))->isChecked());
  trigger("mnuExplanationLines");
  // Both queued numbers must have been asked for; one left over would mean that an insert never
  // opened its dialog.
  EXPECT_TRUE(dialogs.allAnswered());
}

}  // namespace
