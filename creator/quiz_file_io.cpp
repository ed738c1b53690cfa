#include "creator/quiz_file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "quizfile/line_reader.h"

namespace creator {

FileResult WriteQuizFile(const QString& path, const QString& text) {
  if (path.isEmpty()) return {false, QStringLiteral("No file name was given")};
  if (QFileInfo(path).isDir()) return {false, QStringLiteral("It is a folder, not a file")};
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
  const QByteArray bytes = text.toUtf8();
  if (file.write(bytes) != bytes.size()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return {false, reason};
  }
  if (!file.commit()) return {false, file.errorString()};
  return {true, QString()};
}

ReadResult ReadQuizFile(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
    return {std::nullopt, quizfile::DescribeOpenFailure(path).reason};
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return {std::nullopt, file.errorString()};
  return {quizfile::DecodeQuizText(bytes), QString()};
}

QString SaveFailureMessage(const QString& path, const QString& reason) {
  return QStringLiteral("Cannot save the quiz file %1: %2. The file was not saved.").arg(path, reason);
}

QString OpenFailureMessage(const QString& path, const QString& reason) {
  return quizfile::CannotOpenQuizMessage(path, reason);
}

}  // namespace creator
