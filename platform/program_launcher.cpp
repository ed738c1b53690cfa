#include "platform/program_launcher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <cerrno>
#include <csignal>

namespace platform {

using quizfile::kFileNotFound;
using quizfile::kPathFileAccessError;
using quizfile::kPermissionDenied;

LaunchResult ProcessLauncher::start(const QString& program, const QString& argument) {
  const QFileInfo info(program);
  if (program.isEmpty() || !info.exists()) return {0, kFileNotFound};
  if (info.isDir() || !info.isExecutable()) return {0, kPermissionDenied};
  qint64 pid = 0;
  if (!QProcess::startDetached(program, QStringList{argument}, QString(), &pid) || pid <= 0)
    return {0, kPathFileAccessError};
  return {pid, 0};
}

bool ProcessLauncher::isRunning(qint64 taskId) {
  if (taskId <= 0) return false;
  return ::kill(static_cast<pid_t>(taskId), 0) == 0 || errno == EPERM;
}

}  // namespace platform
