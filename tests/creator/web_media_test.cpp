/*
 * Converts sample media with ConvertForWeb and proves the results by decoding them again, not by
 * comparing stored bytes. Pictures are loaded with QImage, WAV samples are read directly, and Ogg
 * and WebM results go through a temporary file to GStreamer's command-line tools, whose output is
 * then parsed. The remaining tests cover files that must be left out with a reason, awkward file
 * names, sound within a video, the time limit, and a GStreamer without plugins. The tests need the
 * samples folder and the GStreamer tools on the search path.
 */
#include "creator/web_media.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstdlib>

#include "creator/web_video.h"
#include "doubles/scoped_env.h"
#include "doubles/temp_quiz.h"
#include "platform/picture_loader.h"

using testing_doubles::ScopedEnv;
using testing_doubles::TempQuizFolder;

namespace {

// SOURCE_DIR is a macro that must expand to a string literal, since it is joined to the next
// literal at compile time.
QString Sample(const char* name) { return QStringLiteral(SOURCE_DIR "/samples/") + QLatin1String(name); }

// The largest sample magnitude of a 16-bit PCM WAV's data chunk; -1 when the
// bytes hold no such chunk.
int LoudestSample(const QByteArray& wav) {
  // A RIFF file holds its tag at byte 0, a length at 4 and the form type at 8; the length is not
  // looked at.
  if (!wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return -1;
  // Chunks begin at byte 12, each with a four-byte id and a four-byte size. The condition makes
  // sure that a whole header is there before it is read.
  for (qsizetype at = 12; at + 8 <= wav.size();) {
    const QByteArray id = wav.mid(at, 4);
    const quint32 size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
    if (id == "data") {
      int loudest = 0;
      // Two limits hold: the size the chunk declares and the bytes really present, so a chunk that
      // declares too much is read only to the end of the array. Widening to int before std::abs
      // lets -32768 become 32768, which 16 bits cannot hold.
      for (qsizetype s = at + 8; s + 2 <= at + 8 + qsizetype(size) && s + 2 <= wav.size(); s += 2)
        loudest = std::max(loudest, std::abs(int(qFromLittleEndian<qint16>(wav.constData() + s))));
      return loudest;
    }
    // RIFF pads chunks to an even length without counting the pad byte: a chunk of size 5 takes 8
    // + 5 + 1 = 14 bytes.
    at += 8 + size + (size & 1);
  }
  return -1;
}

// GStreamer's own tools, as a browser's decoder would, read the converted
// bytes back from a file.
QByteArray RunGStreamer(const char* tool, const QStringList& arguments) {
  QProcess process;
  // A tool that is not installed gives an empty program name; the process then does not start, and
  // the wait below fails the test with the tool's name.
  process.start(QStandardPaths::findExecutable(QLatin1String(tool)), arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << tool;
  return process.readAllStandardOutput();
}

// Returns a path inside the caller's folder, so that folder must outlive its use. The file is
// closed on return, which puts all bytes on disk before a tool reads them. The name has no ending,
// so the format has to be recognized from the content.
QString WrittenOut(const QTemporaryDir& dir, const QByteArray& bytes) {
  const QString path = dir.filePath(QStringLiteral("converted"));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
  return path;
}

// The sound decoded back to 16-bit samples in a WAV.
QByteArray DecodedToWave(const QByteArray& bytes) {
  QTemporaryDir dir;
  const QString decoded = dir.filePath(QStringLiteral("decoded.wav"));
  const QString pipeline = QStringLiteral(
                               "-q filesrc location=%1 ! decodebin ! audioconvert ! "
                               "audio/x-raw,format=S16LE ! wavenc ! filesink location=%2")
                               .arg(WrittenOut(dir, bytes), decoded);
  // Splitting at blanks hands each element, property and "!" over as its own argument, as a shell
  // would. It relies on the temporary paths holding no blanks.
  RunGStreamer("gst-launch-1.0", pipeline.split(u' '));
  QFile file(decoded);
  // An empty result, when no file was written, makes LoudestSample return -1 and so fails the
  // caller's loudness check.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What gst-discoverer-1.0 reports of the bytes.
QString Discovered(const QByteArray& bytes) {
  QTemporaryDir dir;
  return QString::fromUtf8(RunGStreamer("gst-discoverer-1.0", {WrittenOut(dir, bytes)}));
}

// Reads hours, minutes and seconds: "Duration: 0:01:02.500" gives 0 + 60 + 2.5 = 62.5. Without a
// match the result is 0, which is too far from the clip lengths expected here to pass.
double DurationSeconds(const QString& discovered) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Duration: (\\d+):(\\d+):(\\d+\\.\\d+)")).match(discovered);
  return m.hasMatch() ? m.captured(1).toDouble() * 3600 + m.captured(2).toDouble() * 60 + m.captured(3).toDouble() : 0;
}

// How a browser's decoder would take the converted bytes.
enum class Decoded { Png, Wav, Ogg, Webm };

// Only the Png case uses pictureSize, and only Ogg and Webm use seconds; the other rows leave them
// at their defaults.
struct SampleCase {
  const char* name;
  const char* sample;
  const char* mimeType;
  Decoded decoded;
  QSize pictureSize = {};
  double seconds = 0;  // a clip's length
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

// Returns void because ASSERT_TRUE needs that; a failed assertion leaves this function only, not
// the calling test.
void ExpectDecodes(const SampleCase& c, const QByteArray& bytes) {
  switch (c.decoded) {
    case Decoded::Png: {
      QImage image;
      ASSERT_TRUE(image.loadFromData(bytes, "png"));
      EXPECT_EQ(image.size(), c.pictureSize);
      break;
    }
    // A level above 100, out of at most 32768, rules out silence as well as the -1 for bytes that
    // are no WAV.
    case Decoded::Wav: EXPECT_GT(LoudestSample(bytes), 100); break;
    case Decoded::Ogg:
      EXPECT_TRUE(bytes.startsWith("OggS"));
      // Ogg sound is compressed, so it is decoded to 16-bit samples before its loudness can be
      // measured.
      EXPECT_GT(LoudestSample(DecodedToWave(bytes)), 100);
      EXPECT_NEAR(DurationSeconds(Discovered(bytes)), c.seconds, 0.1);
      break;
    case Decoded::Webm: {
      EXPECT_TRUE(bytes.startsWith("\x1a\x45\xdf\xa3"));  // EBML
      const QString discovered = Discovered(bytes);
      EXPECT_TRUE(discovered.contains(QLatin1String("video #"))) << discovered.toStdString();
      EXPECT_TRUE(discovered.contains(QLatin1String("Width: 160"))) << discovered.toStdString();
      EXPECT_NEAR(DurationSeconds(discovered), c.seconds, 0.1);
      break;
    }
  }
}

class ConvertForWebSample : public ::testing::TestWithParam<SampleCase> {};

TEST_P(ConvertForWebSample, GivesWhatABrowserDecodes) {
  const SampleCase& c = GetParam();
  const creator::WebMediaResult result = creator::ConvertForWeb(Sample(c.sample));
  // Stops the test here if there is no media, since the lines below dereference it.
  ASSERT_TRUE(result.media) << result.whyLeftOut.toStdString();
  EXPECT_TRUE(result.whyLeftOut.isEmpty());
  EXPECT_EQ(result.media->mimeType.toStdString(), c.mimeType);
  ExpectDecodes(c, result.media->bytes);
}

// The tune's 7.6 seconds are its six seconds and 1.6 more for the fading; with the tolerance of
// 0.1 a result cut off at six seconds fails.
INSTANTIATE_TEST_SUITE_P(
    Samples, ConvertForWebSample,
    ::testing::Values(SampleCase{"Bitmap", "pictures/solar_system.bmp", "image/png", Decoded::Png, {400, 260}},
                      // Drawn by the metafile module, as the player's picture window draws it.
                      SampleCase{"Metafile", "pictures/moon.wmf", "image/png", Decoded::Png, {160, 160}},
                      // The icon's largest image, the one the player shows.
                      SampleCase{"Icon", "icons/star.ico", "image/png", Decoded::Png, {32, 32}},
                      SampleCase{"Wave", "sounds/bell.wav", "audio/wav", Decoded::Wav},
                      // Rendered with the SoundFont: sound, not silence, for the
                      // tune's six seconds and the last note's fading.
                      SampleCase{"Tune", "tunes/scale.mid", "audio/ogg", Decoded::Ogg, {}, 7.6},
                      SampleCase{"Video", "video/orbit.avi", "video/webm", Decoded::Webm, {}, 3.5}),
    [](const ::testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

TEST(ConvertForWebTest, LeavesOutWhatThePlayerWouldNotShowWithTheReason) {
  TempQuizFolder folder;
  const QString undecodable = folder.writeBytes(QStringLiteral("noise.bmp"), "BM this is not a bitmap at all");
  // The entries of a braced list are evaluated in order, so drawing.emf is written by its path
  // entry before LoadPicture reads it for the reason. Taking the picture reasons from LoadPicture
  // ties the converter to the very text that the loader gives.
  const struct {
    QString path;
    QString reason;
  } cases[] = {
      {folder.path(QStringLiteral("missing.wav")), QStringLiteral("The file does not exist.")},
      {undecodable, platform::LoadPicture(undecodable).error},
      {folder.writeBytes(QStringLiteral("noise.wav"), QByteArray(64, 'x')),
       QStringLiteral("The file is not a WAV sound.")},
      {folder.writeBytes(QStringLiteral("drawing.emf"), QByteArray(88, '\0')),
       platform::LoadPicture(folder.path(QStringLiteral("drawing.emf"))).error},
      {folder.writeBytes(QStringLiteral("noise.mid"), QByteArray("MThd garbage")),
       QStringLiteral("The file %1 is not a MIDI tune that can be played.")
           .arg(folder.path(QStringLiteral("noise.mid")))},
      {folder.writeBytes(QStringLiteral("noise.avi"), QByteArray("RIFF garbage")),
       QStringLiteral("The file is not a video that can be played.")},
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
    // Guards the reasons taken from LoadPicture: were one empty, the comparison below could pass
    // with no reason given at all.
    EXPECT_FALSE(c.reason.isEmpty());
    EXPECT_EQ(result.whyLeftOut.toStdString(), c.reason.toStdString());
  }
}

// GStreamer's tools take each path whole, as one argument: no shell, and no
// pipeline text that a blank or a "!" in a name could break.
TEST(ConvertForWebTest, AVideoWhoseNameHoldsBlanksAndMarksIsConvertedAsAnyOther) {
  TempQuizFolder folder;
  ASSERT_TRUE(QDir().mkpath(folder.path(QStringLiteral("clips & more!"))));
  // The name combines blanks, "!", both kinds of quotes and, in its folder, "&", each of which a
  // shell or a pipeline text would treat specially.
  const QString path = folder.path(QStringLiteral("clips & more!/orbit ! \"one\" 'two'.avi"));
  ASSERT_TRUE(QFile::copy(Sample("video/orbit.avi"), path));
  const creator::WebMediaResult result = creator::ConvertForWeb(path);
  ASSERT_TRUE(result.media) << result.whyLeftOut.toStdString();
  EXPECT_EQ(result.media->mimeType.toStdString(), "video/webm");
}

// The sample video has no sound; this one, made here, has two seconds of it.
TEST(ConvertForWebTest, AVideosSoundIsCarriedOver) {
  TempQuizFolder folder;
  const QString path = folder.path(QStringLiteral("tone.avi"));
  // Both sources feed the one muxer: "name=m" names it, and the closing "m." links the sound
  // branch to it. The picture branch sets the expected length: 24 frames at 12 a second make 2
  // seconds.
  RunGStreamer("gst-launch-1.0", QStringLiteral("-q videotestsrc num-buffers=24 ! "
                                                "video/x-raw,width=160,height=120,framerate=12/1 ! jpegenc ! "
                                                "avimux name=m ! filesink location=%1 audiotestsrc num-buffers=20 ! "
                                                "audio/x-raw,rate=22050,channels=1 ! m.")
                                     .arg(path)
                                     .split(u' '));
  const creator::WebMediaResult result = creator::ConvertForWeb(path);
  ASSERT_TRUE(result.media) << result.whyLeftOut.toStdString();
  const QString discovered = Discovered(result.media->bytes);
  EXPECT_TRUE(discovered.contains(QLatin1String("video #"))) << discovered.toStdString();
  EXPECT_TRUE(discovered.contains(QLatin1String("audio #"))) << discovered.toStdString();
  EXPECT_NEAR(DurationSeconds(discovered), 2.0, 0.1);
}

TEST(ConvertForWebTest, AnEncodingThatOutlastsItsTimeLimitIsStoppedAndLeftOut) {
  // Calls VideoForWeb directly because it takes the time limit as an argument. With a limit of
  // zero even the short sample overruns, so the test needs no long clip, and the message quotes
  // the limit.
  const creator::WebMediaResult result = creator::VideoForWeb(Sample("video/orbit.avi"), std::chrono::seconds(0));
  EXPECT_FALSE(result.media);
  EXPECT_EQ(result.whyLeftOut.toStdString(),
            "The video could not be converted: encoding took longer than 0 s and was stopped.");
}

// GStreamer finds no plugin at all: no video encoder, no Vorbis.
class WithoutEncoders : public ::testing::Test {
 protected:
  // Must stay the first member: the variables below take their values from it, and members are
  // initialized in order of declaration. The folder stays empty of plugins, so both search paths
  // lead nowhere.
  QTemporaryDir dir;
  ScopedEnv noSystemPlugins{"GST_PLUGIN_SYSTEM_PATH_1_0", dir.path()};
  ScopedEnv noOwnPlugins{"GST_PLUGIN_PATH_1_0", dir.path()};
  // GStreamer caches the plugins it has found in a registry file; a new path keeps it from using a
  // list made earlier.
  ScopedEnv freshRegistry{"GST_REGISTRY_1_0", dir.filePath(QStringLiteral("registry.bin"))};
};

TEST_F(WithoutEncoders, AVideoIsLeftOutWithTheReasonAndATuneStaysWav) {
  const creator::WebMediaResult video = creator::ConvertForWeb(Sample("video/orbit.avi"));
  EXPECT_FALSE(video.media);
  EXPECT_EQ(video.whyLeftOut.toStdString(),
            "No encoder for a video format that browsers play is installed: WebM needs the package "
            "gstreamer1.0-plugins-good, MP4 the package gstreamer1.0-plugins-ugly.");

  // A tune has a fallback that a video lacks: without an Ogg encoder the rendered sound is
  // delivered as WAV, and it must still be audible.
  const creator::WebMediaResult tune = creator::ConvertForWeb(Sample("tunes/scale.mid"));
  ASSERT_TRUE(tune.media) << tune.whyLeftOut.toStdString();
  EXPECT_EQ(tune.media->mimeType.toStdString(), "audio/wav");
  EXPECT_GT(LoudestSample(tune.media->bytes), 100);
}

}  // namespace
