/*
 * Starts a built program as a child process with a cleaned copy of the test's own environment,
 * waits up to 30 seconds and returns its exit code with both output streams.
 */
#include "doubles/program_run.h"

#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>

namespace testing_doubles {

ProgramRun RunProgram(const QString& program, const QStringList& arguments, const QString& platform,
                      const QString& locale) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  // Removed even when no platform is asked for, so that a value inherited from the test run does
  // not reach the program.
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  if (!locale.isEmpty()) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), locale);
  }
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(BIN_DIR "/") + program, arguments);
  const bool ended = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit;
  return {ended ? process.exitCode() : -1, process.readAllStandardOutput(), process.readAllStandardError()};
}

QJsonObject QuizplayDump(const QString& quizPath) {
  const ProgramRun run = RunProgram(QStringLiteral("quizplay"), {QStringLiteral("--dump"), quizPath});
  // EXPECT_EQ lets the function go on, so after a failure the output is still parsed; output that
  // is not JSON gives an empty object.
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  return QJsonDocument::fromJson(run.out).object();
}

}  // namespace testing_doubles
