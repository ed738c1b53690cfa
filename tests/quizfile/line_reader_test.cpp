/*
 * Checks how quiz bytes are decoded to text and how that text is cut into numbered lines. The
 * first tests drive the reader over files on disk or over text opened directly, and one feeds the
 * decoder in small pieces and compares the result with decoding the same bytes at once. Several
 * cases put a line end or a multi-byte character across a piece boundary, where state has to carry
 * over. The last tests cover files that are refused or missing.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <vector>

#include "doubles/temp_quiz.h"
#include "quizfile/line_reader.h"
#include "quizfile/section_kind.h"

using namespace quizfile;
using testing_doubles::TempQuizFolder;

namespace {

// Shifting each code unit by hand makes the result independent of the host's byte order. A
// character outside the basic plane is two code units here, so it becomes four bytes.
QByteArray Utf16(const QString& text, bool littleEndian) {
  QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
  for (const QChar c : text) {
    const char high = char(c.unicode() >> 8);
    const char low = char(c.unicode() & 0xFF);
    bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
  }
  return bytes;
}

// Bytes that fill the file up to `offset` bytes before the end of the first
// piece the reader decodes, so that what follows straddles the boundary.
QByteArray FillTo(qsizetype offset) { return QByteArray(kReadChunkBytes - offset, 'x'); }
// The line expected for FillTo with the same offset. With offset 1 the next byte is the last of
// the first piece, so in FillTo(1) + "\r\nb" the CR ends one piece and the LF begins the next.
QString FilledLine(qsizetype offset, const QString& tail = QString()) {
  return QString(kReadChunkBytes - offset, u'x') + tail;
}

struct LineCase {
  const char* name;
  QByteArray bytes;
  std::vector<QString> lines;
};

// Each file is read from disk as the readers read it, line by line: the
// lines, their numbers and the end of the file must come out alike whatever
// the line ends, the byte-order mark and where the pieces of the decoding fall.
TEST(LineReaderFile, ReadsEveryLineWithItsNumberWhateverTheEndsAndMarks) {
  const QString utf16Text = QStringLiteral("a\r\nb\rc\nd");
  const LineCase cases[] = {
      {"EmptyFile", "", {}},
      {"OnlyLineEnds", "\r\n\n\r\r\n", {"", "", "", ""}},
      {"NoFinalLineEnd", "a\r\nb", {"a", "b"}},
      {"CrAsTheLastCharacter", "a\rb\r", {"a", "b"}},
      {"LoneCrBetweenLines", "a\rb", {"a", "b"}},
      {"LfAfterCrLf", "a\r\n\nb", {"a", "", "b"}},
      {"MixedEnds", "a\r\nb\nc\rd\n\re", {"a", "b", "c", "d", "", "e"}},
      {"Utf8ByteOrderMark",
       "\xEF\xBB\xBF"
       "a\r\nb",
       {"a", "b"}},
      {"Utf16LeByteOrderMark", Utf16(utf16Text, true), {"a", "b", "c", "d"}},
      {"Utf16BeByteOrderMark", Utf16(utf16Text, false), {"a", "b", "c", "d"}},
      {"CrLfSplitByThePieces", FillTo(1) + "\r\nb", {FilledLine(1), "b"}},
      {"CrEndingThePieceThenLf", FillTo(1) + "\r\n\r\nb", {FilledLine(1), "", "b"}},
      {"LoneCrEndingThePiece", FillTo(1) + "\rb", {FilledLine(1), "b"}},
      {"CrAsTheLastCharacterOfThePiece", FillTo(1) + "\r", {FilledLine(1)}},
      {"Utf8CharacterSplitByThePieces", FillTo(1) + "\xC3\xA9\nb", {FilledLine(1, QStringLiteral("é")), "b"}},
      {"Utf16PairSplitByThePieces",
       Utf16(QString((kReadChunkBytes - 2) / 2, u'x') + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("\rb"),
             true),
       {QString((kReadChunkBytes - 2) / 2, u'x') + QString::fromUtf8("\xF0\x9F\x98\x80"), "b"}},
      // A byte that is no UTF-8 after a whole piece that was: all of the file
      // is Windows-1252, the first piece too.
      {"Windows1252FoundInALaterPiece",
       FillTo(2) + "\xC3\xA9\r\n\xE9",
       {FilledLine(2, QString::fromUtf8("Ã©")), QStringLiteral("é")}},
  };
  for (const LineCase& c : cases) {
    TempQuizFolder folder;
    QuizLineReader reader;
    ASSERT_TRUE(reader.open(folder.writeBytes(QStringLiteral("quiz.thq"), c.bytes))) << c.name;
    // The number counts the lines already read: 0 after opening, then one more with each read.
    EXPECT_EQ(reader.lineNumber(), 0) << c.name;
    std::vector<QString> lines;
    while (!reader.atEnd()) {
      lines.push_back(reader.readLineView().toString());
      EXPECT_EQ(reader.lineNumber(), int(lines.size())) << c.name;
    }
    EXPECT_EQ(lines, c.lines) << c.name;
    // Reading past the end gives an empty line and must not move the count. An empty line alone
    // therefore doesn't tell the end of the file; atEnd does.
    EXPECT_TRUE(reader.readLineView().isEmpty()) << c.name;
    EXPECT_EQ(reader.lineNumber(), int(c.lines.size())) << c.name;
  }
}

TEST(LineReaderFile, LinesStayValidWhileLaterLinesAreRead) {
  QuizLineReader reader;
  reader.openText(QStringLiteral("1. first\r\nsecond\nthird"));
  // The views are held without copying and compared after the third read. A reader that reused one
  // line buffer would show later text through them.
  const QStringView first = reader.readLineView();
  const QStringView second = reader.readLineView();
  reader.readLineView();
  EXPECT_EQ(first, u"1. first");
  EXPECT_EQ(second, u"second");
}

// After the search the number is that of the marker's line when it is found, or of the last line
// of the text when it is not. It counts from the start of the text, not of the search: with one
// line read before, a marker in the third line still gives 3.
TEST(LineReaderFile, SeekingASectionCountsTheLinesPassedOver) {
  const struct {
    const char* name;
    QString text;
    int linesReadBefore;
    bool found;
    int lineNumber;
  } cases[] = {
      {"MarkerInTheThirdLine", "a\r\nb\r x |essay| y\r\n1. Why?", 0, true, 3},
      {"MarkerAfterLinesRead", "a\nb\n|essay|\nc", 1, true, 3},
      {"NoMarker", "a\r\nb\rc\n\nd", 0, false, 5},
      {"NoMarkerAfterLinesRead", "|true false|\r\nb\rc", 1, false, 3},
      {"OtherMarkerOnly", "|matching|\n", 0, false, 1},
      {"EmptyText", "", 0, false, 0},
  };
  for (const auto& c : cases) {
    QuizLineReader reader;
    reader.openText(c.text);
    for (int i = 0; i < c.linesReadBefore; ++i) reader.readLineView();
    EXPECT_EQ(SeekSection(reader, SectionKind::Essay), c.found) << c.name;
    EXPECT_EQ(reader.lineNumber(), c.lineNumber) << c.name;
  }
}

// The pieces never split a character, a byte-order mark or the choice of
// encoding: decoding piece by piece gives what decoding the whole gives.
TEST(LineReaderFile, DecodingInPiecesGivesWhatTheWholeGives) {
  // The case "caf\xC3\xA9 then \xE9" is valid UTF-8 until its last byte, so the choice of encoding
  // cannot be final after the early pieces. The "odd" case ends in half a UTF-16 code unit.
  const QByteArray cases[] = {
      "",
      "plain ascii\r\n",
      "\xEF\xBB\xBF",
      "\xEF\xBB\xBF"
      "caf\xC3\xA9",
      "\xEF\xBB\xBF\xEF\xBB\xBF"
      "twice marked",
      "mark \xEF\xBB\xBF inside",
      "four bytes \xF0\x9F\x98\x80 and three \xE2\x82\xAC",
      "cut short \xE2\x82",
      "stray \xA9\xA9\xA9\xA9\xA9 continuation",
      "\x93"
      "caf\xE9"
      "\x94",
      "caf\xC3\xA9 then \xE9",
      Utf16(QString::fromUtf8("Qu’est-ce \xF0\x9F\x98\x80 ?"), true),
      Utf16(QString::fromUtf8("Qu’est-ce \xF0\x9F\x98\x80 ?"), false),
      Utf16(QStringLiteral("odd"), true) + "\x41",
      QByteArray("\xFF\xFE"),
      Utf16(QString(QChar(0xFEFF)) + QStringLiteral("marked again"), true),
  };
  for (const QByteArray& bytes : cases) {
    // A size of 1 splits every multi-byte character, while 64 is more than the longest case, which
    // has 30 bytes. Each size gets a fresh buffer because reading moves the position.
    for (qsizetype chunk : {1, 2, 3, 5, 64}) {
      QBuffer buffer;
      buffer.setData(bytes);
      ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
      const std::optional<QString> decoded = DecodeQuizDevice(buffer, chunk);
      ASSERT_TRUE(decoded.has_value());
      EXPECT_EQ(*decoded, DecodeQuizText(bytes)) << bytes.toHex().toStdString() << " in pieces of " << chunk;
    }
  }
}

// ---- lines of a text, decoding, opening ----

std::vector<QString> ReadAll(const QString& text) {
  // The end is asked for before each read, so an empty text gives no lines and a line end after
  // the last line adds no empty one: "a\nb\n" gives two lines.
  QuizLineReader reader;
  reader.openText(text);
  std::vector<QString> lines;
  while (!reader.atEnd()) lines.push_back(reader.readLine());
  return lines;
}

TEST(LineReader, EndsALineAtCrLfLoneCrAndLoneLf) {
  const struct {
    const char* name;
    QString text;
    std::vector<QString> lines;
  } cases[] = {
      {"CrLf", "a\r\nb\r\n", {"a", "b"}},
      {"LoneCr", "a\rb\r", {"a", "b"}},
      {"LoneLf", "a\nb\n", {"a", "b"}},
      {"Mixed", "a\r\nb\rc\nd\r\n", {"a", "b", "c", "d"}},
      {"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
      {"EmptyLinesOfEachKind", "a\r\n\r\n\n\rb", {"a", "", "", "", "b"}},
      {"NoEndAfterTheLastLine", "a\nlast line without end", {"a", "last line without end"}},
      {"EmptyFile", "", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadAll(c.text), c.lines) << c.name;
}

TEST(LineReader, EndOfFileIsReachedWhenNothingFollowsTheLineRead) {
  QuizLineReader reader;
  reader.openText("one\r\ntwo\r\n");
  EXPECT_EQ(reader.readLine(), "one");
  EXPECT_FALSE(reader.atEnd());
  EXPECT_EQ(reader.readLine(), "two");
  EXPECT_TRUE(reader.atEnd());
}

TEST(LineReader, DecodesUtf8AndFallsBackToWindows1252) {
  // The literals are split because a hex escape takes in all the hex digits after it: in "\xBFcaf"
  // the c, a and f would become part of the escape.
  EXPECT_EQ(DecodeQuizText(QByteArray("\xEF\xBB\xBF"
                                      "caf\xC3\xA9")),
            QString::fromUtf8("café"));
  // 0x93 and 0x94 are curly quotes and 0xE9 is é in Windows-1252.
  EXPECT_EQ(DecodeQuizText(QByteArray("\x93"
                                      "caf\xE9"
                                      "\x94")),
            QString::fromUtf8("“café”"));
}

TEST(LineReader, DecodesUtf16ByItsByteOrderMark) {
  const QString text = QString::fromUtf8("|essay|\r\n1. Qu’est-ce ?\r\n");
  // The length is given in bytes, two for each code unit, because the zero high bytes of plain
  // letters would end a C string. The units are copied in the host's order, so they match the FF
  // FE mark on a little-endian machine.
  const QByteArray little =
      QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  QByteArray big("\xFE\xFF");
  for (QChar c : text) big.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
  EXPECT_EQ(DecodeQuizText(little), text);
  EXPECT_EQ(DecodeQuizText(big), text);
  // Without the mark the same bytes are read as today: one character per byte.
  EXPECT_EQ(DecodeQuizText(little.sliced(2)).size(), little.size() - 2);
}

TEST(LineReader, FindsTheSectionsOfAUtf16Quiz) {
  const QString text = QStringLiteral("|true false|\r\n1. Sun.\r\ntrue\r\n|end|\r\n");
  TempQuizFolder folder;
  const QString path = folder.writeBytes(
      QStringLiteral("unicode.thq"),
      QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
  EXPECT_EQ(ScanQuizSections(path).kinds, std::vector<SectionKind>{SectionKind::TrueFalse});
}

TEST(LineReader, RefusesAQuizOverTheLimitNamingItsSizeAndTheLimit) {
  TempQuizFolder folder;
  QFile file(folder.path(QStringLiteral("huge.thq")));
  // Sparse: the size is there without the bytes being written.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(kMaxQuizFileBytes + 1));
  file.close();
  QuizLineReader reader;
  OpenError error;
  EXPECT_FALSE(reader.open(file.fileName(), &error));
  EXPECT_EQ(error.number, kOutOfMemory);
  // The size is rounded up to a tenth: one byte over 64 MB shows as 64.1, so the message doesn't
  // call 64.0 larger than 64. An exact size, such as the 100 MB below, is not raised.
  EXPECT_EQ(error.reason, QStringLiteral("The quiz file is 64.1 MB, larger than the 64 MB a quiz may have"));
  // A refused file leaves the reader at its end, so a loop on atEnd reads nothing.
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(TooLargeReason(100 * 1024 * 1024),
            QStringLiteral("The quiz file is 100.0 MB, larger than the 64 MB a quiz may have"));
}

TEST(LineReader, ReportsAMissingFileAsError53) {
  QuizLineReader reader;
  OpenError error;
  // Two failures are told apart: here the folder itself is missing, while further down the folder
  // exists and only the file is missing. The same error object is filled again by the second call.
  EXPECT_FALSE(reader.open(QStringLiteral("/nonexistent-folder-xyz/none.thq"), &error));
  EXPECT_EQ(error.number, kPathNotFound);
  TempQuizFolder folder;
  EXPECT_FALSE(reader.open(folder.path("missing.thq"), &error));
  EXPECT_EQ(error.number, kFileNotFound);
}

}  // namespace
