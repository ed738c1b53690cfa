#include "quizfile/line_reader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <new>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

#include "quizfile/message_sink.h"
#include "quizfile/text_rules.h"

namespace quizfile {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendWindows1252(QByteArrayView bytes, QString& text) {
  const qsizetype start = text.size();
  text.resize(start + bytes.size());
  QChar* out = text.data() + start;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    out[i] = (byte >= 0x80 && byte <= 0x9F) ? QChar(kCp1252High[byte - 0x80]) : QChar(byte);
  }
}

// The encodings a quiz can be read in, chosen from its first bytes.
enum class QuizEncoding { Utf8, Utf16LE, Utf16BE, Windows1252 };

// How many bytes at the end of `bytes` may begin a character that the next
// bytes complete, and so wait for them: a split there splits no character.
qsizetype IncompleteTail(QByteArrayView bytes, QuizEncoding encoding) {
  const qsizetype size = bytes.size();
  if (encoding == QuizEncoding::Windows1252) return 0;
  if (encoding == QuizEncoding::Utf8) {
    // The last lead byte among the last four, with only continuation bytes after it.
    for (qsizetype back = 1; back <= std::min<qsizetype>(4, size); ++back) {
      const auto byte = static_cast<unsigned char>(bytes[size - back]);
      if ((byte & 0xC0) != 0x80) return byte >= 0xC0 ? back : 0;
    }
    return 0;
  }
  // UTF-16 passes surrogates through unpaired, but makes an odd last byte a
  // replacement character only when a whole character comes before it in the
  // same piece: the last whole character waits with an odd byte.
  const qsizetype odd = size % 2;
  return odd + (size - odd >= 2 ? 2 : 0);
}

// Decodes one piece of the file; false when UTF-8 finds bytes that are no
// UTF-8, which makes the whole file Windows-1252. Only the first piece takes
// a byte-order mark for one, as a decoding of the whole would.
bool AppendDecoded(QByteArrayView bytes, QuizEncoding encoding, bool first, QString& text) {
  if (encoding == QuizEncoding::Windows1252) {
    AppendWindows1252(bytes, text);
    return true;
  }
  const auto flags = first ? QStringConverter::Flag::Stateless
                           : QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;
  const QStringConverter::Encoding name = encoding == QuizEncoding::Utf8      ? QStringConverter::Utf8
                                          : encoding == QuizEncoding::Utf16LE ? QStringConverter::Utf16LE
                                                                              : QStringConverter::Utf16BE;
  QStringDecoder decoder(name, flags);
  // Straight into the string, whose room was reserved for the whole file.
  const qsizetype start = text.size();
  text.resize(start + decoder.requiredSpace(bytes.size()));
  const QChar* end = decoder.appendToBuffer(text.data() + start, bytes);
  text.resize(end - text.constData());
  return !(encoding == QuizEncoding::Utf8 && decoder.hasError());
}

// Decodes the device from its current place in `encoding`; false when UTF-8
// fails (the text is then incomplete), nullopt when a read fails.
std::optional<bool> DecodePieces(QIODevice& device, QuizEncoding encoding, qsizetype chunkBytes, QString& text) {
  // One buffer for every piece; the few bytes of a character that the next
  // piece completes move to its front.
  constexpr qsizetype kLongestTail = 4;
  QByteArray buffer(chunkBytes + kLongestTail, Qt::Uninitialized);
  qsizetype carried = 0;
  bool first = true;
  for (;;) {
    const qint64 read = device.read(buffer.data() + carried, chunkBytes);
    if (read < 0) return std::nullopt;
    const bool last = read == 0;
    const QByteArrayView bytes(buffer.constData(), carried + read);
    const qsizetype ready = last ? bytes.size() : bytes.size() - IncompleteTail(bytes, encoding);
    if (ready > 0 || (last && first)) {
      if (!AppendDecoded(bytes.first(ready), encoding, first, text)) return false;
      first = false;
    }
    carried = bytes.size() - ready;
    std::memmove(buffer.data(), buffer.constData() + ready, carried);
    if (last) return true;
  }
}

