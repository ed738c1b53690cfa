#include "platform/media/media_player_control.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "doubles/scoped_env.h"

namespace {

QString Sample(const char* name) { return QStringLiteral(SOURCE_DIR "/samples/") + QLatin1String(name); }

// What the control shows about a missing piece: the warning sign is up, the
// few words stand beside it in the row, and its tip begins with them.
QString StatusOf(const platform::MediaPlayerControl& control) {
  const QLabel* sign = control.findChild<QLabel*>(QStringLiteral("lblMediaStatus"));
  const QLabel* word = control.findChild<QLabel*>(QStringLiteral("lblMediaStatusWord"));
  EXPECT_EQ(word->isHidden(), sign->isHidden());
  if (sign->isHidden()) return QString();
  EXPECT_EQ(word->text(), control.statusText());
  EXPECT_TRUE(sign->toolTip().startsWith(control.statusText())) << sign->toolTip().toStdString();
  return control.statusText();
}

bool PlayOffered(const platform::MediaPlayerControl& control) {
  return control.findChild<QToolButton*>(QStringLiteral("cmdPlay"))->isEnabled();
}

// The widest place a question window gives the control: from its left edge
// to the window's right edge (true/false window, in pixels at 96 DPI).
constexpr int kRoomForTheControl = (6285 - 4080) / 15;

struct ClipCase {
  const char* deviceType;
  const char* file;
  bool seenWithoutSound = false;  // a video still shows its pictures
};

// What the question windows do for each attachment: Open, then Prev.
TEST(MediaPlayerControlTest, OpensEachSampleClipWoundBackAndNotPlaying) {
  const ClipCase cases[] = {
      {platform::kWaveAudio, "sounds/bell.wav"},
      {platform::kSequencer, "tunes/scale.mid"},
      {platform::kAviVideo, "video/orbit.avi", true},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.file);
    platform::MediaPlayerControl control;
    control.setDeviceType(QString::fromLatin1(c.deviceType));
    control.setFileName(Sample(c.file));
    control.sendCommand(QStringLiteral("Open"));
    control.sendCommand(QStringLiteral("Prev"));
    // Qt Multimedia loads in the background; QTRY_* would not report to gtest.
    ASSERT_TRUE(QTest::qWaitFor([&] { return control.isLoaded(); }, 10000)) << control.statusDetail().toStdString();
    EXPECT_FALSE(control.isPlaying());
    EXPECT_EQ(control.position(), 0);
    // A moment later it still has not started by itself.
    QTest::qWait(200);
    EXPECT_FALSE(control.isPlaying());
    EXPECT_EQ(control.position(), 0);
    EXPECT_FALSE(control.findChild<QToolButton*>(QStringLiteral("cmdPause"))->isEnabled());
    EXPECT_TRUE(control.findChild<QToolButton*>(QStringLiteral("cmdPrev"))->isEnabled());
    // A machine without sound (CI) is told so in the control before Play is
    // pressed, alike for all three kinds; only a video is worth playing there.
    if (QMediaDevices::audioOutputs().isEmpty()) {
      EXPECT_EQ(StatusOf(control).toStdString(), "No sound") << control.statusDetail().toStdString();
      EXPECT_EQ(PlayOffered(control), c.seenWithoutSound);
    } else {
      EXPECT_TRUE(PlayOffered(control));
    }

    control.sendCommand(QStringLiteral("Close"));
    EXPECT_FALSE(control.isLoaded());
  }
}

TEST(MediaPlayerControlTest, TakesCommandWordsWithoutRegardToCase) {
  platform::MediaPlayerControl control;
  control.setDeviceType(QStringLiteral("sequencer"));
  control.setFileName(Sample("tunes/scale.mid"));
  control.sendCommand(QStringLiteral("OPEN"));
  EXPECT_TRUE(control.isLoaded());
  control.sendCommand(QStringLiteral("pReV"));
  EXPECT_TRUE(control.isLoaded());
  EXPECT_EQ(control.position(), 0);
  control.sendCommand(QStringLiteral("close"));
  EXPECT_FALSE(control.isLoaded());
}

