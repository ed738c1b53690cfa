/*
 * Checks where platform::ProgramDataFolder finds the data for a given program folder: beside the
 * binary, in the share folder of an installed prefix, or in an XDG data folder. The fixture points
 * both XDG variables at an empty folder, so data installed on the machine cannot decide a result.
 * ExpectHoldsTheData then confirms that a folder found this way really holds the files.
 */
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "doubles/scoped_env.h"
#include "platform/program_data.h"

using testing_doubles::ScopedEnv;

namespace {

void ExpectHoldsTheData(const QString& folder) {
  for (const char* name : {"quizplay.hlp", "quizmake.hlp", "samples/solar_system.thq", "samples/pictures/moon.wmf"})
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QLatin1String(name)))) << folder.toStdString() << " " << name;
}

// No data in the user's or the system's data folders, unless a test puts some there.
class ProgramDataTest : public ::testing::Test {
 protected:
  // Must be declared before the two variables below, since members are initialised in order and
  // both use its path.
  QTemporaryDir emptyData;
  ScopedEnv dataHome{"XDG_DATA_HOME", emptyData.path()};
  ScopedEnv dataDirs{"XDG_DATA_DIRS", emptyData.path()};
};

TEST_F(ProgramDataTest, InTheBuildTreeTheDataLiesBesideTheBinary) {
  EXPECT_EQ(platform::ProgramDataFolder(QStringLiteral(BIN_DIR)), QDir::cleanPath(QStringLiteral(BIN_DIR)));
  ExpectHoldsTheData(platform::ProgramDataFolder(QStringLiteral(BIN_DIR)));
}

// A prefix made by `cmake --install`, then moved elsewhere as a whole.
TEST_F(ProgramDataTest, InAnInstalledPrefixTheDataLiesInShareBrightquillAlsoAfterAMove) {
  // Installs from the build folder, so the project has to be built before this test runs.
  QTemporaryDir root;
  const QString prefix = root.filePath(QStringLiteral("prefix"));
  QProcess install;
  install.start(QStringLiteral(CMAKE_COMMAND),
                {QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--prefix"), prefix});
  ASSERT_TRUE(install.waitForFinished(60000));
  ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

  EXPECT_EQ(platform::ProgramDataFolder(prefix + QStringLiteral("/bin")),
            prefix + QStringLiteral("/share/brightquill"));
  const QString moved = root.filePath(QStringLiteral("moved"));
  // After the rename the old prefix is gone, so a path fixed at install time would no longer lead
  // to the data. The new place must follow from the program folder passed in.
  ASSERT_TRUE(QDir().rename(prefix, moved));
  const QString data = platform::ProgramDataFolder(moved + QStringLiteral("/bin"));
  EXPECT_EQ(data, moved + QStringLiteral("/share/brightquill"));
  ExpectHoldsTheData(data);
}

TEST_F(ProgramDataTest, ElseTheXdgDataFoldersAreSearchedElseTheInstalledPlaceIsNamed) {
  QTemporaryDir root;
  const QString binary = root.filePath(QStringLiteral("opt/bin"));
  QDir().mkpath(binary);
  // Nothing exists at this place. The path is still returned, derived from the binary's folder:
  // opt/bin gives opt/share/brightquill.
  EXPECT_EQ(platform::ProgramDataFolder(binary), root.filePath(QStringLiteral("opt/share/brightquill")));

  const QString second = root.filePath(QStringLiteral("xdg2"));
  QDir().mkpath(second + QStringLiteral("/brightquill"));
  // Replaces the fixture's value. The first folder, xdg1, is never created, so the search has to
  // go on to the second.
  const ScopedEnv dirs("XDG_DATA_DIRS", root.filePath(QStringLiteral("xdg1")) + u':' + second);
  EXPECT_EQ(platform::ProgramDataFolder(binary), second + QStringLiteral("/brightquill"));
}

}  // namespace