// A large quiz's text is written once and read by every line: with pages of
// 2 MB instead of 4 KB, filling it costs a few hundred page faults instead of
// tens of thousands, which otherwise take longer than the decoding itself.
void AskForLargePages(QString& text) {
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
  constexpr quintptr kLargePage = 2 * 1024 * 1024;
  const auto start = reinterpret_cast<quintptr>(text.data());
  const quintptr end = start + quintptr(text.capacity()) * sizeof(QChar);
  const quintptr first = (start + kLargePage - 1) & ~(kLargePage - 1);
  if (end > first + kLargePage)
    madvise(reinterpret_cast<void*>(first), (end - first) & ~(kLargePage - 1), MADV_HUGEPAGE);
#else
  Q_UNUSED(text);
#endif
}

}  // namespace

std::optional<QString> DecodeQuizDevice(QIODevice& device, qsizetype chunkBytes) {
  const qint64 start = device.pos();
  const QByteArray head = device.peek(2);
  QString text;
  QuizEncoding encoding = QuizEncoding::Utf8;
  if (head == "\xFF\xFE") encoding = QuizEncoding::Utf16LE;
  if (head == "\xFE\xFF") encoding = QuizEncoding::Utf16BE;
  if (encoding != QuizEncoding::Utf8) device.skip(2);
  const qint64 size = device.size() - device.pos();
  // A byte gives at most one character; the decoder asks a little room beyond.
  text.reserve((encoding == QuizEncoding::Utf8 ? size : size / 2) + 16);
  AskForLargePages(text);
  std::optional<bool> decoded = DecodePieces(device, encoding, chunkBytes, text);
  if (decoded && !*decoded) {
    // Not UTF-8 after all: read again from the start as Windows-1252.
    text.resize(0);
    if (!device.seek(start)) return std::nullopt;
    decoded = DecodePieces(device, QuizEncoding::Windows1252, chunkBytes, text);
  }
  if (!decoded) return std::nullopt;
  if (encoding == QuizEncoding::Utf8 && text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  return text;
}

QString DecodeQuizText(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  // In one piece: reading from memory cannot fail.
  return DecodeQuizDevice(buffer, std::max<qsizetype>(bytes.size(), 1)).value_or(QString());
}

OpenError DescribeOpenFailure(const QString& path) {
  const QFileInfo info(path);
  if (path.isEmpty())
    return {kBadFileName, QCoreApplication::translate("quizfile::LineReader", "No file name was given")};
  if (!info.dir().exists())
    return {kPathNotFound, QCoreApplication::translate("quizfile::LineReader", "The folder does not exist")};
  if (!info.exists()) return {kFileNotFound, QCoreApplication::translate("quizfile::LineReader", "No such file")};
  if (info.isDir())
    return {kPathFileAccessError, QCoreApplication::translate("quizfile::LineReader", "It is a folder, not a file")};
  if (!info.isReadable())
    return {kPermissionDenied, QCoreApplication::translate("quizfile::LineReader", "Permission denied")};
  return {kDeviceIoError, QCoreApplication::translate("quizfile::LineReader", "The file could not be read")};
}

QString TooLargeReason(qint64 size) {
  constexpr qint64 kMegabyte = 1024 * 1024;
  // In tenths rounded up, so that a quiz just over the limit never reads as within it.
  const qint64 tenths = (size * 10 + kMegabyte - 1) / kMegabyte;
  return QCoreApplication::translate("quizfile::LineReader",
                                     "The quiz file is %1.%2 MB, larger than the %3 MB a quiz may have")
      .arg(tenths / 10)
      .arg(tenths % 10)
      .arg(kMaxQuizFileBytes / kMegabyte);
}

QuizText ReadQuizText(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {QString(), DescribeOpenFailure(path)};
  if (file.size() > kMaxQuizFileBytes) return {QString(), OpenError{kOutOfMemory, TooLargeReason(file.size())}};
  try {
    std::optional<QString> text = DecodeQuizDevice(file);
    if (!text || file.error() != QFileDevice::NoError)
      return {QString(), OpenError{kDeviceIoError,
                                   QCoreApplication::translate("quizfile::LineReader", "The file could not be read")}};
    return {std::move(*text), std::nullopt};
  } catch (const std::bad_alloc&) {
    return {QString(),
            OpenError{kOutOfMemory, QCoreApplication::translate("quizfile::LineReader",
                                                                "There is not enough memory to read the quiz")}};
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
  return QCoreApplication::translate("quizfile::LineReader", "Cannot open the quiz file %1: %2.").arg(path, reason);
}

bool OpenOrReport(QuizLineReader& reader, const QString& path, MessageSink& sink) {
  OpenError error;
  if (reader.open(path, &error)) return true;
  sink.showMessage(CannotOpenQuizMessage(path, error.reason));
  return false;
}

}  // namespace quizfile
