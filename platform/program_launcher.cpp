#include "platform/program_launcher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace platform {

using quizfile::kFileNotFound;
using quizfile::kPathFileAccessError;
using quizfile::kPermissionDenied;

namespace {

// A started program whose end is awaited. It is let go rather than killed
// when it outlives the watch (the player closes before the browser), and it
// runs in a session of its own, as a detached start would put it, so that
// Ctrl+C in the player's terminal leaves the browser alone.
class WatchedProcess : public QProcess {
 public:
  using QProcess::QProcess;
  ~WatchedProcess() override {
    if (state() != NotRunning) setProcessState(NotRunning);
  }
};

LaunchResult StartWatched(QObject& parent, const QString& program, const QString& argument, FailureHandler failed) {
  auto* process = new WatchedProcess(&parent);
  process->setProgram(program);
  process->setArguments({argument});
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setInputChannelMode(QProcess::ForwardedInputChannel);
  process->setChildProcessModifier([] { ::setsid(); });
  QObject::connect(process, &QProcess::finished, process,
                   [process, failed = std::move(failed)](int exitCode, QProcess::ExitStatus status) {
                     process->deleteLater();
                     if (status == QProcess::CrashExit || exitCode != 0) failed();
                   });
  process->start();
  if (!process->waitForStarted() || process->processId() <= 0) {
    delete process;
    return {0, kPathFileAccessError};
  }
  return {process->processId(), 0};
}

}  // namespace

QString ProgramFile(const QString& program) {
  if (program.isEmpty()) return {};
  if (!program.contains(u'/')) return QStandardPaths::findExecutable(program);
  return QFileInfo::exists(program) ? program : QString();
}

LaunchResult ProcessLauncher::start(const QString& program, const QString& argument, FailureHandler failed) {
  const QString file = ProgramFile(program);
  if (file.isEmpty()) return {0, kFileNotFound};
  const QFileInfo info(file);
  if (info.isDir() || !info.isExecutable()) return {0, kPermissionDenied};
  if (failed) return StartWatched(watched_, file, argument, std::move(failed));
  qint64 pid = 0;
  if (!QProcess::startDetached(file, QStringList{argument}, QString(), &pid) || pid <= 0)
    return {0, kPathFileAccessError};
  return {pid, 0};
}

bool ProcessLauncher::isRunning(qint64 taskId) {
  if (taskId <= 0) return false;
  return ::kill(static_cast<pid_t>(taskId), 0) == 0 || errno == EPERM;
}

}  // namespace platform
