#pragma once
// Reads a quiz file line by line: a line ends at CR LF, at a lone CR or at a
// lone LF, so files written by the creator (CR LF) and by any Linux editor
// (LF) read alike.

#include <QString>

#include "quizfile/error_numbers.h"

namespace quizfile {

class MessageSink;

// Turns a quiz file's bytes into text: UTF-8 when the bytes are valid UTF-8
// (a byte-order mark is skipped), otherwise Windows-1252, the code page of
// quizzes written on Windows.
QString DecodeQuizText(const QByteArray& bytes);

struct OpenError {
  int number = 0;      // one of ErrorNumber
  QString reason;      // a sentence for people, e.g. "No such file or directory"
};

class QuizLineReader {
 public:
  // Reads the whole file at once; returns false and fills `error` when the
  // file cannot be read.
  bool open(const QString& path, OpenError* error = nullptr);
  // For tests and for text that is already in memory.
  void openText(const QString& text);

  // The end of the file is reached when no character follows the line read last.
  bool atEnd() const { return pos_ >= text_.size(); }
  // The next line without its terminator; an empty string at the end.
  QString readLine();

 private:
  QString text_;
  qsizetype pos_ = 0;
};

// The classic error number for a file that could not be opened for reading.
OpenError DescribeOpenFailure(const QString& path);

// "Cannot open the quiz file <path>: <reason>.", as readers, checks and the
// creator's window all say it.
QString CannotOpenQuizMessage(const QString& path, const QString& reason);

// Opens `path` for a reader or a check; when the file cannot be read, reports
// CannotOpenQuizMessage through `sink` and returns false.
bool OpenOrReport(QuizLineReader& reader, const QString& path, MessageSink& sink);

}  // namespace quizfile
