// Play: the save Test asks for, then the player started on the saved file.

#include <QFile>
#include <QFileInfo>

#include "test_run_fixture.h"

using creator_testing::kPlayAnyway;
using platform::MessageAnswer;

namespace {

// Gives each test a window whose program folder is the temporary bin folder, with a stub player
// script in it. The stub is never run: the launcher double records the starts.
class PlayCommand : public creator_testing::TestRunWindowTest {
 protected:
  // A window whose program folder holds a player, as an installation does.
  void SetUp() override {
    TestRunWindowTest::SetUp();
    player = folder.write(QStringLiteral("bin/quizplay"), QStringLiteral("#!/bin/sh\n"));
    // A written file need not be executable, and PlayerProgram passes over one that is not, so
    // without this the window would not find the stub.
    QFile::setPermissions(player, QFile::permissions(player) | QFile::ExeOwner);
    window = std::make_unique<creator::CreatorWindow>(dialogs, help, launcher, QStringLiteral("/opt/brightquill"),
                                                      folder.path(QStringLiteral("bin")));
  }
  // Full path of the stub player, compared with the program of a recorded start and with the text
  // of the failed-start message.
  QString player;
};

TEST_F(PlayCommand, SavesLikeTestThenStartsThePlayerBesideOnTheSavedFile) {
  editor().setText(QStringLiteral("|true false|\n1. The sky is blue.\nT\n|end|"));
  const QString path = folder.path(QStringLiteral("my quiz.thq"));
  expectSaveTo(path);
  trigger("mnuPlay");
  // An ASSERT, because the lines below index starts[0], which does not exist if nothing was
  // started.
  ASSERT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(launcher.starts[0].program, player);
  EXPECT_EQ(launcher.starts[0].argument, path);  // one argument, blanks and all
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(window->currentFile(), path);
}

TEST_F(PlayCommand, WithFindingsItAsksAndPlaysOnlyOnYes) {
  insertTwoQuestions();
  const QString path = folder.path(QStringLiteral("q.thq"));
  expectSaveTo(path);
  dialogs.expectMessage(kPlayAnyway, MessageAnswer::No);
  trigger("mnuPlay");
  // No stops only the start. The save before it has already been made, which the second half of
  // this test builds on.
  EXPECT_TRUE(launcher.starts.empty());
  EXPECT_EQ(list().count(), 2 + 5);  // the findings went to the list, not to boxes

  // Unchanged since that save: the question says so.
  dialogs.expectMessage(QString(), MessageAnswer::Yes).expectSave(path);
  // The first round left a file at this path, so saving there again brings the replace question
  // before the one about playing. The second round thus takes four answers: save again, the path,
  // replace, play anyway.
  dialogs.expectMessage(QStringLiteral("File already exists. Replace?"), MessageAnswer::Yes)
      .expectMessage(kPlayAnyway, MessageAnswer::Yes);
  trigger("mnuPlay");
  ASSERT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(launcher.starts[0].argument, path);
}

// No answer to kPlayAnyway is queued here: one start and the warning in the first row show that
// warnings are listed but do not hold up playing.
TEST_F(PlayCommand, WithWarningsOnlyItPlaysWithoutAsking) {
  typeOneEssayTooMany();
  expectSaveTo(folder.path(QStringLiteral("q.thq")));
  trigger("mnuPlay");
  EXPECT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(creator_testing::Rows(list()).value(0), creator_testing::kEssayWarning);
}

TEST_F(PlayCommand, AFailedStartSaysSo) {
  editor().setText(QStringLiteral("notes"));
  expectSaveTo(folder.path(QStringLiteral("q.thq")));
  // Makes the next start fail; the 70 given here is the number that the message has to end with.
  launcher.nextResults.push_back({0, 70});
  dialogs.expectMessage(QStringLiteral("Cannot start ") + player + QStringLiteral(": error 70"));
  trigger("mnuPlay");
}

TEST_F(PlayCommand, WithoutAPlayerAnywhereItSaysSo) {
  // Replaces the window from SetUp, whose program folder does hold a player.
  window = std::make_unique<creator::CreatorWindow>(dialogs, help, launcher, QStringLiteral("/opt/brightquill"),
                                                    QStringLiteral("/nonexistent"));
  const QByteArray path = qgetenv("PATH");
  // The stub lies in the bin folder below this one, and a PATH search does not go into subfolders,
  // so it stays unfound.
  qputenv("PATH", folder.folder().toUtf8());  // a folder without programs
  editor().setText(QStringLiteral("notes"));
  expectSaveTo(folder.path(QStringLiteral("q.thq")));
  dialogs.expectMessage(QStringLiteral("The player, quizplay, was found neither beside this program nor on the PATH."));
  trigger("mnuPlay");
  // The environment belongs to the whole process, so PATH is put back for the tests that run
  // later.
  qputenv("PATH", path);
  EXPECT_TRUE(launcher.starts.empty());
}

TEST(PlayerProgram, BesideTheCreatorFirstThenOnPath) {
  testing_doubles::TempQuizFolder folder;
  const QString beside = folder.write(QStringLiteral("quizplay"), QStringLiteral("#!/bin/sh\n"));
  // Not executable: not a program to start.
  EXPECT_NE(creator::PlayerProgram(folder.folder()), beside);
  QFile::setPermissions(beside, QFile::permissions(beside) | QFile::ExeOwner);
  // Comparing as QFileInfo asks whether both name the same file, so a different spelling of the
  // path does not matter.
  EXPECT_EQ(QFileInfo(creator::PlayerProgram(folder.folder())), QFileInfo(beside));
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", folder.folder().toUtf8());
  // The program folder does not exist here, so only the changed PATH can lead to the file.
  EXPECT_EQ(QFileInfo(creator::PlayerProgram(QStringLiteral("/nonexistent"))), QFileInfo(beside));
  qputenv("PATH", path);
}

}  // namespace
