/*
 * Answers program starts from prepared results and keeps the set of running task ids that the
 * tests then end by hand.
 */
#include "doubles/recording_services.h"

namespace testing_doubles {

platform::LaunchResult RecordingLauncher::start(const QString& program, const QString& argument,
                                                platform::FailureHandler failed) {
  // The counter moves on at every start, even one that fails, so the first success without a
  // prepared result gets 1001 only if no start came before.
  platform::LaunchResult result{++nextTask_, 0};
  if (missingPrograms.contains(program)) {
    result = {0, quizfile::kFileNotFound};
  } else if (!nextResults.empty()) {
    result = nextResults.front();
    nextResults.erase(nextResults.begin());
  }
  if (result.errorNumber == 0) running_.insert(result.taskId);
  starts.push_back({program, argument, std::move(failed), result.taskId});
  return result;
}

void RecordingLauncher::failTask(qint64 taskId) {
  // The task ends first, so a handler that asks isRunning already gets false.
  closeTask(taskId);
  for (const Start& start : starts)
    if (start.taskId == taskId && start.failed) start.failed();
}

bool RecordingLauncher::isRunning(qint64 taskId) { return running_.contains(taskId); }

}  // namespace testing_doubles
