/*
 * Checks both outcomes of platform::LoadPicture: a picture of the right size with an empty error,
 * or no picture and a reason. The fixture gives each test its own temporary folder, filled with
 * copies of sample files or with bytes written on the spot. Paths in that folder then go to the
 * loader, while the metafile test reads its sample in place and looks at single pixels.
 */
#include "platform/picture_loader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Sample(const char* name) { return QStringLiteral(SOURCE_DIR "/samples/") + QLatin1String(name); }

struct DecodeCase {
  const char* source;  // a sample file
  // The extension can differ from the source's, so the same bytes can be tried as .bmp and as
  // .dib.
  const char* copyAs;  // the name it is tried under
  QSize size;
};

class PictureLoaderTest : public ::testing::Test {
 protected:
  // QFile::copy does not overwrite, so a name can be used only once within a test.
  QString copy(const QString& from, const QString& name) {
    const QString to = dir.filePath(name);
    EXPECT_TRUE(QFile::copy(from, to)) << from.toStdString();
    return to;
  }
  // The file is closed when `file` goes out of scope, so the bytes are on disk before the loader
  // opens the path.
  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  QTemporaryDir dir;
};

TEST_F(PictureLoaderTest, DecodesEachKnownKindAtItsOwnSize) {
  const DecodeCase cases[] = {
      {"pictures/solar_system.bmp", "solar_system.bmp", {400, 260}},
      // A DIB is the same bytes under another name.
      {"pictures/solar_system.bmp", "solar_system.dib", {400, 260}},
      // The icon's largest image is the one shown.
      {"icons/star.ico", "star.ico", {32, 32}},
      {"pictures/moon.wmf", "moon.wmf", {160, 160}},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.copyAs);
    const platform::LoadedPicture picture = platform::LoadPicture(copy(Sample(c.source), c.copyAs));
    ASSERT_TRUE(picture.ok()) << picture.error.toStdString();
    EXPECT_TRUE(picture.error.isEmpty());
    EXPECT_EQ(picture.image.size(), c.size);
  }
}

// A right size alone would also fit an empty canvas, so exact colours are compared at three
// points. The null check comes first because a null image has no pixels to read.
TEST_F(PictureLoaderTest, MetafileIsDrawnNotBlank) {
  const QImage image = platform::LoadPicture(Sample("pictures/moon.wmf")).image;
  ASSERT_FALSE(image.isNull());
  // Night sky in a corner, the Moon's grey at the centre-left, a crater darker.
  EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(11, 16, 48));
  EXPECT_EQ(QColor(image.pixel(30, 80)), QColor(205, 205, 195));
  EXPECT_EQ(QColor(image.pixel(97, 107)), QColor(150, 150, 140));
}

TEST_F(PictureLoaderTest, UndecodableFilesGiveAReasonAndNoPicture) {
  // All bytes are zero except the first, so there is a header but nothing to draw.
  QByteArray emfHeader(88, '\0');
  emfHeader[0] = 1;  // EMR_HEADER
  const QString cases[] = {
      write(QStringLiteral("drawing.emf"), emfHeader),
      write(QStringLiteral("noise.bmp"), QByteArray("BM this is not a bitmap at all")),
      write(QStringLiteral("noise.dib"), QByteArray(1000, '\xff')),
      write(QStringLiteral("noise.ico"), QByteArray(7, '\0')),
      write(QStringLiteral("noise.wmf"), QByteArray("\xd7\xcd\xc6\x9a garbage after a placeable key", 34)),
      write(QStringLiteral("empty.wmf"), QByteArray()),
      dir.filePath(QStringLiteral("missing.bmp")),
  };
  for (const QString& path : cases) {
    SCOPED_TRACE(path.toStdString());
    const platform::LoadedPicture picture = platform::LoadPicture(path);
    EXPECT_FALSE(picture.ok());
    EXPECT_FALSE(picture.error.isEmpty());
  }
  // Relies on the EMF file being first in the table. Its reason must name the format, not just
  // report a failure.
  EXPECT_TRUE(platform::LoadPicture(cases[0]).error.contains(QLatin1String("EMF")));
}

}  // namespace
