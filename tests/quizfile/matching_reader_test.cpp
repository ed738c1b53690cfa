#include <gtest/gtest.h>

#include "doubles/quiz_reading.h"
#include "doubles/temp_quiz.h"
#include "quizfile/matching.h"

using namespace quizfile;
using testing_doubles::ReadQuizLines;
using testing_doubles::TempQuizFolder;

namespace {

struct ReaderCase {
  const char* name;
  QStringList lines;
  int termCount;
  QStringList terms;        // slots from 1; the rest must be empty
  QStringList definitions;  // likewise
  QString infoUrl;
  ReadOutcome outcome = ReadOutcome::Read;
  QStringList messages = {};
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

QStringList Padded(QStringList texts) {
  while (texts.size() < kMaxMatchingItems) texts.append(QString());
  return texts;
}

QStringList AsList(const std::array<QString, kMaxMatchingItems>& texts) { return {texts.begin(), texts.end()}; }

QStringList NumberedTerms(int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i) lines << QString::number((i - 1) % 9 + 1) + ". T" + QString::number(i);
  return lines;
}

QStringList Framed(const QStringList& body) { return QStringList{"|matching|"} + body + QStringList{"|end|"}; }

class MatchingReaderTable : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(MatchingReaderTable, ReadsTheSection) {
  const ReaderCase& c = GetParam();
  const auto [result, messages] = ReadQuizLines(ReadMatchingSection, c.lines);
  EXPECT_EQ(result.outcome, c.outcome);
  EXPECT_EQ(result.section.termCount, c.termCount);
  EXPECT_EQ(AsList(result.section.terms), Padded(c.terms));
  EXPECT_EQ(AsList(result.section.definitions), Padded(c.definitions));
  EXPECT_EQ(result.section.infoUrl, c.infoUrl);
  EXPECT_EQ(messages, c.messages);
}

const QStringList kBlankTemplateOfFive = {"|matching|", "1. ", "2. ", "3. ", "4. ", "5. ", "",     "a. ",
                                          "b. ",        "c. ", "d. ", "e. ", "",    "url. ", "|end|"};

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchingReaderTable,
    ::testing::Values(
        ReaderCase{"BlankTemplate", kBlankTemplateOfFive, 5, {}, {}, ""},
        ReaderCase{"TextKeepsTheBlankAfterThePoint",
                   {"|matching|", "1. Paris", "a.Capital of France", "url. pages/paris.htm", "|end|"},
                   1, {" Paris"}, {"Capital of France"}, "pages/paris.htm"},
        ReaderCase{"GapsCountLinesNotNumbers",
                   {"|matching|", "1. One", "2. Two", "4. Four", "|end|"}, 3, {" One", " Two", "", " Four"}, {}, ""},
        ReaderCase{"RepeatedNumberCountsAndTheLaterTextWins",
                   {"|matching|", "3. First", "3. Second", "|end|"}, 2, {"", "", " Second"}, {}, ""},
        ReaderCase{"UrlInCapitalsIsIgnored", {"|matching|", "1. A", "URL. pages/rome.htm", "|end|"}, 1, {" A"}, {}, ""},
        ReaderCase{"UrlWithoutBlankAndLaterLineWins",
                   {"|matching|", "url. first.htm", "url.pages/rome.htm", "1. A", "|end|"}, 1, {" A"}, {},
                   "pages/rome.htm"},
        ReaderCase{"AnyLineBeginningUrIsTheTarget", {"|matching|", "1. A", "urgent note", "|end|"}, 1, {" A"}, {},
                   "nt note"},
        ReaderCase{"EndLineIsUsedBeforeTheSectionEnds",
                   {"|matching|", "5. Rome |end|", "6. After", "|end|"}, 1, {"", "", "", "", " Rome |end|"}, {}, ""},
        ReaderCase{"OtherLinesAndLettersBeyondIAreIgnored",
                   {"|matching|", "1. A", "Paris", "j. extra", "10. ten", "\tb. tabbed", "b. Bee", "|end|"}, 1, {" A"},
                   {"", " Bee"}, ""},
        ReaderCase{"NineTermsAreAccepted", Framed(NumberedTerms(9)), 9,
                   {" T1", " T2", " T3", " T4", " T5", " T6", " T7", " T8", " T9"}, {}, ""},
        ReaderCase{"TenTermsAreTooMany", Framed(NumberedTerms(10) << "url. keep.htm"),
                   0, {}, {}, "keep.htm", ReadOutcome::TooManyTerms, {"Error in file. Read in too many terms."}},
        ReaderCase{"LastLineOfTheFileIsNeverUsed", {"|matching|", "1. A", "a. Def", "2. Last"}, 1, {" A"}, {" Def"},
                   ""},
        ReaderCase{"NoTermsIsReported", {"|matching|", "a. Lonely", "|end|"}, 0, {}, {" Lonely"}, "",
                   ReadOutcome::Read, {kNoTermsMessage}},
        ReaderCase{"NoSectionIsSilent", {"|essay|", "1. Why?", "|end|"}, 0, {}, {}, ""},
        ReaderCase{"MarkerOnTheLastLineOpensNoSection", {"1. Stray", "|matching|"}, 0, {}, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatchingReader, AQuizThatCannotBeOpenedIsReportedAndGivesNoTerms) {
  TempQuizFolder folder;
  CollectingMessageSink sink;
  const SectionRead<MatchingSection> result = ReadMatchingSection(folder.path("gone.thq"), sink);
  EXPECT_EQ(result.outcome, ReadOutcome::Read);
  EXPECT_EQ(result.section.termCount, 0);
  ASSERT_EQ(sink.messages.size(), 1);
  EXPECT_TRUE(sink.messages[0].startsWith("Cannot open the quiz file " + folder.path("gone.thq") + ": "));
}

}  // namespace
