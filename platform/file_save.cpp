#include "platform/file_save.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {

// Why `path` cannot be written, in plain words and without the path, which
// the message names already (Qt's own error texts repeat it).
QString CannotCreateReason(const QString& path) {
  const QFileInfo info(path);
  if (!info.dir().exists()) return QCoreApplication::translate("platform::FileSave", "The folder does not exist");
  if (info.exists() && !info.isWritable())
    return QCoreApplication::translate("platform::FileSave", "The file is read-only");
  if (!QFileInfo(info.absolutePath()).isWritable())
    return QCoreApplication::translate("platform::FileSave", "The folder is read-only");
  return QCoreApplication::translate("platform::FileSave", "The file could not be written");
}

// The system's own reason for a failed write (a write error's text is the
// system's, without the path), a full disk in plain words.
QString CannotWriteReason(const QFileDevice& file) {
  if (file.error() == QFileDevice::ResourceError)
    return QCoreApplication::translate("platform::FileSave", "The disk is full");
  if (file.error() == QFileDevice::WriteError && !file.errorString().isEmpty()) return file.errorString();
  return QCoreApplication::translate("platform::FileSave", "The file could not be written");
}

// A device, FIFO or socket: what is there is no file that a failure could
// cost, and a rename would put a regular file in the node's place.
SaveResult WriteInPlace(const QString& path, const ContentWriter& writeContents) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    const QString reason = file.errorString();
    return {false, reason.isEmpty() ? CannotCreateReason(path) : reason};
  }
  if (!writeContents(file)) return {false, CannotWriteReason(file)};
  return {true, QString()};
}

}  // namespace

bool WriteAll(QIODevice& device, const QByteArray& bytes) {
  qint64 written = 0;
  while (written < bytes.size()) {
    const qint64 step = device.write(bytes.constData() + written, bytes.size() - written);
    if (step <= 0) return false;
    written += step;
  }
  return true;
}

SaveResult SaveWholeFile(const QString& path, const ContentWriter& writeContents) {
  if (path.isEmpty()) return {false, QCoreApplication::translate("platform::FileSave", "No file name was given")};
  const QFileInfo target(path);
  if (target.isDir()) return {false, QCoreApplication::translate("platform::FileSave", "It is a folder, not a file")};
  if (target.exists() && !target.isFile()) return WriteInPlace(path, writeContents);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return {false, CannotCreateReason(path)};
  if (!writeContents(file)) {
    const QString reason = CannotWriteReason(file);
    file.cancelWriting();
    return {false, reason};
  }
  if (!file.commit()) return {false, CannotWriteReason(file)};
  return {true, QString()};
}

SaveResult SaveWholeFile(const QString& path, const QByteArray& bytes) {
  return SaveWholeFile(path, [&bytes](QIODevice& device) { return WriteAll(device, bytes); });
}

}  // namespace platform
