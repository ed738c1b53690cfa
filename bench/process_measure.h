#pragma once
// One program run as a process of its own, timed, with its peak memory
// (maximum resident set): what the benches that run the built programs share.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

struct Run {
  double seconds = 0;
  double peakMiB = 0;
};

// Runs `words` with its output thrown away; the best of `repeats` runs. The
// peak comes from GNU time, a small process of its own: a child spawned from
// the bench itself would inherit the bench's own peak in its count.
inline Run Measure(const std::vector<std::string>& words, int repeats) {
  const QTemporaryDir scratch;
  const std::string peakFile = QFile::encodeName(scratch.filePath(QStringLiteral("peak"))).toStdString();
  std::vector<std::string> timed{"/usr/bin/time", "-f", "%M", "-o", peakFile};
  timed.insert(timed.end(), words.begin(), words.end());
  Run best{1e9, 0};
  for (int r = 0; r < repeats; ++r) {
    std::vector<char*> argv;
    for (const std::string& word : timed) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {};
    waitpid(pid, nullptr, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    QFile peak(QString::fromStdString(peakFile));
    const double peakMiB =
        peak.open(QIODevice::ReadOnly) ? peak.readAll().trimmed().split('\n').last().toDouble() / 1024 : 0;
    if (seconds < best.seconds) best = {seconds, peakMiB};
  }
  return best;
}

// The command line "BIN_DIR [SIZES_MB...]": the folder of the built programs
// and the sizes, `defaults` when none are given; none, after the usage, when
// the folder is missing.
struct Arguments {
  std::string bin;
  std::vector<int> sizes;
};
inline std::optional<Arguments> ReadArguments(int argc, char** argv, std::vector<int> defaults) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s BIN_DIR [SIZES_MB...]\n", argv[0]);
    return std::nullopt;
  }
  Arguments arguments{argv[1], {}};
  for (int i = 2; i < argc; ++i) arguments.sizes.push_back(std::atoi(argv[i]));
  if (arguments.sizes.empty()) arguments.sizes = std::move(defaults);
  return arguments;
}

}  // namespace bench
