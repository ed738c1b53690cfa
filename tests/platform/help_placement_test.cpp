#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <gtest/gtest.h>

#include "platform/help_service.h"

namespace {

struct PlacementCase {
  const char* name;
  QRect owner;
  QPoint expected;
  QMargins frame = {};  // what the window manager draws around the viewer
};

// A 1280 by 1024 desktop and the viewer's usual 720 by 600.
const QRect kScreen(0, 0, 1280, 1024);
const QSize kViewer(720, 600);

class HelpViewerPlaceTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(HelpViewerPlaceTest, OpensBesideItsOwnerAndWithinTheScreen) {
  const PlacementCase& c = GetParam();
  const QPoint place = platform::HelpViewerPlace(c.owner, kViewer, kScreen, c.frame);
  EXPECT_EQ(place, c.expected);
  const QRect framed(place, kViewer.grownBy(c.frame));
  EXPECT_TRUE(kScreen.contains(framed)) << "the viewer runs off the screen: right edge " << framed.right();
}

INSTANTIATE_TEST_SUITE_P(
    Owners, HelpViewerPlaceTest,
    ::testing::Values(
        // Room on the right: 16 pixels right of the owner, level with its top.
        PlacementCase{"RoomOnTheRight", QRect(10, 100, 500, 400), QPoint(526, 100)},
        // The creator's own place (119, 150; 559 by 429) leaves no room on
        // either side: the viewer keeps to the screen's right edge.
        PlacementCase{"NoRoomOnEitherSide", QRect(119, 150, 559, 429), QPoint(560, 150)},
        // An owner on the right half: the viewer goes to its left.
        PlacementCase{"RoomOnTheLeft", QRect(800, 100, 400, 300), QPoint(64, 100)},
        // An owner low on the screen: the viewer moves up to fit.
        PlacementCase{"OwnerLowOnTheScreen", QRect(10, 700, 300, 200), QPoint(326, 424)},
        // The same under a window manager with a one-pixel border and a title
        // bar: the frame, not only the viewer, keeps to the screen's edges.
        PlacementCase{"NoRoomOnEitherSideFramed", QRect(118, 130, 561, 454), QPoint(558, 130), QMargins(1, 20, 1, 5)},
        PlacementCase{"OwnerLowOnTheScreenFramed", QRect(10, 700, 300, 200), QPoint(326, 399), QMargins(1, 20, 1, 5)}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

}  // namespace
