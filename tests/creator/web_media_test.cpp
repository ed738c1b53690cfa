#include "creator/web_media.h"

#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "doubles/temp_quiz.h"
#include "platform/picture_loader.h"

using testing_doubles::TempQuizFolder;

namespace {

QString Sample(const char* name) { return QStringLiteral(SOURCE_DIR "/samples/") + QLatin1String(name); }

// The largest sample magnitude of a 16-bit PCM WAV's data chunk; -1 when the
// bytes hold no such chunk.
int LoudestSample(const QByteArray& wav) {
  if (!wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return -1;
  for (qsizetype at = 12; at + 8 <= wav.size();) {
    const QByteArray id = wav.mid(at, 4);
    const quint32 size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
    if (id == "data") {
      int loudest = 0;
      for (qsizetype s = at + 8; s + 2 <= at + 8 + qsizetype(size) && s + 2 <= wav.size(); s += 2)
        loudest = std::max(loudest, std::abs(int(qFromLittleEndian<qint16>(wav.constData() + s))));
      return loudest;
    }
    at += 8 + size + (size & 1);
  }
  return -1;
}

void ExpectPicture(const creator::WebMedia& media, QSize size) {
  QImage image;
  ASSERT_TRUE(image.loadFromData(media.bytes, "png"));
  EXPECT_EQ(image.size(), size);
}

void ExpectSound(const creator::WebMedia& media) { EXPECT_GT(LoudestSample(media.bytes), 1000); }

struct SampleCase {
  const char* name;
  const char* sample;
  const char* mimeType;
  std::function<void(const creator::WebMedia&)> check;
};

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

class ConvertForWebSample : public ::testing::TestWithParam<SampleCase> {};

TEST_P(ConvertForWebSample, GivesWhatABrowserDecodes) {
  const SampleCase& c = GetParam();
  const creator::WebMediaResult result = creator::ConvertForWeb(Sample(c.sample));
  ASSERT_TRUE(result.media) << result.whyLeftOut.toStdString();
  EXPECT_TRUE(result.whyLeftOut.isEmpty());
  EXPECT_EQ(result.media->mimeType.toStdString(), c.mimeType);
  c.check(*result.media);
}

INSTANTIATE_TEST_SUITE_P(Samples, ConvertForWebSample,
                         ::testing::Values(SampleCase{"Bitmap", "pictures/solar_system.bmp", "image/png",
                                                      [](const creator::WebMedia& m) {
                                                        ExpectPicture(m, {400, 260});
                                                      }},
                                           // Drawn by the metafile module, as the player's picture window draws it.
                                           SampleCase{"Metafile", "pictures/moon.wmf", "image/png",
                                                      [](const creator::WebMedia& m) {
                                                        ExpectPicture(m, {160, 160});
                                                      }},
                                           // The icon's largest image, the one the player shows.
                                           SampleCase{"Icon", "icons/star.ico", "image/png",
                                                      [](const creator::WebMedia& m) {
                                                        ExpectPicture(m, {32, 32});
                                                      }},
                                           SampleCase{"Wave", "sounds/bell.wav", "audio/wav", ExpectSound}),
                         [](const ::testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

TEST(ConvertForWebTest, LeavesOutWhatThePlayerWouldNotShowWithTheReason) {
  TempQuizFolder folder;
  const QString undecodable = folder.writeBytes(QStringLiteral("noise.bmp"), "BM this is not a bitmap at all");
  const struct {
    QString path;
    QString reason;
  } cases[] = {
      {folder.path(QStringLiteral("missing.wav")), QStringLiteral("The file does not exist.")},
      {undecodable, platform::LoadPicture(undecodable).error},
      {folder.writeBytes(QStringLiteral("noise.wav"), QByteArray(64, 'x')),
       QStringLiteral("The file is not a WAV sound.")},
      // The player takes the ending with its letter case, and knows no PNG.
      {folder.writeBytes(QStringLiteral("STAR.ICO"), QByteArray(64, 'x')),
       QStringLiteral("The player neither shows nor plays files whose names end in \"ICO\".")},
      {folder.writeBytes(QStringLiteral("photo.png"), QByteArray(64, 'x')),
       QStringLiteral("The player neither shows nor plays files whose names end in \"png\".")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const creator::WebMediaResult result = creator::ConvertForWeb(c.path);
    EXPECT_FALSE(result.media);
    EXPECT_FALSE(c.reason.isEmpty());
    EXPECT_EQ(result.whyLeftOut.toStdString(), c.reason.toStdString());
  }
}

}  // namespace
