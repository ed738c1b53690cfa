/*
 * Finds the read-only data folder by probing the disk anew on each call, with nothing cached
 * between calls.
 */
#include "platform/program_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

const QString kDataFolderName = QStringLiteral("brightquill");

bool HoldsSamples(const QString& folder) {
  // A plain file with this name does not count, nor does a missing path.
  return QFileInfo(QDir(folder).filePath(QLatin1String(kSamplesFolderName))).isDir();
}

}  // namespace

QString ProgramDataFolder(const QString& binaryFolder) {
  if (HoldsSamples(binaryFolder)) return QDir::cleanPath(binaryFolder);
  // cleanPath() folds the ".." in the text alone: "/opt/quiz/bin" gives
  // "/opt/quiz/share/brightquill", whether or not that folder exists.
  const QString installed = QDir::cleanPath(binaryFolder + QStringLiteral("/../share/") + kDataFolderName);
  if (QFileInfo(installed).isDir()) return installed;
  const QString located =
      QStandardPaths::locate(QStandardPaths::GenericDataLocation, kDataFolderName, QStandardPaths::LocateDirectory);
  return located.isEmpty() ? installed : QDir::cleanPath(located);
}

QString ProgramDataFolder() { return ProgramDataFolder(QCoreApplication::applicationDirPath()); }

QString ProgramDataFile(const QString& name) { return QDir(ProgramDataFolder()).filePath(name); }

}  // namespace platform
