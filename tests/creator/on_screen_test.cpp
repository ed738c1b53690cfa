// The creator's window and its About box lie inside a 1280 by 800 screen at
// scales 1, 1.5 and 2; the window, which the teacher may resize, shrinks to
// the screen rather than scroll.

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <gtest/gtest.h>

#include "creator/creator_fixture.h"
#include "doubles/scaled_screen.h"
#include "platform/on_screen.h"

namespace {

using testing_doubles::ScreenScale;

class CreatorOnScaledScreenTest : public creator_testing::CreatorWindowTest {};

TEST_F(CreatorOnScaledScreenTest, TheWindowAndItsAboutBoxFitTheScreen) {
  // An ordinary run skips this test; the parameterized test below starts it again in a child
  // process for each scale.
  if (!testing_doubles::OnScaledScreen()) GTEST_SKIP() << "runs in the children on a scaled screen";
  ASSERT_EQ(testing_doubles::ScreenDeviceSize(), QSize(1280, 800));
  // Qt gives this in device-independent pixels, as it does the window frames compared with it. At
  // scale 2 the 1280 by 800 device pixels leave only 640 by 400.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  platform::KeepOnScreen(window.get());
  window->show();
  EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->frameGeometry().bottom();
  EXPECT_EQ(window->findChild<QScrollArea*>("onScreenScroller"), nullptr);
  // Maps the editor's corner into window coordinates, so this fails if shrinking the window leaves
  // part of the editor outside it.
  EXPECT_TRUE(window->rect().contains(QRect(editor().mapTo(window.get(), QPoint(0, 0)), editor().size())));

  QDialog* about = creator::CreateCreatorAboutBox(window.get());
  platform::KeepOnScreen(about);
  about->show();
  EXPECT_TRUE(screen.contains(about->frameGeometry())) << about->frameGeometry().bottom();
  delete about;
}

class CreatorScaledScreenRun : public ::testing::TestWithParam<ScreenScale> {};

TEST_P(CreatorScaledScreenRun, TheCreatorFitsTheScreen) {
  // The name has to match the fixture and test above; after a rename there, the child would find
  // no test to run.
  const testing_doubles::ProgramRun run =
      testing_doubles::RunOnScaledScreen("CreatorOnScaledScreenTest.TheWindowAndItsAboutBoxFitTheScreen", GetParam());
  EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
  // The exit code alone proves too little: GoogleTest also returns 0 when the test was skipped.
  // Requiring one passed test shows that the child really measured the windows.
  EXPECT_TRUE(run.out.contains("[  PASSED  ] 1 test")) << run.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Scales, CreatorScaledScreenRun, ::testing::ValuesIn(testing_doubles::ScreenScales()),
                         [](const auto& info) { return testing_doubles::ScaleName(info.param); });

}  // namespace
