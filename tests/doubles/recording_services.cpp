#include "doubles/recording_services.h"

namespace testing_doubles {

platform::LaunchResult RecordingLauncher::start(const QString& program, const QString& argument) {
  starts.push_back({program, argument});
  platform::LaunchResult result{++nextTask_, 0};
  if (missingPrograms.contains(program)) {
    result = {0, quizfile::kFileNotFound};
  } else if (!nextResults.empty()) {
    result = nextResults.front();
    nextResults.erase(nextResults.begin());
  }
  if (result.errorNumber == 0) running_.insert(result.taskId);
  return result;
}

bool RecordingLauncher::isRunning(qint64 taskId) { return running_.contains(taskId); }

}  // namespace testing_doubles
