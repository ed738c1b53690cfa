#include "quizfile/line_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <new>

#include "quizfile/message_sink.h"
#include "quizfile/text_rules.h"

namespace quizfile {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString DecodeWindows1252(const QByteArray& bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    text[i] = (byte >= 0x80 && byte <= 0x9F) ? QChar(kCp1252High[byte - 0x80]) : QChar(byte);
  }
  return text;
}

// The encoding a byte-order mark names, when it names UTF-16.
std::optional<QStringConverter::Encoding> Utf16ByOrderMark(const QByteArray& bytes) {
  if (bytes.startsWith("\xFF\xFE")) return QStringConverter::Utf16LE;
  if (bytes.startsWith("\xFE\xFF")) return QStringConverter::Utf16BE;
  return std::nullopt;
}

}  // namespace

QString DecodeQuizText(const QByteArray& bytes) {
  if (const auto utf16 = Utf16ByOrderMark(bytes)) {
    QStringDecoder decoder(*utf16, QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes).sliced(2));
  }
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (utf8.hasError()) return DecodeWindows1252(bytes);
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  return text;
}

OpenError DescribeOpenFailure(const QString& path) {
  const QFileInfo info(path);
  if (path.isEmpty()) return {kBadFileName, QStringLiteral("No file name was given")};
  if (!info.dir().exists()) return {kPathNotFound, QStringLiteral("The folder does not exist")};
  if (!info.exists()) return {kFileNotFound, QStringLiteral("No such file")};
  if (info.isDir()) return {kPathFileAccessError, QStringLiteral("It is a folder, not a file")};
  if (!info.isReadable()) return {kPermissionDenied, QStringLiteral("Permission denied")};
  return {kDeviceIoError, QStringLiteral("The file could not be read")};
}

QString TooLargeReason(qint64 size) {
  constexpr qint64 kMegabyte = 1024 * 1024;
  // In tenths rounded up, so that a quiz just over the limit never reads as within it.
  const qint64 tenths = (size * 10 + kMegabyte - 1) / kMegabyte;
  return QStringLiteral("The quiz file is %1.%2 MB, larger than the %3 MB a quiz may have")
      .arg(tenths / 10)
      .arg(tenths % 10)
      .arg(kMaxQuizFileBytes / kMegabyte);
}

QuizText ReadQuizText(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {QString(), DescribeOpenFailure(path)};
  if (file.size() > kMaxQuizFileBytes) return {QString(), OpenError{kOutOfMemory, TooLargeReason(file.size())}};
  try {
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
      return {QString(), OpenError{kDeviceIoError, QStringLiteral("The file could not be read")}};
    return {DecodeQuizText(bytes), std::nullopt};
  } catch (const std::bad_alloc&) {
    return {QString(), OpenError{kOutOfMemory, QStringLiteral("There is not enough memory to read the quiz")}};
  }
}

namespace {

// How many lines a reader would give for `text`.
int CountLines(QStringView text) {
  int lines = 0;
  for (qsizetype i = 0; i < text.size();) {
    ++lines;
    while (i < text.size() && text[i] != u'\r' && text[i] != u'\n') ++i;
    if (i == text.size()) break;
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    ++i;
  }
  return lines;
}

}  // namespace

void QuizLineReader::start() {
  pos_ = 0;
  uncountedFrom_ = -1;
  nextLf_ = -1;
  nextCr_ = -1;
  lineNumber_ = 0;
}

bool QuizLineReader::open(const QString& path, OpenError* error) {
  start();
  QuizText read = ReadQuizText(path);
  text_ = std::move(read.text);
  if (read.error && error) *error = *read.error;
  return !read.error;
}

void QuizLineReader::openText(const QString& text) {
  start();
  text_ = text;
}

qsizetype QuizLineReader::nextEnd(char16_t terminator, qsizetype from, qsizetype& cached) {
  if (cached < pos_) {
    cached = QStringView(text_).indexOf(QChar(terminator), from);
    if (cached < 0) cached = text_.size();
  }
  return cached;
}

qsizetype QuizLineReader::lineEnd() {
  // Most lines are short: they are walked through, and only a longer one is
  // searched, for both ends at once.
  constexpr qsizetype kShortLine = 40;
  const qsizetype walked = std::min(pos_ + kShortLine, text_.size());
  for (qsizetype i = pos_; i < walked; ++i)
    if (text_[i] == u'\n' || text_[i] == u'\r') return i;
  if (walked == text_.size()) return walked;
  return std::min(nextEnd(u'\n', walked, nextLf_), nextEnd(u'\r', walked, nextCr_));
}

QStringView QuizLineReader::readLineView() {
  if (atEnd()) return QStringView();
  ++lineNumber_;
  const qsizetype end = lineEnd();
  const QStringView line = QStringView(text_).mid(pos_, end - pos_);
  pos_ = end;
  if (end == text_.size()) return line;
  ++pos_;
  if (text_[end] == u'\r' && pos_ < text_.size() && text_[pos_] == u'\n') ++pos_;
  return line;
}

bool QuizLineReader::skipPastLineHolding(QStringView text) {
  const qsizetype found = IndexOfText(text_, text, pos_);
  if (found < 0) {
    if (!atEnd()) uncountedFrom_ = pos_;
    pos_ = text_.size();
    return false;
  }
  while (pos_ <= found) readLineView();
  return true;
}

int QuizLineReader::lineNumber() const {
  if (uncountedFrom_ >= 0) {
    lineNumber_ += CountLines(QStringView(text_).sliced(uncountedFrom_));
    uncountedFrom_ = -1;
  }
  return lineNumber_;
}

QString CannotOpenQuizMessage(const QString& path, const QString& reason) {
  return QStringLiteral("Cannot open the quiz file %1: %2.").arg(path, reason);
}

bool OpenOrReport(QuizLineReader& reader, const QString& path, MessageSink& sink) {
  OpenError error;
  if (reader.open(path, &error)) return true;
  sink.showMessage(CannotOpenQuizMessage(path, error.reason));
  return false;
}

}  // namespace quizfile
