#include "creator/quiz_file_io.h"

#include <QCoreApplication>
#include <QIODevice>
#include <algorithm>

#include "platform/file_save.h"
#include "quizfile/line_reader.h"

namespace creator {

namespace {

// The text as UTF-8, a piece at a time, so that the whole text is never held
// a second time as bytes. A piece never ends between the two halves of a
// surrogate pair, so each piece encodes as it would inside the whole.
constexpr qsizetype kWritePiece = 128 * 1024;
bool WriteUtf8(QIODevice& file, QStringView text) {
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = std::min(start + kWritePiece, text.size());
    if (end < text.size() && text[end - 1].isHighSurrogate()) --end;
    if (!platform::WriteAll(file, text.sliced(start, end - start).toUtf8())) return false;
    start = end;
  }
  return true;
}

}  // namespace

FileResult WriteQuizFile(const QString& path, const QString& text) {
  return platform::SaveWholeFile(path, [&text](QIODevice& file) { return WriteUtf8(file, text); });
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
