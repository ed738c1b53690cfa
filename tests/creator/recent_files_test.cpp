// File > Recent files: the last files opened, kept for the next run.

#include <QMenu>
#include <QSettings>

#include "creator/creator_title.h"
#include "creator_fixture.h"

using creator_testing::CreatorWindowTest;
using platform::MessageAnswer;

class RecentFiles : public CreatorWindowTest {};

namespace {

// Nine files are opened, one more than the menu keeps, so the oldest, q1, must drop out. That
// leaves q9 (paths[8]) at the top as entry 1 and q2 (paths[1]) at the bottom as entry 8.
TEST_F(RecentFiles, ListsTheLastEightNewestFirstAndOpensThem) {
  QStringList paths;
  for (int i = 1; i <= 9; ++i) {
    paths.append(folder.write(QStringLiteral("q%1.thq").arg(i), QStringLiteral("quiz %1").arg(i)));
    dialogs.expectOpen(paths.last());
    trigger("mnuOpen");
  }
  auto* recent = window->findChild<QMenu*>(QStringLiteral("mnuRecent"));
  ASSERT_NE(recent, nullptr);
  ASSERT_EQ(recent->actions().size(), creator::kRecentFileCount);
  EXPECT_EQ(recent->actions().first()->text(), QStringLiteral("&1 ") + paths[8]);
  EXPECT_EQ(recent->actions().last()->text(), QStringLiteral("&8 ") + paths[1]);

  // Index 2 counts from the newest, q9, q8, q7, and q7 is paths[6] because the list of paths
  // starts at 0.
  recent->actions()[2]->trigger();  // q7
  EXPECT_EQ(editor().text(), QStringLiteral("quiz 7"));
  EXPECT_EQ(window->currentFile(), paths[6]);
  EXPECT_TRUE(window->windowTitle().startsWith(creator::kCreatorTitle + " - " + paths[6]));
  // Remembered for the next run, the file just opened first.
  const QStringList remembered = creator::CreatorSettings().value(QStringLiteral("recentFiles")).toStringList();
  EXPECT_EQ(remembered.first(), paths[6]);
  // Nothing is opened in this second window, so a full menu can only come from the remembered
  // list.
  creator::CreatorWindow next(dialogs, help, launcher, QStringLiteral("/opt/brightquill"));
  EXPECT_EQ(next.findChild<QMenu*>(QStringLiteral("mnuRecent"))->actions().size(), creator::kRecentFileCount);
}

TEST_F(RecentFiles, AskAboutUnsavedChangesAsOpenDoes) {
  const QString path = folder.write(QStringLiteral("old.thq"), QStringLiteral("old quiz"));
  dialogs.expectOpen(path);
  trigger("mnuOpen");
  typeText(QStringLiteral("new work"));
  // The answer is queued before the entry is triggered, because the question comes up during the
  // trigger. Cancel must leave the typed text in place, although the entry's file could be opened.
  dialogs.expectMessage(QStringLiteral("The quiz has changes that are not saved. Save them first?"),
                        MessageAnswer::Cancel);
  action("mnuRecent1")->trigger();
  EXPECT_EQ(editor().text(), QStringLiteral("new work"));
}

}  // namespace
