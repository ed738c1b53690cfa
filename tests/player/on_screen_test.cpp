// Every window of the player lies inside a 1280 by 800 screen at scales 1, 1.5
// and 2, and each of its controls can be brought into view there without the
// design being squeezed: a window larger than the screen scrolls its contents.

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <gtest/gtest.h>
#include <map>

#include "doubles/scaled_screen.h"
#include "platform/help_service.h"
#include "platform/on_screen.h"
#include "player/main_window.h"
#include "player/picture_window.h"
#include "player/player_fixture.h"
#include "player/question_windows.h"

namespace {

using testing_doubles::ScreenScale;

// Compares a window before and after it is fitted to the screen. Places are measured relative to
// the window's contents, so they stay comparable when those contents move into a scroll area or
// are scrolled.
class ScaledScreenTest : public player_testing::PlayerWindowTest {
 protected:
  // Shows `window` as the program does and checks it against the screen.
  void check(QWidget* window) {
    const std::string name = window->objectName().toStdString();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Size and places are taken before KeepOnScreen, which may change both; afterwards there would
    // be no design left to compare with.
    const bool largerThanScreen = window->width() > screen.width() || window->height() > screen.height();
    const std::map<QWidget*, QRect> designed = designedPlaces(window);
    // Moving contents into a scroll area could drop the keyboard focus, so the focused widget is
    // remembered and checked again after showing.
    QWidget* focused = window->focusWidget();

    platform::KeepOnScreen(window);
    window->show();
    QApplication::processEvents();

    EXPECT_TRUE(screen.contains(window->frameGeometry())) << name << " at " << window->frameGeometry().y();
    if (focused) {
      EXPECT_EQ(window->focusWidget(), focused) << name << " lost its focus";
    }
    auto* scroller = window->findChild<QScrollArea*>("onScreenScroller");
    if (largerThanScreen) {
      EXPECT_NE(scroller, nullptr) << name << " does not scroll";
    }
    // The logical size equals 1280 by 800 only at scale 1; at scale 2 the same screen measures 640
    // by 400. Unscaled, the windows must fit without scrolling.
    if (screen.size() == QSize(1280, 800)) {
      EXPECT_EQ(scroller, nullptr) << name << " scrolls when unscaled";
    }
    for (const auto& [control, place] : designed) {
      const std::string controlName = control->objectName().toStdString();
      EXPECT_EQ(placeIn(window, control), place) << name << " " << controlName << " moved in its window";
      // Margins of 0 scroll just far enough to show the control. It must then be visible whole, so
      // a control larger than the viewport fails.
      if (scroller) scroller->ensureWidgetVisible(control, 0, 0);
      const QRect whole(control->mapToGlobal(QPoint(0, 0)), control->size());
      EXPECT_EQ(testing_doubles::VisibleOnScreen(control), whole)
          << name << " " << controlName << " cut off: " << control->width() << "x" << control->height() << " in "
          << window->width() << "x" << window->height();
      EXPECT_TRUE(screen.contains(whole)) << name << " " << controlName << " off the screen";
    }
  }