TEST(MediaPlayerControlTest, ClipsThatCannotBeOpenedSaySoAndLeaveTheControlUsable) {
  QTemporaryDir dir;
  const QString notATune = dir.filePath(QStringLiteral("noise.mid"));
  {
    QFile file(notATune);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not MIDI");
  }
  const ClipCase cases[] = {
      {"Laserdisc", "sounds/bell.wav"},
      {platform::kWaveAudio, "sounds/no_such_bell.wav"},
      {platform::kSequencer, "tunes/no_such_scale.mid"},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.file);
    platform::MediaPlayerControl control;
    control.setDeviceType(QString::fromLatin1(c.deviceType));
    control.setFileName(Sample(c.file));
    control.sendCommand(QStringLiteral("Open"));
    control.sendCommand(QStringLiteral("Prev"));
    control.sendCommand(QStringLiteral("Play"));
    EXPECT_FALSE(control.isLoaded());
    EXPECT_FALSE(control.isPlaying());
    EXPECT_FALSE(StatusOf(control).isEmpty());
    EXPECT_FALSE(control.findChild<QToolButton*>(QStringLiteral("cmdPlay"))->isEnabled());
  }
  platform::MediaPlayerControl control;
  control.setDeviceType(QString::fromLatin1(platform::kSequencer));
  control.setFileName(notATune);
  control.sendCommand(QStringLiteral("Open"));
  EXPECT_FALSE(control.isLoaded());
  EXPECT_FALSE(StatusOf(control).isEmpty());
}

TEST(MediaPlayerControlTest, WithoutASoundFontATuneOpensButSaysWhatIsMissing) {
  platform::MediaPlayerControl control(nullptr, {QStringLiteral("/nonexistent/none.sf2")});
  QFont windowFont = control.font();  // the question windows' own: 8.25 points, bold
  windowFont.setPointSizeF(8.25);
  windowFont.setBold(true);
  control.setFont(windowFont);
  control.setDeviceType(QString::fromLatin1(platform::kSequencer));
  control.setFileName(Sample("tunes/scale.mid"));
  control.sendCommand(QStringLiteral("Open"));
  control.sendCommand(QStringLiteral("Play"));
  EXPECT_TRUE(control.isLoaded());
  EXPECT_FALSE(control.isPlaying());
  EXPECT_EQ(StatusOf(control).toStdString(), "No MIDI");
  EXPECT_TRUE(control.statusDetail().contains(QLatin1String("found in /nonexistent,")))
      << control.statusDetail().toStdString();
  EXPECT_FALSE(PlayOffered(control));
  // The sign and its words fit in the place that the question windows give the control.
  control.setGeometry(0, 0, 1590 / 15, 375 / 15);
  control.layout()->activate();
  EXPECT_LE(control.width(), kRoomForTheControl);
  EXPECT_EQ(control.height(), 375 / 15);
}

// For places that play no MIDI, a tune is rendered with the SoundFont the
// control would have played it with, or not at all, saying why as it does.
TEST(MediaPlayerControlTest, ATuneIsRenderedWithTheControlsSoundFontOrSaysWhatIsMissing) {
  const platform::RenderedTune none =
      platform::RenderTune(Sample("tunes/scale.mid"), {QStringLiteral("/nonexistent/none.sf2")});
  EXPECT_TRUE(none.wave.isEmpty());
  EXPECT_TRUE(none.error.contains(QLatin1String("found in /nonexistent,"))) << none.error.toStdString();

  const platform::RenderedTune tune = platform::RenderTune(Sample("tunes/scale.mid"));
  ASSERT_FALSE(tune.wave.isEmpty()) << tune.error.toStdString();
  EXPECT_TRUE(tune.wave.startsWith("RIFF") && tune.wave.mid(8, 4) == "WAVE");
}

