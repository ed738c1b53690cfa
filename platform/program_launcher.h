#pragma once
// Starting another program (the web browser) with one argument, never through
// a shell, and telling whether a program started earlier is still running.

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <functional>

#include "quizfile/error_numbers.h"

namespace platform {

struct LaunchResult {
  qint64 taskId = 0;    // the process id; 0 when the start failed
  int errorNumber = 0;  // 0 on success, else kFileNotFound, kPermissionDenied or kPathFileAccessError
};

// Runs, later, when a program that did start ends with a failure (a non-zero
// exit status, or killed by a signal).
using FailureHandler = std::function<void()>;

class ProgramLauncher {
 public:
  virtual ~ProgramLauncher() = default;
  // `program` is a path, or a bare name looked up on PATH. Without a
  // `failed` handler the program is started detached and never watched.
  virtual LaunchResult start(const QString& program, const QString& argument, FailureHandler failed) = 0;
  virtual bool isRunning(qint64 taskId) = 0;
};

// The program file that starting `program` would run: a bare name (no "/") is
// looked up on PATH, a path is taken as it stands. Empty when there is none.
QString ProgramFile(const QString& program);

class ProcessLauncher : public ProgramLauncher {
 public:
  LaunchResult start(const QString& program, const QString& argument, FailureHandler failed) override;
  bool isRunning(qint64 taskId) override;

 private:
  // The parent of the watched programs that still run; a program left
  // running when the launcher goes keeps running.
  QObject watched_;
};

}  // namespace platform
