#include <gtest/gtest.h>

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

struct ScanCase {
  const char* name;
  const char* text;
  std::vector<SectionKind> expected;
};

class ScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanTest, FindsExactlyTheMarkedKindsInScanOrder) {
  TempQuizFolder folder;
  const ScanResult scan = ScanQuizSections(folder.write("quiz.thq", QString::fromUtf8(GetParam().text)));
  ASSERT_FALSE(scan.error);
  EXPECT_EQ(scan.kinds, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanTest,
    ::testing::Values(
        ScanCase{"MarkerInsideALine", "Some text |essay| more\r\n", {SectionKind::Essay}},
        ScanCase{"CapitalLetterIsNoMarker", "|Essay|\r\n|end|\r\n", {}},
        ScanCase{"TwoMarkersOnOneLine", "|true false| and |matching|\r\n",
                 {SectionKind::Matching, SectionKind::TrueFalse}},
        ScanCase{"MarkerOnTheLastLine", "intro\r\n|multiple choice|", {SectionKind::MultipleChoice}},
        ScanCase{"TwoSectionsOfOneKind", "|essay|\r\n|end|\r\n|essay|\r\n|end|\r\n", {SectionKind::Essay}},
        ScanCase{"AllFiveInScanOrder",
                 "|fill in the blank|\r\n|true false|\r\n|essay|\r\n|matching|\r\n|multiple choice|\r\n",
                 {SectionKind::MultipleChoice, SectionKind::Matching, SectionKind::Essay, SectionKind::TrueFalse,
                  SectionKind::FillInBlank}},
        ScanCase{"LoneLfEndsALine", "|matching\n|\r\n", {}},
        ScanCase{"LfFile", "intro\n|true false|\n|end|\n|essay|\n", {SectionKind::Essay, SectionKind::TrueFalse}},
        ScanCase{"NoMarkerAtAll", "just a letter to the class\r\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeekSection, AMarkerOnTheLastLineOpensNoSection) {
  QuizLineReader reader;
  reader.openText("intro\r\n|essay|");
  EXPECT_FALSE(SeekSection(reader, SectionKind::Essay));
  reader.openText("|essay|\r\n1. Why?\r\n");
  EXPECT_TRUE(SeekSection(reader, SectionKind::Essay));
  EXPECT_EQ(reader.readLine(), "1. Why?");
}

}  // namespace
