// The View menu: its choices, kept for the next window.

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
  EXPECT_TRUE(QFontInfo(editor().font()).fixedPitch());
  creator::CreatorWindow next(dialogs, help, launcher, QStringLiteral("/opt/brightquill"));
  EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("mnuLineNumbers"))->isChecked());
  EXPECT_TRUE(next.editor()->lineNumbersShown());
  EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("mnuFixedFont"))->isChecked());
  trigger("mnuLineNumbers");
  EXPECT_FALSE(editor().lineNumbersShown());
}

}  // namespace
