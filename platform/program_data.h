#pragma once
// Where the programs' read-only data lies: the help files and the samples.
// Writable state never goes there: once installed, it is not the user's.

#include <QString>

namespace platform {

// The folder that holds the read-only data, for a program in `binaryFolder`:
// the binary's own folder when it holds the samples (a build tree), else
// ../share/brightquill relative to it (an installation, wherever its prefix
// was moved), else the first "brightquill" folder in the QStandardPaths data
// locations. When none holds the data, the installation's place, so that
// messages name where it was looked for.
QString ProgramDataFolder(const QString& binaryFolder);

// The same for the running program.
QString ProgramDataFolder();

// The path of the data file `name` ("quizplay.hlp", "samples/solar_system.thq").
QString ProgramDataFile(const QString& name);

// The samples' folder inside the data folder.
inline constexpr char kSamplesFolderName[] = "samples";

}  // namespace platform
