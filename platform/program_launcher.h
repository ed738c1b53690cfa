#pragma once
// Starting another program (the web browser) with one argument, never through
// a shell, and telling whether a program started earlier is still running.

#include <QString>
#include <QtGlobal>

namespace platform {

// The error numbers of a failed start, as the user is shown them.
inline constexpr int kFileNotFound = 53;         // no program file by that name
inline constexpr int kPermissionDenied = 70;     // a folder, or a file that may not be run
inline constexpr int kPathFileAccessError = 75;  // the system would not start it

struct LaunchResult {
  qint64 taskId = 0;    // the process id; 0 when the start failed
  int errorNumber = 0;  // 0 on success, else one of the numbers above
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
