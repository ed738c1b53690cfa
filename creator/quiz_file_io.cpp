#include "creator/quiz_file_io.h"

#include <QFileInfo>
#include <QSaveFile>

#include "quizfile/line_reader.h"

namespace creator {

namespace {

// A write cut short (the disk filled up, the file-size limit was reached)
// reports no error; writing the rest then fails and says why.
bool WriteAll(QSaveFile& file, const QByteArray& bytes) {
  qint64 written = 0;
  while (written < bytes.size()) {
    const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
    if (step <= 0) return false;
    written += step;
  }
  return true;
}

}  // namespace

FileResult WriteQuizFile(const QString& path, const QString& text) {
  if (path.isEmpty()) return {false, QStringLiteral("No file name was given")};
  if (QFileInfo(path).isDir()) return {false, QStringLiteral("It is a folder, not a file")};
  // Unbuffered, so that every failure comes from a write and carries the
  // system's reason instead of surfacing in the final flush without one.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return {false, file.errorString()};
  const QByteArray bytes = text.toUtf8();
  if (!WriteAll(file, bytes)) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return {false, reason};
  }
  if (!file.commit()) return {false, file.errorString()};
  return {true, QString()};
}

ReadResult ReadQuizFile(const QString& path) {
  quizfile::QuizText read = quizfile::ReadQuizText(path);
  if (read.error) return {std::nullopt, read.error->reason};
  return {std::move(read.text), QString()};
}

QString SaveFailureMessage(const QString& path, const QString& reason) {
  return QStringLiteral("Cannot save the quiz file ") + path + QStringLiteral(": ") + reason +
         QStringLiteral(". The file was not saved.");
}

QString OpenFailureMessage(const QString& path, const QString& reason) {
  return quizfile::CannotOpenQuizMessage(path, reason);
}

}  // namespace creator
