#include <gtest/gtest.h>

#include <map>

#include "doubles/quiz_reading.h"
#include "doubles/temp_quiz.h"
#include "quizfile/essay.h"

using namespace quizfile;
using testing_doubles::CrLfLines;
using testing_doubles::ReadQuizText;
using testing_doubles::TempQuizFolder;

namespace {

struct ReaderCase {
  const char* name;
  QString text;
  int questionCount;
  std::map<int, QString> questions;  // slots not named must be empty
  std::map<int, QString> infoUrl;
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class EssayReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(EssayReaderTest, FillsTheSlotsAndCountsQuestionLines) {
  const ReaderCase& c = GetParam();
  const auto [read, messages] = ReadQuizText(ReadEssaySection, c.text);
  ASSERT_EQ(read.outcome, ReadOutcome::Read);
  const EssaySection& section = read.section;
  EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
  EXPECT_EQ(section.questionCount, c.questionCount);
  for (int slot = 1; slot <= kMaxEssayQuestions; ++slot) {
    const auto question = c.questions.find(slot);
    EXPECT_EQ(section.question(slot), question == c.questions.end() ? QString() : question->second) << slot;
    const auto url = c.infoUrl.find(slot);
    EXPECT_EQ(section.infoTarget(slot), url == c.infoUrl.end() ? QString() : url->second) << slot;
  }
}

QString Section(const QStringList& body) { return CrLfLines(QStringList{"|essay|"} + body + QStringList{"|end|"}); }

QStringList TwentyOneQuestions() {
  QStringList lines;
  for (int i = 1; i <= 21; ++i) lines << QStringLiteral("%1. Q%1").arg(i > 20 ? 20 : i);
  return lines << "url. after the twenty-first";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EssayReaderTest,
    ::testing::Values(
        ReaderCase{"BlankTemplate",
                   Section({"1. ", "url. ", "", "2. ", "url. ", "", "3. ", "url. ", ""}), 3, {}, {}},
        ReaderCase{"OnlyTheFirstPointEndsTheHead", Section({"12. Explain the water cycle."}), 1,
                   {{12, " Explain the water cycle."}}, {}},
        ReaderCase{"UrlBelongsToTheQuestionCount",
                   Section({"1. One", "2. Why did Rome fall?", "url. pages/rome.htm"}), 2,
                   {{1, " One"}, {2, " Why did Rome fall?"}}, {{2, " pages/rome.htm"}}},
        ReaderCase{"GapsCountLinesNotNumbers", Section({"1. First", "3. Third", "url. www.example.org"}), 2,
                   {{1, " First"}, {3, " Third"}}, {{2, " www.example.org"}}},
        ReaderCase{"OtherHeadsAreIgnored",
                   Section({"21. Extra", "Question 4. Why?", "1 . Why?", "2. Kept", "URL. pages/a.htm",
                            "continuation without a point", "mm. picture.bmp"}),
                   1, {{2, " Kept"}}, {}},
        ReaderCase{"IndentedLinesAreTrimmed", Section({"   4. Indented   ", "  url.  x  "}), 1, {{4, " Indented"}},
                   {{1, "  x"}}},
        ReaderCase{"EndOnAQuestionLineStoresItFirst",
                   CrLfLines({"|essay|", "5. Why? |end|", "6. After the end", "|end|"}), 1, {{5, " Why? |end|"}}, {}},
        ReaderCase{"RepeatedNumberKeepsTheLastAndCountsBoth", Section({"1. Old", "1. New"}), 2, {{1, " New"}}, {}},
        ReaderCase{"UrlBeforeAnyQuestionIsDropped", Section({"url. lost.htm", "1. Q"}), 1, {{1, " Q"}}, {}},
        ReaderCase{"LastLineOfTheFileIsNeverUsed", CrLfLines({"|essay|", "1. Kept", "2. Lost"}).chopped(2), 1,
                   {{1, " Kept"}}, {}},
        ReaderCase{"MissingEndRunsIntoTheNextSection",
                   CrLfLines({"|essay|", "1. Essay", "|matching|", "2. Mercury", "a. closest", "|end|"}), 2,
                   {{1, " Essay"}, {2, " Mercury"}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EssayReader, CapsTheCountAtTwentyAndDropsTargetsBeyondTheTable) {
  const SectionRead<EssaySection> read = ReadQuizText(ReadEssaySection, Section(TwentyOneQuestions())).result;
  ASSERT_EQ(read.outcome, ReadOutcome::Read);
  EXPECT_EQ(read.section.questionCount, kMaxEssayQuestions);
  EXPECT_EQ(read.section.question(20), " Q20");
  EXPECT_EQ(read.section.infoTarget(20), QString());  // the url line came after 21 question lines
}

struct FailureCase {
  const char* name;
  QString text;
};

class EssayReaderFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(EssayReaderFailureTest, ReportsErrorInFile) {
  const auto [read, messages] = ReadQuizText(ReadEssaySection, GetParam().text);
  EXPECT_EQ(read.outcome, ReadOutcome::NoSection);
  EXPECT_EQ(messages, QStringList{"error in file"});
}

INSTANTIATE_TEST_SUITE_P(Cases, EssayReaderFailureTest,
                         ::testing::Values(FailureCase{"MarkerOnTheLastLine", "intro\r\n|essay|"},
                                           FailureCase{"MarkerOnTheLastLineWithLineEnd", "intro\r\n|essay|\r\n"},
                                           FailureCase{"NoMarker", CrLfLines({"|Essay|", "1. Q", "|end|"})}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EssayReader, AFileThatCannotBeOpenedIsReportedAndGivesNoSection) {
  TempQuizFolder folder;
  CollectingMessageSink sink;
  EXPECT_EQ(ReadEssaySection(folder.path("moved.thq"), sink).outcome, ReadOutcome::NoSection);
  ASSERT_EQ(sink.messages.size(), 1);
  EXPECT_TRUE(sink.messages[0].startsWith("Cannot open the quiz file " + folder.path("moved.thq") + ": "));
}

}  // namespace