 private:
  // The named controls that show, each at its place among the window's
  // contents (the central widget of a main window).
  static std::map<QWidget*, QRect> designedPlaces(QWidget* window) {
    std::map<QWidget*, QRect> places;
    for (QWidget* control : window->findChildren<QWidget*>()) {
      const QString name = control->objectName();
      // isHidden() is used because the window isn't shown yet, when isVisible() would be false for
      // all its controls. Names starting with "qt_" are Qt's internal helper widgets.
      if (control->isHidden() || name.isEmpty() || name.startsWith("qt_") || name == "focusRing") continue;
      // That hint line is designed wider than its window; its hints end well inside.
      if (window->objectName() == "frmFillBlank" && name == "lblInfo") continue;
      // Direct children of the contents count, and so do deeper ones whose parent has no name;
      // inside a named control, the control itself is checked instead.
      if (control->parentWidget() != contentsOf(window) && !control->parentWidget()->objectName().isEmpty())
        continue;  // a part of a named control
      places[control] = placeIn(window, control);
    }
    return places;
  }
  // Before fitting there is no scroller, and the central widget or the window itself is the
  // contents; afterwards it is the widget inside the scroller.
  static QWidget* contentsOf(QWidget* window) {
    if (auto* scroller = window->findChild<QScrollArea*>("onScreenScroller")) return scroller->widget();
    auto* main = qobject_cast<QMainWindow*>(window);
    return main ? main->centralWidget() : window;
  }
  static QRect placeIn(QWidget* window, QWidget* control) {
    QWidget* contents = contentsOf(window);
    // mapTo() requires an ancestor, so a control outside the contents, such as a main window's
    // menu bar, is placed by its geometry in its own parent.
    if (control->parentWidget() != contents && !contents->isAncestorOf(control)) return control->geometry();
    return {control->mapTo(contents, QPoint(0, 0)), control->size()};
  }
};

TEST_F(ScaledScreenTest, EveryWindowAndEachOfItsControlsCanBeSeenOnTheScreen) {
  // In an ordinary run this test skips itself; the parameterised test below starts it in a child
  // process for each scale.
  if (!testing_doubles::OnScaledScreen()) GTEST_SKIP() << "runs in the children on a scaled screen";
  ASSERT_EQ(testing_doubles::ScreenDeviceSize(), QSize(1280, 800));
  const struct {
    QWidget* (*create)(player::PlayerServices&);
    QStringList quiz;
  } windows[] = {
      {player::CreateMultipleChoiceWindow, {"|multiple choice|", "1. One?", "a. x", "b. y", "c. z", "a", "|end|"}},
      {player::CreateTrueFalseWindow, {"|true false|", "1. One.", "t", "|end|"}},
      {player::CreateFillInBlankWindow, {"|fill in the blank|", "1. A [ ] b.", "[x]", "|end|"}},
      {player::CreateEssayWindow, {"|essay|", "1. Why?", "|end|"}},
      {player::CreateMatchingWindow, {"|matching|", "1. One", "2. Two", "a. First", "b. Second", "|end|"}},
  };
  for (const auto& w : windows) {
    // The quiz has to be in place before the window is created from the services.
    useQuiz(w.quiz);
    QPointer<QWidget> window = w.create(services);
    check(window);
    delete window.data();
  }

  player::MainQuizWindow main(services);
  check(&main);
  player::PictureWindow picture(services, &main);
  check(&picture);
  platform::HelpWindowService viewers;
  // The file doesn't exist, but a viewer window is expected all the same. It is found by object
  // name among the top-level widgets, and just its frame is checked.
  viewers.showContents(folder.folder() + "/missing.hlp", &main);
  QWidget* viewer = nullptr;
  for (QWidget* shown : QApplication::topLevelWidgets())
    if (shown->objectName() == "helpViewer") viewer = shown;
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(viewer->frameGeometry()));
}

class ScaledScreenRun : public ::testing::TestWithParam<ScreenScale> {};

TEST_P(ScaledScreenRun, ThePlayersWindowsFitTheScreen) {
  // This string must match the suite and test name above exactly; after a rename the child would
  // find no test to run.
  const testing_doubles::ProgramRun run = testing_doubles::RunOnScaledScreen(
      "ScaledScreenTest.EveryWindowAndEachOfItsControlsCanBeSeenOnTheScreen", GetParam());
  EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
  // The exit code isn't enough: a skipped or unmatched test also ends with 0, but GoogleTest then
  // reports 0 tests passed.
  EXPECT_TRUE(run.out.contains("[  PASSED  ] 1 test")) << run.out.toStdString();
}

// Names the instances by scale. GoogleTest accepts only letters, digits and underscores here, so a
// scale such as 1.5 can't appear with its dot.
INSTANTIATE_TEST_SUITE_P(Scales, ScaledScreenRun, ::testing::ValuesIn(testing_doubles::ScreenScales()),
                         [](const auto& info) { return testing_doubles::ScaleName(info.param); });

}  // namespace
