/*
 * Opens the picture window on bitmaps written to a temporary quiz folder and checks its fixed
 * frame, its caption, where the picture lands and what replaces one that cannot be decoded. The
 * window takes only the services, so a test must set context.pictureFile before constructing it.
 * The same label, Picture1, holds either the picture or the notice, and the tests read its
 * geometry, pixmap and text.
 */
#include "player/picture_window.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include "platform/design.h"
#include "doubles/recording_services.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"
#include "player/player_fixture.h"

namespace {

using testing_doubles::RecordingHelp;
using testing_doubles::RecordingLauncher;
using testing_doubles::RecordingMediaFactory;
using testing_doubles::ScriptedDialogs;

// 8115 / 15 is exactly 541, so the odd width decides how the centring cases below round.
constexpr int kOuterWidth = 8115 / 15;  // the window's designed outer width in pixels
constexpr int kPictureTop = 120 / 15;

class PictureWindowTest : public player_testing::PlayerWindowTest {
 protected:
  PictureWindowTest() {
    context.quizFolder = folder.folder();
    // The fixture makes the program folder the quiz folder; emptied here, a picture that is found
    // must have come through context.quizFolder.
    services.programFolder = QString();
  }

  // A failed save ends only this helper, not the calling test. The fill is needed because a new
  // QImage holds uninitialised pixels.
  void writePicture(const QString& name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(folder.path(name), "BMP"));
  }

  QLabel* picture1(const player::PictureWindow& window) {
    return window.findChild<QLabel*>(QStringLiteral("Picture1"));
  }

  // The dialogs stay unscripted: the window shows no box of its own.
};

TEST_F(PictureWindowTest, IsAFixedModalWindowCaptionedWithThePictureName) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(SOURCE_DIR "/samples/pictures/solar_system.bmp"),
                          folder.path(QStringLiteral("solar_system.bmp"))));
  context.pictureFile = QStringLiteral("solar_system.bmp");
  player::PictureWindow window(services, nullptr);
  EXPECT_EQ(window.objectName(), QStringLiteral("frmPicture"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Brightquill: solar_system.bmp"));
  EXPECT_TRUE(window.isModal());
  // 6000 / 15 makes the height 400; the position below works out at (107, 103).
  EXPECT_EQ(window.size(), QSize(kOuterWidth, 6000 / 15));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_EQ(window.pos(), QPoint(1605 / 15, 1545 / 15));
  EXPECT_FALSE(window.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(window.windowIcon().isNull());
  EXPECT_TRUE(window.showsPicture());
  // The sample bitmap's own size, so replacing that file with one of another size breaks this
  // line.
  EXPECT_EQ(picture1(window)->size(), QSize(400, 260));
}

TEST_F(PictureWindowTest, PlacesThePictureByTheCentringRule) {
  struct Case {
    QSize size;
    int left;
  };
  // With 541 pixels of width, a picture 100 wide gives 441 / 2 = 220 in whole numbers, 101 gives
  // 440 / 2 = 220, and 540 gives 1 / 2 = 0.
  const Case cases[] = {
      {{100, 50}, (kOuterWidth - 100) / 2},
      {{101, 50}, (kOuterWidth - 101) / 2},  // the half pixel is dropped
      {{kOuterWidth - 1, 40}, 0},
      // As wide as the window or wider: the picture stays at its designed
      // left and the window cuts it off.
      {{kOuterWidth, 40}, 120 / 15},
      {{900, 700}, 120 / 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.width());
    writePicture(QStringLiteral("p.bmp"), c.size);
    context.pictureFile = QStringLiteral("p.bmp");
    player::PictureWindow window(services, nullptr);
    EXPECT_EQ(picture1(window)->geometry(), QRect(QPoint(c.left, kPictureTop), c.size));
    EXPECT_EQ(window.size(), QSize(kOuterWidth, 6000 / 15));
  }
}

TEST_F(PictureWindowTest, ReadsBackslashesInTheNameAsFolderSeparators) {
  // QImage::save creates no folders, so the subfolder has to exist first.
  ASSERT_TRUE(QDir(folder.folder()).mkpath(QStringLiteral("pictures")));
  writePicture(QStringLiteral("pictures/small.bmp"), {60, 30});
  context.pictureFile = QStringLiteral("pictures\\small.bmp");
  player::PictureWindow window(services, nullptr);
  EXPECT_TRUE(window.showsPicture());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Brightquill: pictures\\small.bmp"));
  EXPECT_EQ(picture1(window)->size(), QSize(60, 30));
}

TEST_F(PictureWindowTest, ShowsANoticeForAFileThatCannotBeDecoded) {
  // The first two bytes are a bitmap's signature, so the file looks right until its header is
  // read.
  folder.writeBytes(QStringLiteral("broken.bmp"), QByteArray("BM not really a bitmap"));
  folder.writeBytes(QStringLiteral("drawing.emf"), QByteArray(100, '\x01'));
  for (const char* name : {"broken.bmp", "drawing.emf"}) {
    SCOPED_TRACE(name);
    context.pictureFile = QString::fromLatin1(name);
    player::PictureWindow window(services, nullptr);
    EXPECT_FALSE(window.showsPicture());
    QLabel* notice = picture1(window);
    EXPECT_TRUE(notice->pixmap().isNull());
    EXPECT_TRUE(notice->text().startsWith(QStringLiteral("The picture \"%1\" cannot be shown.").arg(name)))
        << notice->text().toStdString();
    // The notice fits inside the window.
    EXPECT_TRUE(window.rect().contains(notice->geometry()));
  }
}

}  // namespace
