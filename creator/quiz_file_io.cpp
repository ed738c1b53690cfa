#include "creator/quiz_file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "quizfile/line_reader.h"

namespace creator {

namespace {

// Why `path` cannot be written, in plain words and without the path, which
// the message names already (Qt's own error texts repeat it).
QString CannotCreateReason(const QString& path) {
  const QFileInfo info(path);
  if (!info.dir().exists()) return QStringLiteral("The folder does not exist");
  if (info.exists() && !info.isWritable()) return QStringLiteral("The file is read-only");
  if (!QFileInfo(info.absolutePath()).isWritable()) return QStringLiteral("The folder is read-only");
  return QStringLiteral("The file could not be written");
}

QString CannotWriteReason(const QSaveFile& file) {
  if (file.error() == QFileDevice::ResourceError) return QStringLiteral("The disk is full");
  return QStringLiteral("The file could not be written");
}

}  // namespace

FileResult WriteQuizFile(const QString& path, const QString& text) {
  if (path.isEmpty()) return {false, QStringLiteral("No file name was given")};
  if (QFileInfo(path).isDir()) return {false, QStringLiteral("It is a folder, not a file")};
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {false, CannotCreateReason(path)};
  const QByteArray bytes = text.toUtf8();
  if (file.write(bytes) != bytes.size()) {
    const QString reason = CannotWriteReason(file);
    file.cancelWriting();
    return {false, reason};
  }
  if (!file.commit()) return {false, CannotWriteReason(file)};
  return {true, QString()};
}

ReadResult ReadQuizFile(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
    return {std::nullopt, quizfile::DescribeOpenFailure(path).reason};
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return {std::nullopt, QStringLiteral("The file could not be read")};
  return {quizfile::DecodeQuizText(bytes), QString()};
}

QString SaveFailureMessage(const QString& path, const QString& reason) {
  return QStringLiteral("Cannot save the quiz file %1: %2. The file was not saved.").arg(path, reason);
}

QString OpenFailureMessage(const QString& path, const QString& reason) {
  return quizfile::CannotOpenQuizMessage(path, reason);
}

}  // namespace creator
