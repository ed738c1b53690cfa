#include <gtest/gtest.h>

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
  EXPECT_EQ(DecodeQuizText(QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9")), QString::fromUtf8("café"));
  // 0x93 and 0x94 are curly quotes and 0xE9 is é in Windows-1252.
  EXPECT_EQ(DecodeQuizText(QByteArray("\x93" "caf\xE9" "\x94")), QString::fromUtf8("“café”"));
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