// Other distributions keep SoundFonts in "soundfonts", a user or a moved
// prefix elsewhere: every XDG data folder is looked through, the user's first.
TEST(MediaPlayerControlTest, SoundFontsAreLookedForInEveryDataFolder) {
  QTemporaryDir home;
  QTemporaryDir system;
  const testing_doubles::ScopedEnv dataHome("XDG_DATA_HOME", home.path());
  const testing_doubles::ScopedEnv dataDirs("XDG_DATA_DIRS", system.path() + QStringLiteral(":/nowhere"));
  const QStringList folders = platform::SoundFontFolders();
  ASSERT_GE(folders.size(), 6);
  EXPECT_EQ(folders.mid(0, 6),
            (QStringList{home.path() + "/sounds/sf2", home.path() + "/soundfonts", system.path() + "/sounds/sf2",
                         system.path() + "/soundfonts", "/nowhere/sounds/sf2", "/nowhere/soundfonts"}));

  const QString installed = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
  if (!QFileInfo::exists(installed)) GTEST_SKIP() << "no SoundFont at " << installed.toStdString();
  ASSERT_TRUE(QDir(system.path()).mkdir(QStringLiteral("soundfonts")));
  ASSERT_TRUE(QFile::link(installed, system.path() + QStringLiteral("/soundfonts/FluidR3_GM.sf2")));
  platform::MediaPlayerControl control;
  control.setDeviceType(QString::fromLatin1(platform::kSequencer));
  control.setFileName(Sample("tunes/scale.mid"));
  control.sendCommand(QStringLiteral("Open"));
  EXPECT_TRUE(control.isLoaded());
  EXPECT_NE(control.statusText(), "No MIDI") << control.statusDetail().toStdString();
}

TEST(MediaPlayerControlTest, KeepsNotifyWaitAndShareableAsSettings) {
  platform::MediaPlayerControl control;
  control.setNotify(true);
  control.setWait(false);
  control.setShareable(true);
  EXPECT_TRUE(control.notify());
  EXPECT_FALSE(control.wait());
  EXPECT_TRUE(control.shareable());
}

}  // namespace

namespace {

// The user plays the video with the control's own button; at its end the
// control tells its window, which winds it back with "Prev".
TEST(MediaPlayerControlTest, PlaysAVideoInItsOwnWindowAndTellsOfItsEnd) {
  platform::MediaPlayerControl control;
  QSignalSpy done(&control, &platform::MediaControl::done);
  control.setDeviceType(QString::fromLatin1(platform::kAviVideo));
  control.setFileName(Sample("video/orbit.avi"));
  control.sendCommand(QStringLiteral("Open"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return control.isLoaded(); }, 10000)) << control.statusDetail().toStdString();
  ASSERT_NE(control.videoWindow(), nullptr);
  EXPECT_FALSE(control.videoWindow()->isVisible());

  control.findChild<QToolButton*>(QStringLiteral("cmdPlay"))->click();
  EXPECT_TRUE(control.videoWindow()->isVisible());
  EXPECT_TRUE(control.videoWindow()->isWindow());
  ASSERT_TRUE(QTest::qWaitFor([&] { return done.count() == 1; }, 15000));
  EXPECT_EQ(done.at(0).at(0).toInt(), 1);
  EXPECT_FALSE(control.isPlaying());
  // Nothing is left to watch in the window after the end: it closes, and Play shows it again.
  EXPECT_FALSE(control.videoWindow()->isVisible());

  control.sendCommand(QStringLiteral("Prev"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return control.position() == 0; }, 5000));
  EXPECT_FALSE(control.isPlaying());
  control.sendCommand(QStringLiteral("Close"));
  EXPECT_EQ(control.videoWindow(), nullptr);
}

}  // namespace

namespace {

// On a desktop the tune plays; on a machine without sound (CI) the control
// says so. Either way Stop leaves it at the start and the program goes on.
TEST(MediaPlayerControlTest, PlayingATuneEitherPlaysOrSaysWhatIsMissing) {
  platform::MediaPlayerControl control;
  control.setDeviceType(QString::fromLatin1(platform::kSequencer));
  control.setFileName(Sample("tunes/scale.mid"));
  control.sendCommand(QStringLiteral("Open"));
  control.findChild<QToolButton*>(QStringLiteral("cmdPlay"))->click();
  if (!control.isPlaying()) {
    EXPECT_EQ(StatusOf(control).toStdString(), "No sound");
  }
  control.findChild<QToolButton*>(QStringLiteral("cmdStop"))->click();
  EXPECT_FALSE(control.isPlaying());
  EXPECT_EQ(control.position(), 0);
  EXPECT_TRUE(control.isLoaded());
}

}  // namespace
