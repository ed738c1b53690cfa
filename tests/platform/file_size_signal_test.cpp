// Past the file-size limit (`ulimit -f`) the system sends SIGXFSZ, whose
// default ends the program; both programs ignore it, so that the write fails
// and the save or the draft says why instead of the work being lost.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// Whether the process `pid` ignores `signal`, from the mask the kernel shows.
bool Ignores(qint64 pid, int signal) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  const QRegularExpressionMatch ignored =
      QRegularExpression(QStringLiteral("^SigIgn:\\s*([0-9a-f]+)$"), QRegularExpression::MultilineOption)
          .match(QString::fromLatin1(status.readAll()));
  return ignored.hasMatch() && (ignored.captured(1).toULongLong(nullptr, 16) >> (signal - 1) & 1) != 0;
}

class FileSizeSignal : public ::testing::TestWithParam<const char*> {};

TEST_P(FileSizeSignal, IsIgnoredByTheRunningProgram) {
  if (!QFile::exists(QStringLiteral("/proc/self/status"))) GTEST_SKIP() << "no /proc to read a signal mask from";
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // The windows read the settings at start; never the user's.
  const QTemporaryDir config;
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(BIN_DIR "/") + QLatin1String(GetParam()), {});
  ASSERT_TRUE(program.waitForStarted(10000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Ignores(program.processId(), SIGXFSZ); }, 10000));
  program.kill();
  program.waitForFinished(10000);
}

INSTANTIATE_TEST_SUITE_P(Programs, FileSizeSignal, ::testing::Values("quizplay", "quizmake"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
