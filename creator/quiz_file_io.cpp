#include "creator/quiz_file_io.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "quizfile/line_reader.h"

namespace creator {

namespace {

// Why `path` cannot be written, in plain words and without the path, which
// the message names already (Qt's own error texts repeat it).
QString CannotCreateReason(const QString& path) {
  const QFileInfo info(path);
  if (!info.dir().exists()) return QCoreApplication::translate("creator::QuizFileIo", "The folder does not exist");
  if (info.exists() && !info.isWritable())
    return QCoreApplication::translate("creator::QuizFileIo", "The file is read-only");
  if (!QFileInfo(info.absolutePath()).isWritable())
    return QCoreApplication::translate("creator::QuizFileIo", "The folder is read-only");
  return QCoreApplication::translate("creator::QuizFileIo", "The file could not be written");
}

// The system's own reason for a failed write (a write error's text is the
// system's, without the path), a full disk in plain words.
QString CannotWriteReason(const QSaveFile& file) {
  if (file.error() == QFileDevice::ResourceError)
    return QCoreApplication::translate("creator::QuizFileIo", "The disk is full");
  if (file.error() == QFileDevice::WriteError && !file.errorString().isEmpty()) return file.errorString();
  return QCoreApplication::translate("creator::QuizFileIo", "The file could not be written");
}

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

// The text as UTF-8, a piece at a time, so that the whole text is never held
// a second time as bytes. A piece never ends between the two halves of a
// surrogate pair, so each piece encodes as it would inside the whole.
constexpr qsizetype kWritePiece = 128 * 1024;
bool WriteUtf8(QSaveFile& file, QStringView text) {
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = std::min(start + kWritePiece, text.size());
    if (end < text.size() && text[end - 1].isHighSurrogate()) --end;
    if (!WriteAll(file, text.sliced(start, end - start).toUtf8())) return false;
    start = end;
  }
  return true;
}

}  // namespace

FileResult WriteQuizFile(const QString& path, const QString& text) {
  if (path.isEmpty()) return {false, QCoreApplication::translate("creator::QuizFileIo", "No file name was given")};
  if (QFileInfo(path).isDir())
    return {false, QCoreApplication::translate("creator::QuizFileIo", "It is a folder, not a file")};
  // Unbuffered, so that every failure comes from a write and carries the
  // system's reason instead of surfacing in the final flush without one.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return {false, CannotCreateReason(path)};
  if (!WriteUtf8(file, text)) {
    const QString reason = CannotWriteReason(file);
    file.cancelWriting();
    return {false, reason};
  }
  if (!file.commit()) return {false, CannotWriteReason(file)};
  return {true, QString()};
}

ReadResult ReadQuizFile(const QString& path) {
  quizfile::QuizText read = quizfile::ReadQuizText(path);
  if (read.error) return {std::nullopt, read.error->reason};
  return {std::move(read.text), QString()};
}

QString SaveFailureMessage(const QString& path, const QString& reason) {
  return QCoreApplication::translate("creator::QuizFileIo", "Cannot save the quiz file %1: %2. The file was not saved.")
      .arg(path, reason);
}

QString OpenFailureMessage(const QString& path, const QString& reason) {
  return quizfile::CannotOpenQuizMessage(path, reason);
}

}  // namespace creator
