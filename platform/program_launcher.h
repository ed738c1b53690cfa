#pragma once
// Starting another program (the web browser) with one argument, never through
// a shell, and telling whether a program started earlier is still running.

#include <QString>
#include <QtGlobal>

#include "quizfile/error_numbers.h"

namespace platform {

struct LaunchResult {
  qint64 taskId = 0;    // the process id; 0 when the start failed
  int errorNumber = 0;  // 0 on success, else kFileNotFound, kPermissionDenied or kPathFileAccessError
};

class ProgramLauncher {
 public:
  virtual ~ProgramLauncher() = default;
  virtual LaunchResult start(const QString& program, const QString& argument) = 0;
  virtual bool isRunning(qint64 taskId) = 0;
};

class ProcessLauncher : public ProgramLauncher {
 public:
  LaunchResult start(const QString& program, const QString& argument) override;
  bool isRunning(qint64 taskId) override;
};

}  // namespace platform
