#pragma once
// File systems that refuse a write, for the tests of what a failed save
// leaves behind: a real full disk and the process's file-size limit.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>

namespace testing_doubles {

// A 64 KB tmpfs on a temporary folder, for as long as the fixture lives;
// skipped where mounting is not allowed.
class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    if (mount("tmpfs", folder.path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
      GTEST_SKIP() << "cannot mount a tmpfs here (needs root): " << std::strerror(errno);
    mounted = true;
  }
  void TearDown() override {
    if (mounted) umount(folder.path().toLocal8Bit().constData());
  }
  QTemporaryDir folder;
  bool mounted = false;
};

// The process's file-size limit lowered to 4 KB for one test and put back
// after; the signal that the limit sends is ignored meanwhile, as the
// programs ignore it.
class FileSizeLimit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved;
    lowered.rlim_cur = kLimit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
  }
  void TearDown() override {
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
  }
  static constexpr rlim_t kLimit = 4096;
  rlimit saved{};
  void (*previousHandler)(int) = nullptr;
};

}  // namespace testing_doubles
