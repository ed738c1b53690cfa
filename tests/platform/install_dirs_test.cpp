// Where an installation puts the modules relative to the programs, for the
// install folders as distributions pass them: relative to the prefix, or
// absolute (some distributions' macros, Nix).

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One configure run. `options` is added to the end of the CMake command line, and
// `modulesFromPrograms` is the relative path that run must report.
struct InstallDirsCase {
  const char* name;
  QStringList options;
  const char* modulesFromPrograms;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const InstallDirsCase& c, std::ostream* os) { *os << c.name; }

class InstallDirsTest : public ::testing::TestWithParam<InstallDirsCase> {};

// Runs a real configure of the source tree into a fresh build folder, so no cached value from
// another case can leak in, and reads the path from what CMake prints.
TEST_P(InstallDirsTest, TheModulesPathIsTakenBetweenTheFullFolders) {
  const InstallDirsCase& c = GetParam();
  QTemporaryDir build;
  QProcess configure;
  // With both channels in one stream, the line is found whichever channel carries it, and a
  // failure message shows the whole output.
  configure.setProcessChannelMode(QProcess::MergedChannels);
  configure.start(
      QStringLiteral(CMAKE_COMMAND),
      QStringList{QStringLiteral("-S"), QStringLiteral(SOURCE_DIR), QStringLiteral("-B"), build.path()} + c.options);
  ASSERT_TRUE(configure.waitForFinished(120000));
  const QString output = QString::fromUtf8(configure.readAll());
  ASSERT_EQ(configure.exitCode(), 0) << output.toStdString();
  // The capture ends at the first white space, so the expected paths must hold none.
  const QRegularExpressionMatch found =
      QRegularExpression(QStringLiteral("Modules, relative to the programs: (\\S+)")).match(output);
  ASSERT_TRUE(found.hasMatch()) << output.toStdString();
  EXPECT_EQ(found.captured(1), QLatin1String(c.modulesFromPrograms));
}

// In the last case the programs are in /nix/store/abc-brightquill/bin. Two steps up lead to
// /nix/store, and from there the path goes down into abc-brightquill-lib/lib/brightquill. The case
// names become part of the test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Configure, InstallDirsTest,
    ::testing::Values(
        InstallDirsCase{"Relative",
                        {"-DCMAKE_INSTALL_PREFIX=/usr", "-DCMAKE_INSTALL_BINDIR=bin", "-DCMAKE_INSTALL_LIBDIR=lib64"},
                        "../lib64/brightquill"},
        InstallDirsCase{
            "BothAbsolute",
            {"-DCMAKE_INSTALL_PREFIX=/app", "-DCMAKE_INSTALL_BINDIR=/app/bin", "-DCMAKE_INSTALL_LIBDIR=/app/lib"},
            "../lib/brightquill"},
        InstallDirsCase{"AbsoluteLibdirElsewhere",
                        {"-DCMAKE_INSTALL_PREFIX=/nix/store/abc-brightquill", "-DCMAKE_INSTALL_BINDIR=bin",
                         "-DCMAKE_INSTALL_LIBDIR=/nix/store/abc-brightquill-lib/lib"},
                        "../../abc-brightquill-lib/lib/brightquill"}),
    [](const ::testing::TestParamInfo<InstallDirsCase>& info) { return std::string(info.param.name); });

}  // namespace
