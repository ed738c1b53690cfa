/*
 * Checks how a question's attachment is shown or played, and how a page is opened in a browser
 * that may have to be located first. The fixture gives the player functions recording doubles,
 * temporary folders and its own environment variables. A test scripts the dialogs it expects,
 * calls the player, then reads what the doubles recorded and what changed in the quiz context. The
 * context carries the browser task and a refusal to locate a browser from one call to the next, so
 * the order of calls within a test matters. Two tables run the attachment types and the sources of
 * the browser setting.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "doubles/scoped_env.h"
#include "doubles/recording_services.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"
#include "player/attachments.h"

using namespace testing_doubles;
using platform::LaunchResult;
using platform::MessageAnswer;

using testing_doubles::ScopedEnv;

namespace {

const QString kLocateQuestion = QStringLiteral(
    "I could not find a web browser. Do you want to locate your browser file? Click No if "
    "you do not have internet access.");

// A folder on PATH holding stand-ins for the given programs.
QString WriteProgramsOnPath(const QTemporaryDir& folder, const QStringList& names) {
  // With no names the folder stays empty, which stands for a PATH without a browser.
  for (const QString& name : names) {
    QFile program(QDir(folder.path()).filePath(name));
    program.open(QIODevice::WriteOnly);
    program.write("#!/bin/sh\n");
    program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  // Given back so that the call can stand as the value of PATH itself.
  return folder.path();
}
const QString kVideoHint = QStringLiteral("Use the media control to play the video associated with this question.");

// Members are built in the order they are declared. The folders come first because the environment
// variables take their paths, and `services` comes last because it is made from the members above
// it.
class AttachmentsTest : public ::testing::Test {
 protected:
  // Set after `services` has been built, which works because the services refer to this same
  // context; the tests also read the player's changes from it.
  AttachmentsTest() { context.quizFolder = quiz.folder(); }

  // The user's setting, and the system-wide one in the XDG config dirs.
  QString settingPath() const { return userConfig.path() + QStringLiteral("/Brightquill/browser.inf"); }
  QString systemSettingPath() const { return systemConfig.path() + QStringLiteral("/Brightquill/browser.inf"); }
  // Gives empty bytes for a missing file as well as for an empty one, so tests that need to know
  // whether the file is there ask QFile::exists().
  QByteArray settingBytes() const {
    QFile file(settingPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Makes the folders on the way and replaces what the file held. It returns void because
  // ASSERT_TRUE needs that; a failure there leaves this helper but not the calling test.
  static void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  void writeSetting(const QByteArray& bytes) { WriteFile(settingPath(), bytes); }

  TempQuizFolder quiz;
  QTemporaryDir programFolder;
  QTemporaryDir userConfig;
  QTemporaryDir systemConfig;
  QTemporaryDir programsOnPath;
  // Only a path at this point: the file is written further down, when `path` is built.
  const QString defaultBrowser = QDir(programsOnPath.path()).filePath(QStringLiteral("xdg-open"));
  // These two send the search for browser.inf to the temporary folders, so a setting on the
  // machine that runs the tests has no effect.
  ScopedEnv configHome{"XDG_CONFIG_HOME", userConfig.path()};
  ScopedEnv configDirs{"XDG_CONFIG_DIRS", systemConfig.path()};
  ScopedEnv path{"PATH",
                 WriteProgramsOnPath(programsOnPath, {QStringLiteral("xdg-open"), QStringLiteral("x-www-browser")})};
  player::QuizContext context;
  ScriptedDialogs dialogs;
  RecordingHelp help;
  RecordingLauncher launcher;
  RecordingMediaFactory media;
  testing_doubles::RecordingPrinter printer;
  player::PlayerServices services{context,   dialogs, help, launcher, printer, media.factory(), programFolder.path(),
                                  QString(), {}};
};

struct AttachmentCase {
  const char* name;
  const char* mediaFile;  // as the quiz names it
  const char* existing;   // the file written into the quiz folder, or nullptr
  bool picture;
  // Also nullptr for a clip whose file is missing, since its control must stay hidden.
  const char* deviceType;  // nullptr: no media control
  // False means that the label keeps the text it had before.
  bool videoHint;
};

// Found by googletest through the namespace of its argument, so it must stay beside the type;
// failures then show the case's name instead of its bytes.
void PrintTo(const AttachmentCase& c, std::ostream* os) { *os << c.name; }

class AttachmentTableTest : public AttachmentsTest, public ::testing::WithParamInterface<AttachmentCase> {};

TEST_P(AttachmentTableTest, ShowsThePictureButtonOrOpensAndWindsBackTheClip) {
  const AttachmentCase& c = GetParam();
  // MissingMidi and Empty write nothing, so the player finds no file for them.
  if (c.existing) quiz.write(c.existing, "data");
  QWidget window;
  auto* cmdPicture = new QPushButton(&window);
  platform::MediaControl* mmControl = media.factory()(&window);
  auto* lblInfo = new QLabel(QStringLiteral("old hint"), &window);
  // Both controls start out shown, so one that is hidden afterwards was hidden by
  // PrepareAttachment().
  cmdPicture->show();
  mmControl->show();

  player::PrepareAttachment(services, {cmdPicture, mmControl, lblInfo}, QString::fromUtf8(c.mediaFile));

  auto* recorded = media.made.back();
  // The window is never shown, so isVisible() would be false for every control; isHidden() tells
  // the control's own state.
  EXPECT_EQ(!cmdPicture->isHidden(), c.picture);
  // The name is kept as the quiz writes it, so pictures\sun.bmp keeps its backslash although the
  // file is found at pictures/sun.bmp.
  EXPECT_EQ(context.pictureFile, c.picture ? QString::fromUtf8(c.mediaFile) : QString());
  EXPECT_EQ(!mmControl->isHidden(), c.deviceType != nullptr);
  if (c.deviceType) {
    EXPECT_EQ(recorded->deviceType(), QString::fromLatin1(c.deviceType));
    EXPECT_EQ(recorded->fileName(), quiz.path(c.existing));
    // Close comes first even with nothing open, and Prev after Open winds the clip back to its
    // start.
    EXPECT_EQ(recorded->commands, (QStringList{"Close", "Open", "Prev"}));
  } else {
    // A question without a clip still closes the control, which ends a clip left from the question
    // before.
    EXPECT_EQ(recorded->commands, QStringList{"Close"});
  }
  EXPECT_EQ(lblInfo->text(), c.videoHint ? kVideoHint : QStringLiteral("old hint"));
}

// The ending is compared with its case: star.ico is a picture, but sun.BMP is not, even though the
// file exists. The names become part of the test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, AttachmentTableTest,
    ::testing::Values(AttachmentCase{"BitmapWithBackslash", "pictures\\sun.bmp", "pictures/sun.bmp", true, nullptr,
                                     false},
                      AttachmentCase{"Icon", "star.ico", "star.ico", true, nullptr, false},
                      AttachmentCase{"Metafile", "map.wmf", "map.wmf", true, nullptr, false},
                      AttachmentCase{"CapitalBmpIsNoPicture", "sun.BMP", "sun.BMP", false, nullptr, false},
                      AttachmentCase{"Wave", "bell.wav", "bell.wav", false, "WaveAudio", false},
                      AttachmentCase{"Midi", "tunes/scale.mid", "tunes/scale.mid", false, "Sequencer", false},
                      AttachmentCase{"MissingMidi", "tunes/gone.mid", nullptr, false, nullptr, false},
                      AttachmentCase{"Video", "orbit.avi", "orbit.avi", false, "AviVideo", true},
                      AttachmentCase{"OtherType", "notes.txt", "notes.txt", false, nullptr, false},
                      AttachmentCase{"Empty", "", nullptr, false, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttachmentsTest, SetUpHidesTheControlAndKeepsItsSettings) {
  QWidget window;
  platform::MediaControl* mmControl = media.factory()(&window);
  // Shown first, so that the hidden state below is the work of SetUpMediaControl().
  mmControl->show();
  player::SetUpMediaControl(mmControl);
  EXPECT_TRUE(mmControl->isHidden());
  EXPECT_FALSE(mmControl->notify());
  EXPECT_TRUE(mmControl->wait());
  EXPECT_FALSE(mmControl->shareable());
}

// Each row fills one of the two expectations: `sent` is the whole argument, while
// `sentInQuizFolder` is put after the quiz folder's path.
struct TargetCase {
  const char* target;
  const char* sentInQuizFolder;  // nullptr: sent unchanged
  const char* sent;
};

TEST_F(AttachmentsTest, FirstStartPassesTheResolvedTargetAsOneArgumentUnchanged) {
  const TargetCase cases[] = {
      {"  www.example.com/a%20b~c?x=1&y=2  ", nullptr, "https://www.example.com/a%20b~c?x=1&y=2"},
      {"pages\\100%~sun.html", "pages/100%~sun.html", nullptr},
      {"WWW.example.com", "WWW.example.com", nullptr},
      {"http://example.com", "http://example.com", nullptr},
  };
  for (const TargetCase& c : cases) {
    // 0 means that no browser has been started, so each row is a first start.
    context.browserTask = 0;
    launcher.starts.clear();
    player::OpenMoreInformation(services, QString::fromUtf8(c.target));
    // The folder's path already ends in a slash, so the name can follow it directly.
    const QString expected = c.sent ? QString::fromUtf8(c.sent) : quiz.folder() + QString::fromUtf8(c.sentInQuizFolder);
    ASSERT_EQ(launcher.starts.size(), 1u) << c.target;
    EXPECT_EQ(launcher.starts[0].program, defaultBrowser);
    EXPECT_EQ(launcher.starts[0].argument, expected);
    EXPECT_EQ(context.infoTarget, expected);
    EXPECT_NE(context.browserTask, 0);
  }
  // A browser found without asking is not written to the setting.
  EXPECT_FALSE(QFile::exists(settingPath()));
}

TEST_F(AttachmentsTest, TheSettingsFirstLineNamesTheBrowserAndAnEmptySettingFallsBack) {
  writeSetting("/opt/browser/run\r\nignored\r\n");
  player::OpenInBrowser(services, "www.a.org");
  // The file is now there but empty, which is not the same as a missing one.
  writeSetting("");
  // Makes the second call a first start again.
  context.browserTask = 0;
  player::OpenInBrowser(services, "www.b.org");
  ASSERT_EQ(launcher.starts.size(), 2u);
  EXPECT_EQ(launcher.starts[0].program, "/opt/browser/run");
  EXPECT_EQ(launcher.starts[1].program, defaultBrowser);
}

TEST_F(AttachmentsTest, NoToLocatingSwitchesTheFeatureOffForTheRun) {
  // A start of a listed program fails as not found, which is what leads to the question.
  launcher.missingPrograms = {defaultBrowser};
  dialogs.expectMessage(kLocateQuestion, MessageAnswer::No);
  player::OpenInBrowser(services, "www.a.org");
  EXPECT_TRUE(context.browserDeclined);
  EXPECT_EQ(dialogs.last().buttons, platform::MessageButtons::YesNo);

  // The refusal is remembered in the context, so the second call shows only this message and tries
  // no browser.
  dialogs.expectMessage("This feature requires internet access.");
  player::OpenInBrowser(services, "www.b.org");
  // The one start is the failed attempt of the first call.
  EXPECT_EQ(launcher.starts.size(), 1u);
}

TEST_F(AttachmentsTest, CancellingTheLocatingDialogSaysNothingAndAsksAgainNextTime) {
  launcher.missingPrograms = {defaultBrowser};
  for (int click = 0; click < 2; ++click) {
    // std::nullopt is a cancelled file dialog. No message is scripted after it, and the second
    // pass expects the same question again.
    dialogs.expectMessage(kLocateQuestion, MessageAnswer::Yes).expectOpen(std::nullopt);
    player::OpenInBrowser(services, "www.a.org");
  }
  const platform::FileDialogRequest& request = dialogs.last().request;
  EXPECT_EQ(request.initialFolder, "/usr/bin");
  EXPECT_EQ(request.filter, "Program files|*");
  EXPECT_EQ(request.fileName, "");
  EXPECT_FALSE(context.browserDeclined);
  EXPECT_FALSE(QFile::exists(settingPath()));
}

TEST_F(AttachmentsTest, ALocatedBrowserThatFailsIsReportedAndNotRemembered) {
  launcher.missingPrograms = {defaultBrowser};
  // Task 0 with error 70. The missing default browser does not use up this result, so it goes to
  // the start of the located program.
  launcher.nextResults = {LaunchResult{0, 70}};
  // Scripted in the order they appear: the question, the file dialog, then three messages, with
  // the error number as a message of its own.
  dialogs.expectMessage(kLocateQuestion, MessageAnswer::Yes)
      .expectOpen("/opt/broken")
      .expectMessages({"Sorry. Did not work.", "70", "Could not browse file."});
  player::OpenInBrowser(services, "www.a.org");
  ASSERT_EQ(launcher.starts.size(), 2u);
  EXPECT_EQ(launcher.starts[1].program, "/opt/broken");
  EXPECT_EQ(launcher.starts[1].argument, "www.a.org");
  EXPECT_EQ(context.browserTask, 0);
  EXPECT_FALSE(QFile::exists(settingPath()));
}

TEST_F(AttachmentsTest, ALocatedBrowserThatStartsIsRememberedAndReused) {
  writeSetting("/old/missing-browser\r\n");
  launcher.missingPrograms = {"/old/missing-browser"};
  dialogs.expectMessage(kLocateQuestion, MessageAnswer::Yes).expectOpen("/opt/good browser");
  player::OpenInBrowser(services, "www.a.org");
  // The old line is replaced, not added to, and the new one ends in CR LF.
  EXPECT_EQ(settingBytes(), QByteArray("/opt/good browser\r\n"));
  const qint64 firstTask = context.browserTask;
  EXPECT_NE(firstTask, 0);

  player::OpenInBrowser(services, "www.b.org");
  // The missing old browser, the located one, and the located one again for the second page.
  ASSERT_EQ(launcher.starts.size(), 3u);
  EXPECT_EQ(launcher.starts[2].program, "/opt/good browser");
  EXPECT_EQ(launcher.starts[2].argument, "www.b.org");
  // The second page is a start of its own, yet the context keeps the first task while that one is
  // still running.
  EXPECT_EQ(context.browserTask, firstTask);
}

TEST_F(AttachmentsTest, ARunningBrowserGetsTheNextTargetAndAClosedOneIsReplaced) {
  player::OpenInBrowser(services, "www.a.org");
  const qint64 firstTask = context.browserTask;
  player::OpenInBrowser(services, "www.b.org");
  EXPECT_EQ(context.browserTask, firstTask);

  // Once the remembered task has ended, the next start takes its place in the context.
  launcher.closeTask(firstTask);
  player::OpenInBrowser(services, "www.c.org");
  ASSERT_EQ(launcher.starts.size(), 3u);
  EXPECT_EQ(launcher.starts[2].program, defaultBrowser);
  EXPECT_EQ(launcher.starts[2].argument, "www.c.org");
  EXPECT_NE(context.browserTask, firstTask);
  EXPECT_TRUE(launcher.isRunning(context.browserTask));
}

// Only the first start of a run asks to locate a browser: once one has been
// started, a closed browser whose program has gone meanwhile is an error.
TEST_F(AttachmentsTest, AFailedRestartOfAClosedBrowserKeepsTheTaskAndNeverAsksToLocate) {
  player::OpenInBrowser(services, "www.a.org");
  const qint64 firstTask = context.browserTask;
  launcher.closeTask(firstTask);
  // Made missing only now, so that the first start works and the later ones fail.
  launcher.missingPrograms = {defaultBrowser};
  for (const char* target : {"www.b.org", "www.c.org"}) {
    dialogs.expectMessages({"53", "Could not browse file."});
    player::OpenInBrowser(services, target);
    // The ended task's number stays, and since it is not 0 the next click is not taken for a first
    // start either.
    EXPECT_EQ(context.browserTask, firstTask) << target;
  }
  // One start that worked and one failed attempt for each of the two later targets.
  EXPECT_EQ(launcher.starts.size(), 3u);
  EXPECT_FALSE(context.browserDeclined);
}

// The setting names something that cannot be run: the user is offered the
// same way out as for a missing browser, and the one located is kept.
TEST_F(AttachmentsTest, ASettingNamingAFolderOrAnUnrunnableFileAsksToLocate) {
  writeSetting("/home/pupil/Downloads\r\n");
  // Only the first start takes this result; the located browser then starts as usual.
  launcher.nextResults = {LaunchResult{0, quizfile::kPermissionDenied}};
  dialogs.expectMessage(kLocateQuestion, MessageAnswer::Yes).expectOpen("/opt/good browser");
  player::OpenInBrowser(services, "https://www.a.org");
  ASSERT_EQ(launcher.starts.size(), 2u);
  EXPECT_EQ(launcher.starts[1].program, "/opt/good browser");
  EXPECT_EQ(settingBytes(), QByteArray("/opt/good browser\r\n"));
  EXPECT_NE(context.browserTask, 0);
}

// Each start that the browser cannot carry through is told once, with the
// page, whether it was the first start or a later one; one that works is not.
TEST_F(AttachmentsTest, ABrowserThatEndsWithAFailureIsToldOncePerClick) {
  player::OpenMoreInformation(services, "www.example.com");
  // Scripted before failTask(), because that call is what brings up the message.
  dialogs.expectMessage("No web browser could open https://www.example.com.");
  launcher.failTask(context.browserTask);
  EXPECT_EQ(dialogs.records.size(), 1u);

  quiz.write("pages/sun.html", "<p>sun</p>");
  player::OpenMoreInformation(services, "pages/sun.html");
  dialogs.expectMessage(QStringLiteral("No web browser could open %1.").arg(quiz.path("pages/sun.html")));
  // Taken from the start itself, since context.browserTask may still hold an earlier task.
  launcher.failTask(launcher.starts.back().taskId);
  EXPECT_EQ(dialogs.records.size(), 2u);

  player::OpenMoreInformation(services, "www.example.org");
  // A browser that ends normally brings up no message, so the count of records stays at 2.
  launcher.closeTask(launcher.starts.back().taskId);
  EXPECT_EQ(dialogs.records.size(), 2u);
  EXPECT_EQ(launcher.starts.size(), 3u);
}

TEST_F(AttachmentsTest, AnyOtherStartFailureShowsTheNumberThenCouldNotBrowse) {
  // Unlike a missing program or a denied permission, this error does not lead to the question
  // about locating a browser.
  launcher.nextResults = {LaunchResult{0, 75}};
  dialogs.expectMessages({"75", "Could not browse file."});
  player::OpenInBrowser(services, "www.a.org");
  EXPECT_EQ(dialogs.records.front().title, "Brightquill");
  EXPECT_EQ(context.browserTask, 0);
}

// Which browser.inf decides: the user's, else the system-wide one, else the
// programs on PATH. nullptr: no such file.
struct SettingCase {
  const char* name;
  const char* userSetting;
  const char* systemSetting;
  QStringList onPath;
  const char* expected;  // "PATH/x" for the stand-in x on PATH
};

void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }

class BrowserSettingTest : public AttachmentsTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(BrowserSettingTest, TheUsersSettingThenTheSystemsThenXdgOpenThenXWwwBrowser) {
  const SettingCase& c = GetParam();
  // An empty string still writes a file, and only nullptr leaves it out; the table tells the two
  // apart.
  if (c.userSetting) writeSetting(c.userSetting);
  if (c.systemSetting) WriteFile(systemSettingPath(), c.systemSetting);
  QTemporaryDir otherPath;
  // Hides the fixture's `path` and sets PATH anew for this test, with just the programs of the
  // row.
  const ScopedEnv path("PATH", WriteProgramsOnPath(otherPath, c.onPath));

  player::OpenInBrowser(services, "www.a.org");

  ASSERT_FALSE(launcher.starts.empty());
  QString expected = QString::fromUtf8(c.expected);
  // The folder's name is known only at run time, so the table writes PATH/ for it. A bare
  // "xdg-open" holds no such mark and stays as it is.
  expected.replace(QStringLiteral("PATH/"), otherPath.path() + u'/');
  EXPECT_EQ(launcher.starts[0].program, expected);
}

const QStringList kBoth{QStringLiteral("xdg-open"), QStringLiteral("x-www-browser")};

// An empty user setting still hides the system-wide one: that row expects xdg-open from PATH and
// not /opt/school. With neither program on PATH, xdg-open is started by its bare name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrowserSettingTest,
    ::testing::Values(
        SettingCase{"UserOnly", "/opt/mine\r\n", nullptr, kBoth, "/opt/mine"},
        SettingCase{"SystemOnly", nullptr, "/opt/school\r\n", kBoth, "/opt/school"},
        SettingCase{"UserBeforeSystem", "/opt/mine\r\n", "/opt/school\r\n", kBoth, "/opt/mine"},
        SettingCase{"EmptyUserSettingGivesTheDefault", "", "/opt/school\r\n", kBoth, "PATH/xdg-open"},
        SettingCase{"NoSettingXdgOpen", nullptr, nullptr, kBoth, "PATH/xdg-open"},
        SettingCase{"NoXdgOpenXWwwBrowser", nullptr, nullptr, {QStringLiteral("x-www-browser")}, "PATH/x-www-browser"},
        SettingCase{"NeitherOnPathXdgOpenByName", nullptr, nullptr, {}, "xdg-open"}),
    [](const ::testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

TEST_F(AttachmentsTest, ALocatedBrowserIsWrittenForTheUserAndTheSystemSettingIsLeft) {
  WriteFile(systemSettingPath(), "/old/missing-browser\r\n");
  launcher.missingPrograms = {"/old/missing-browser"};
  dialogs.expectMessage(kLocateQuestion, MessageAnswer::Yes).expectOpen("/opt/good browser");
  player::OpenInBrowser(services, "www.a.org");
  EXPECT_EQ(settingBytes(), QByteArray("/opt/good browser\r\n"));
  // Read back to show that locating a browser writes only the user's file, even when the
  // system-wide one named the missing program.
  QFile system(systemSettingPath());
  ASSERT_TRUE(system.open(QIODevice::ReadOnly));
  EXPECT_EQ(system.readAll(), QByteArray("/old/missing-browser\r\n"));
}

// The browser still opens; the user learns why the question will come again.
TEST_F(AttachmentsTest, ASettingThatCannotBeWrittenIsToldAndTheBrowserStillOpens) {
  // A plain file with the folder's name keeps the folder from being made, whatever permissions the
  // test runs with.
  WriteFile(userConfig.path() + QStringLiteral("/Brightquill"), "a file where the folder should be");
  launcher.missingPrograms = {defaultBrowser};
  dialogs.expectMessage(kLocateQuestion, MessageAnswer::Yes)
      .expectOpen("/opt/good browser")
      .expectMessage(QStringLiteral("Your browser could not be remembered for the next time: %1 could not be "
                                    "written (its folder could not be made).")
                         .arg(settingPath()));
  player::OpenInBrowser(services, "www.a.org");
  // The last dialog is the warning about the setting, which comes after the question and the file
  // dialog.
  EXPECT_EQ(dialogs.last().icon, platform::MessageIcon::Exclamation);
  // The missing default browser and then the located one, which runs although it could not be
  // remembered.
  ASSERT_EQ(launcher.starts.size(), 2u);
  EXPECT_EQ(launcher.starts[1].program, "/opt/good browser");
  EXPECT_NE(context.browserTask, 0);
}

}  // namespace
