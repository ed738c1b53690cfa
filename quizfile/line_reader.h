#pragma once
// Reads a quiz file line by line: a line ends at CR LF, at a lone CR or at a
// lone LF, so files written by the creator (CR LF) and by any Linux editor
// (LF) read alike.

#include <QIODevice>
#include <QString>
#include <QStringView>
#include <optional>

#include "quizfile/error_numbers.h"
#include "quizfile/message_sink.h"

namespace quizfile {

// Turns a quiz file's bytes into text: UTF-16 (little or big endian) when
// they begin with its byte-order mark, as Windows editors save "Unicode";
// UTF-8 when the bytes are valid UTF-8 (a byte-order mark is skipped);
// otherwise Windows-1252, the code page of quizzes written on Windows.
QString DecodeQuizText(const QByteArray& bytes);

// The largest quiz the programs read: far above any quiz a teacher writes,
// and small enough that reading and decoding it never exhausts memory.
inline constexpr qint64 kMaxQuizFileBytes = 64 * 1024 * 1024;

struct OpenError {
  int number = 0;  // one of ErrorNumber
  QString reason;  // a sentence for people, e.g. "No such file or directory"
};

class QuizLineReader {
 public:
  // Reads the whole file at once (see ReadQuizText); returns false and fills
  // `error` when the file cannot be read.
  bool open(const QString& path, OpenError* error = nullptr);
  // For tests and for text that is already in memory.
  void openText(const QString& text);

  // The end of the file is reached when no character follows the line read last.
  bool atEnd() const { return pos_ >= text_.size(); }
  // The next line without its terminator; an empty view at the end. The view
  // points into the text decoded by open: it stays valid until the reader is
  // opened again or destroyed, so lines are looked at without being copied.
  QStringView readLineView();
  // The same line as a string of its own.
  QString readLine() { return readLineView().toString(); }
  // Reads lines until one holds `text`, which holds no line end, and returns
  // true; returns false when no line does, all lines being read then. Only
  // the line ends before the text are looked for, not the text in every line.
  bool skipPastLineHolding(QStringView text);
  // The number of the line read last, counting from 1; 0 before the first.
  int lineNumber() const;

 private:
  void start();
  // Where the line that begins at pos_ ends.
  qsizetype lineEnd();
  // Where the next `terminator` at or after `from` stands (the text's size
  // when there is none), found again only once pos_ has passed it: every line
  // end is looked for once, whichever kind of end the file uses.
  qsizetype nextEnd(char16_t terminator, qsizetype from, qsizetype& cached);

  QString text_;
  qsizetype pos_ = 0;
  qsizetype nextLf_ = -1;
  qsizetype nextCr_ = -1;
  mutable int lineNumber_ = 0;
  // Where lines were passed over uncounted, up to the end: counted only when
  // the number is asked for (-1 when every line read is counted).
  mutable qsizetype uncountedFrom_ = -1;
};

// Passes every message on to `sink` with the number of the line that `reader`
// read last, so that a check reports the line it was reading when it decided.
class LineTaggingSink : public MessageSink {
 public:
  LineTaggingSink(MessageSink& sink, const QuizLineReader& reader) : sink_(sink), reader_(reader) {}
  void showMessage(const QString& text) override { sink_.showMessageAt(text, reader_.lineNumber()); }
  void showMessageAt(const QString& text, int line) override { sink_.showMessageAt(text, line); }
  void showWarningAt(const QString& text, int line) override { sink_.showWarningAt(text, line); }

 private:
  MessageSink& sink_;
  const QuizLineReader& reader_;
};

// The classic error number for a file that could not be opened for reading.
OpenError DescribeOpenFailure(const QString& path);

// Decodes everything `device` gives from where it stands, by DecodeQuizText's
// rules, `chunkBytes` at a time: the text is built in one
// string and the bytes are never held whole. Nullopt when a read fails.
inline constexpr qsizetype kReadChunkBytes = 256 * 1024;
std::optional<QString> DecodeQuizDevice(QIODevice& device, qsizetype chunkBytes = kReadChunkBytes);

// Reads the whole file as text, as DecodeQuizText decodes it. A file larger
// than kMaxQuizFileBytes is refused before anything is read, and running out
// of memory while reading ends the reading with an error instead of the
// program.
struct QuizText {
  QString text;
  std::optional<OpenError> error;
};
QuizText ReadQuizText(const QString& path);

// Why a quiz of `size` bytes is refused, naming its size and the limit in MB.
QString TooLargeReason(qint64 size);

// "Cannot open the quiz file <path>: <reason>.", as readers, checks and the
// creator's window all say it.
QString CannotOpenQuizMessage(const QString& path, const QString& reason);

// Opens `path` for a reader or a check; when the file cannot be read, reports
// CannotOpenQuizMessage through `sink` and returns false.
bool OpenOrReport(QuizLineReader& reader, const QString& path, MessageSink& sink);

}  // namespace quizfile
