/*
 * Runs small shell scripts through ProcessLauncher and checks what it reports. A start that is
 * refused shows at once in LaunchResult as an error number, while a program that starts and then
 * fails is reported later through the failure handler. That later report needs the event loop, so
 * tests call waitUntilEnded before they look at the count or at the argument the script wrote
 * down.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "doubles/scoped_env.h"
#include "platform/program_launcher.h"

using platform::LaunchResult;
using platform::ProcessLauncher;
using testing_doubles::ScopedEnv;

namespace {

// A folder whose stand-in programs write their argument beside them and end
// with the status they were made with.
class ProgramLauncherTest : public ::testing::Test {
 protected:
  // With `runnable` false the execute bit is left out, which gives a file that exists but cannot
  // be started.
  QString write(const QString& name, const QByteArray& text, bool runnable = true) {
    const QString path = QDir(folder.path()).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.setPermissions(runnable ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                 : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
  }
  // The script writes its first argument without a newline to a file named after itself, so the
  // test can compare it byte for byte. A status of 2 makes its last line "exit 2".
  QString standIn(const QString& name, int status) {
    return write(name,
                 QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.argument\"\nexit %1\n").arg(status).toUtf8());
  }
  // Gives an empty array if the script never ran, so a comparison with the expected argument then
  // fails.
  static QByteArray argumentOf(const QString& program) {
    QFile file(program + QStringLiteral(".argument"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Waits for a watched program to end, as the player's event loop would.
  void waitUntilEnded(qint64 taskId) {
    QDeadlineTimer deadline(10000);
    while (launcher.isRunning(taskId) && !deadline.hasExpired()) QCoreApplication::processEvents();
    // Goes on handling events after the task has ended, so that a late or repeated failure report
    // is still counted.
    for (int round = 0; round < 20; ++round) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }

  QTemporaryDir folder;
  // PATH holds only this folder, so the machine's own xdg-open or firefox cannot be started by a
  // test. It uses `folder` and must be declared after it.
  ScopedEnv path{"PATH", folder.path()};
  ProcessLauncher launcher;
  int failures = 0;
  platform::FailureHandler countFailure = [this] { ++failures; };
};

TEST_F(ProgramLauncherTest, AFailingExitIsReportedOnceAndASuccessfulOneNever) {
  const QString failing = standIn(QStringLiteral("xdg-open"), 2);
  const QString succeeding = standIn(QStringLiteral("browser"), 0);

  // The space in the address shows that the argument reaches the program as one piece, not split
  // into words.
  const LaunchResult failed = launcher.start(failing, QStringLiteral("https://www.example.com/a b"), countFailure);
  ASSERT_EQ(failed.errorNumber, 0);
  waitUntilEnded(failed.taskId);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(argumentOf(failing), "https://www.example.com/a b");

  const LaunchResult opened = launcher.start(succeeding, QStringLiteral("/quiz/sun.html"), countFailure);
  ASSERT_EQ(opened.errorNumber, 0);
  waitUntilEnded(opened.taskId);
  // Still 1 from the first program: the successful exit added nothing.
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(argumentOf(succeeding), "/quiz/sun.html");
}

// A bare name is found on PATH, as it is started; a name that only the
// working folder holds is not run from there.
TEST_F(ProgramLauncherTest, ABareNameIsLookedUpOnPathTheWayItIsStarted) {
  const QString onPath = standIn(QStringLiteral("firefox"), 0);
  EXPECT_EQ(platform::ProgramFile(QStringLiteral("firefox")), onPath);
  const LaunchResult started = launcher.start(QStringLiteral("firefox"), QStringLiteral("page"), countFailure);
  ASSERT_EQ(started.errorNumber, 0);
  waitUntilEnded(started.taskId);
  EXPECT_EQ(argumentOf(onPath), "page");

  QTemporaryDir working;
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(working.path()));
  QFile here(QStringLiteral("only-here"));
  ASSERT_TRUE(here.open(QIODevice::WriteOnly));
  // The file is made executable so that a refusal can only come from the lookup, not from its
  // permissions.
  here.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  here.close();
  const LaunchResult notOnPath = launcher.start(QStringLiteral("only-here"), QStringLiteral("page"), countFailure);
  // The working folder belongs to the whole process, so it is put back before the result is
  // checked and before `working` is deleted.
  QDir::setCurrent(previous);
  EXPECT_EQ(notOnPath.errorNumber, quizfile::kFileNotFound);
}

TEST_F(ProgramLauncherTest, MissingFolderAndUnrunnableFilesAreRefusedWithTheirNumbers) {
  QDir(folder.path()).mkdir(QStringLiteral("a folder"));
  // An absent path, a bare name not on PATH and an empty name count as not found. A folder and a
  // file without the execute bit do exist, and are refused as not permitted.
  const struct {
    QString program;
    int errorNumber;
  } cases[] = {
      {QDir(folder.path()).filePath(QStringLiteral("gone")), quizfile::kFileNotFound},
      {QStringLiteral("gone"), quizfile::kFileNotFound},
      {QString(), quizfile::kFileNotFound},
      {QDir(folder.path()).filePath(QStringLiteral("a folder")), quizfile::kPermissionDenied},
      {write(QStringLiteral("notes"), "text", false), quizfile::kPermissionDenied},
  };
  for (const auto& c : cases) {
    const LaunchResult result = launcher.start(c.program, QStringLiteral("page"), countFailure);
    EXPECT_EQ(result.errorNumber, c.errorNumber) << qPrintable(c.program);
    EXPECT_EQ(result.taskId, 0) << qPrintable(c.program);
  }
  // A refusal is told by the return value alone; the handler must not be called as well.
  EXPECT_EQ(failures, 0);
}

}  // namespace
