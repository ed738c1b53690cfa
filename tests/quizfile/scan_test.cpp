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

TEST(LineReader, EndsLinesAtCrLfAndLoneCrButNotAtLoneLf) {
  EXPECT_EQ(ReadAll("a\r\nb\rc\nd\r\n"), (std::vector<QString>{"a", "b", "c\nd"}));
  EXPECT_EQ(ReadAll("last line without end"), (std::vector<QString>{"last line without end"}));
  EXPECT_EQ(ReadAll("a\r\n\r\nb"), (std::vector<QString>{"a", "", "b"}));
  EXPECT_TRUE(ReadAll("").empty());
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
