// The results file's reading and the quiz's title line.

#include <gtest/gtest.h>

#include "quizfile/quiz_results.h"

using namespace quizfile;

namespace {

// Builds the one valid record that the round trip and the damaged files both start from, so a
// change here can upset the strings they search for. The initialisers are positional and have to
// follow the member order of QuizResults. The offset of 3600 seconds is what appears as +01:00 in
// the written text.
QuizResults OneAnswer() {
  const QDateTime when(QDate(2024, 5, 6), QTime(9, 30), Qt::OffsetFromUTC, 3600);
  return {"quizplay",
          "1.4",
          "moon.thq",
          "",
          QString(64, u'c'),
          "Ana",
          when,
          when.addSecs(60),
          {},
          {{SectionKind::TrueFalse, 2, "Grey?", "true", "true", true, "Dust covers it."}}};
}

TEST(ResultsJson, ReadsBackWhatItWroteWithTheOffsetWrittenOut) {
  const QByteArray bytes = ResultsJson(OneAnswer());
  EXPECT_TRUE(bytes.contains("\"started\": \"2024-05-06T09:30:00+01:00\"")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\"title\": null"));
  CollectingMessageSink sink;
  const std::optional<QuizResults> read = ReadResultsJson(bytes, "a.json", sink);
  ASSERT_TRUE(read);
  EXPECT_TRUE(sink.messages.isEmpty());
  EXPECT_EQ(read->student, "Ana");
  // Stops the test on a wrong size, so answers[0] is not read from an empty list.
  ASSERT_EQ(read->answers.size(), 1u);
  EXPECT_EQ(read->answers[0].kind, SectionKind::TrueFalse);
  EXPECT_EQ(read->answers[0].correct, true);
  EXPECT_EQ(read->answers[0].explanation, "Dust covers it.");
  // QDateTime compares moments, not offsets: 08:30 in UTC would be equal too. The offset itself is
  // pinned by the text search above.
  EXPECT_EQ(read->started, OneAnswer().started);
}

struct Refused {
  // Becomes the suffix of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  QByteArray bytes;
  const char* reason;
};

class RefusedResults : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedResults, AreReportedByNameWithTheirReason) {
  CollectingMessageSink sink;
  EXPECT_FALSE(ReadResultsJson(GetParam().bytes, "x.bqresults.json", sink));
  EXPECT_EQ(sink.messages, QStringList{QStringLiteral("x.bqresults.json was skipped: %1.").arg(GetParam().reason)});
}

// Damages a valid file by replacing text. replace() changes each match and does nothing where
// there is none; the file then stays readable and its case fails at EXPECT_FALSE. In the run of 64
// c's, turning cccc into cc makes 16 replacements and leaves 32.
QByteArray Changed(const QByteArray& from, const QByteArray& to) { return ResultsJson(OneAnswer()).replace(from, to); }

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedResults,
    ::testing::Values(Refused{"NotJson", "{\"format\":", "it is not a Brightquill results file"},
                      Refused{"OtherFormat", Changed("brightquill-results", "other"),
                              "it is not a Brightquill results file"},
                      Refused{"NewerVersion", Changed("\"version\": 1", "\"version\": 2"),
                              "it was written in a results format this program does not know"},
                      Refused{"NoQuizHash", Changed("cccc", "cc"), "its quiz or its answers are missing"},
                      Refused{"UnknownKind", Changed("trueFalse\"", "poll\""), "one of its answers is damaged"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST(QuizTitleLine, TheFirstLineUnlessItIsBlankOrASection) {
  EXPECT_EQ(QuizTitleLine("  The Moon \r\n|essay|\r\n"), "The Moon");
  EXPECT_EQ(QuizTitleLine("|essay|\r\n1. Why?\r\n"), "");
  EXPECT_EQ(QuizTitleLine("\r\nThe Moon\r\n"), "");
  EXPECT_EQ(QuizTitleLine(""), "");
}

}  // namespace
