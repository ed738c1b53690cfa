#include <gtest/gtest.h>

#include <QFile>

#include "doubles/kind_registry.h"
#include "doubles/temp_quiz.h"
#include "quizfile/line_reader.h"
#include "quizfile/section_kind.h"

using namespace quizfile;
using testing_doubles::TempQuizFolder;

namespace {

std::vector<QString> ReadAll(const QString& text) {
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
  EXPECT_EQ(error.reason, QStringLiteral("The quiz file is 64.1 MB, larger than the 64 MB a quiz may have"));
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(TooLargeReason(100 * 1024 * 1024),
            QStringLiteral("The quiz file is 100.0 MB, larger than the 64 MB a quiz may have"));
}

TEST(LineReader, ReportsAMissingFileAsError53) {
  QuizLineReader reader;
  OpenError error;
  EXPECT_FALSE(reader.open(QStringLiteral("/nonexistent-folder-xyz/none.thq"), &error));
  EXPECT_EQ(error.number, kPathNotFound);
  TempQuizFolder folder;
  EXPECT_FALSE(reader.open(folder.path("missing.thq"), &error));
  EXPECT_EQ(error.number, kFileNotFound);
}

TEST(SeekSection, AMarkerOnTheLastLineOpensNoSection) {
  QuizLineReader reader;
  reader.openText("intro\r\n|essay|");
  EXPECT_FALSE(SeekSection(reader, SectionKind::Essay));
  reader.openText("|essay|\r\n1. Why?\r\n");
  EXPECT_TRUE(SeekSection(reader, SectionKind::Essay));
  EXPECT_EQ(reader.readLine(), "1. Why?");
}

TEST(KindRegistry, HoldsEveryKindOnceInScanOrder) {
  EXPECT_EQ(testing_doubles::KindsOf(AllSectionKinds()), testing_doubles::KindsInScanOrder());
  for (const SectionKindInfo& info : AllSectionKinds()) {
    EXPECT_TRUE(HoldsMarker(MarkerOf(info.kind), info.kind)) << info.name;
    EXPECT_GT(info.slotCount, 0) << info.name;
    EXPECT_NE(info.dump, nullptr) << info.name;
  }
}

}  // namespace
