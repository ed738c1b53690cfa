/*
 * Checks how ReadFillInBlankSection pairs each numbered question line with the line after it,
 * which is taken as the answer whatever it holds. From this pairing follow most of the cases: a
 * blank line can become an answer, and the real answer behind it is then read as a question line
 * and fails. A failed read gives back no questions, while an answer without its opening bracket is
 * merely reported and kept. The tests also fix which lines are skipped, how numbers outside the
 * table are counted and how the section ends.
 */
#include <gtest/gtest.h>

#include "doubles/quiz_reading.h"
#include "doubles/temp_quiz.h"
#include "quizfile/fill_in_blank.h"

using namespace quizfile;
using testing_doubles::QuizReading;
using testing_doubles::ReadQuizLines;
using testing_doubles::ReadQuizText;
using testing_doubles::TempQuizFolder;

namespace {

const QString kNoAnswer = QStringLiteral("No answer for a question in the file.");
// Ends without a full stop, unlike the choice reader's message of the same wording, so the two
// texts cannot be shared.
const QString kNoPoint = QStringLiteral("no . where one expected. Question file must be redone");

using Outcome = QuizReading<SectionRead<FillInBlankSection>>;

Outcome ReadQuiz(const QStringList& lines) { return ReadQuizLines(ReadFillInBlankSection, lines); }

// An answer line as written, the answer stored from it, and whether the reader complains about it.
struct AnswerCase {
  const char* name;
  const char* line;
  const char* answer;
  bool reportsNoAnswer;
};

class FillInBlankAnswerRule : public ::testing::TestWithParam<AnswerCase> {};

// The report and the stored answer are independent: the line "Paris" is reported for its missing
// bracket and still stored as "Paris".
TEST_P(FillInBlankAnswerRule, StoresTheAnswerAndReportsALineWithoutOpeningBracket) {
  const AnswerCase& c = GetParam();
  const Outcome out = ReadQuiz({"|fill in the blank|", "1. The capital of France is [         ].", c.line, "|end|"});
  ASSERT_EQ(out.result.outcome, ReadOutcome::Read);
  EXPECT_EQ(out.result.section.questionCount, 1);
  EXPECT_EQ(out.result.section.slot(1).text, "The capital of France is [         ].");
  EXPECT_EQ(out.result.section.slot(1).answer, QString::fromUtf8(c.answer));
  EXPECT_EQ(out.messages, c.reportsNoAnswer ? QStringList{kNoAnswer} : QStringList{});
}

// The first "[" and the first "]" each turn into a blank and the result is trimmed. "[Paris]
// (capital)" thus keeps two blanks in the middle, and "[a]]b[" becomes "a ]b[" because later
// brackets stay. Blanks before the bracket are allowed, but other text there, as in "x [y]", is
// reported.
INSTANTIATE_TEST_SUITE_P(Lines, FillInBlankAnswerRule,
                         ::testing::Values(AnswerCase{"InBrackets", "[Paris]", "Paris", false},
                                           AnswerCase{"TrimmedInside", "  [ New York ]  ", "New York", false},
                                           AnswerCase{"TextAfterTheBracket", "[Paris] (capital)", "Paris  (capital)",
                                                      false},
                                           AnswerCase{"NoBracket", "Paris", "Paris", true},
                                           AnswerCase{"TextBeforeTheBracket", "x [y]", "x  y", true},
                                           AnswerCase{"OnlyBlanks", "[         ]", "", false},
                                           AnswerCase{"BracketsInside", "[a]]b[", "a ]b[", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FillInBlankReader, TakesABlankLineAfterAQuestionAsItsAnswer) {
  const Outcome out = ReadQuiz({"|fill in the blank|", "1. The capital of France is [  ].", "", "[Paris]", "|end|"});
  EXPECT_EQ(out.result.outcome, ReadOutcome::Failed);
  // The first message is for the blank line taken as the answer, the second for "[Paris]", which
  // is then read as a question line and has no point.
  EXPECT_EQ(out.messages, (QStringList{kNoAnswer, kNoPoint}));
  EXPECT_EQ(out.result.section.questionCount, 0);
  EXPECT_TRUE(out.result.section.slot(1).text.isEmpty()) << "a failed read shows nothing of what it read";
}

TEST(FillInBlankReader, FailsOnMoreThanThirtyQuestionLines) {
  QStringList lines{"|fill in the blank|"};
  // The numbers wrap round, so the thirty-first line is number 1 again. The limit therefore
  // applies to the question lines read and not to the numbers they carry.
  for (int i = 0; i < 31; ++i) lines << QStringLiteral("%1. Sentence [ ].").arg(i % 30 + 1) << "[word]";
  lines << "|end|";
  const Outcome out = ReadQuiz(lines);
  EXPECT_EQ(out.result.outcome, ReadOutcome::Failed);
  EXPECT_EQ(out.messages, QStringList{"Error in question file."});
  EXPECT_EQ(out.result.section.questionCount, 0);

  // Removes the thirty-first question and its answer, which stand just before "|end|".
  lines.remove(lines.size() - 3, 2);  // thirty lines are fine
  EXPECT_EQ(ReadQuiz(lines).result.section.questionCount, 30);
}

TEST(FillInBlankReader, IgnoresUrlAndOtherUnnumberedLinesAndKeepsGapsInNumbering) {
  const Outcome out = ReadQuiz({"|fill in the blank|", "1. One [ ].", "[a]", "url.www.example.org", "mm.x.wav", "",
                                "3. Three [ ].", "[c]", "5. Five [ ].", "[e]", "|end|"});
  ASSERT_EQ(out.result.outcome, ReadOutcome::Read);
  EXPECT_TRUE(out.messages.isEmpty());
  // The count is the number of questions read, 3, and not the highest number, 5. Code that walks
  // the slots up to the count would miss question 5.
  EXPECT_EQ(out.result.section.questionCount, 3);
  EXPECT_EQ(out.result.section.slot(3).answer, "c");
  EXPECT_TRUE(out.result.section.slot(2).text.isEmpty());
  EXPECT_EQ(out.result.section.slot(5).text, "Five [ ].");
}

// A question numbered 0, 31 or -4 still takes its answer line with it. Otherwise "[z]" would be
// read as a question line without a point and the read would fail.
TEST(FillInBlankReader, CountsButDoesNotStoreNumbersOutsideTheTable) {
  const Outcome out = ReadQuiz({"|fill in the blank|", "0. Zero [ ].", "[z]", "31. Far [ ].", "[f]", "-4. Minus [ ].",
                                "[m]", "2. Two [ ].", "[b]", "|end|"});
  ASSERT_EQ(out.result.outcome, ReadOutcome::Read);
  EXPECT_TRUE(out.messages.isEmpty());
  EXPECT_EQ(out.result.section.questionCount, 4);
  EXPECT_EQ(out.result.section.slot(2).answer, "b");
  // Slots 1 and 30 are the edges of the table, where a number moved into range would land.
  EXPECT_TRUE(out.result.section.slot(1).text.isEmpty());
  EXPECT_TRUE(out.result.section.slot(30).text.isEmpty());
}

TEST(FillInBlankReader, ReportsAMissingSectionAndALineWithoutPoint) {
  struct Case {
    QStringList lines;
    QString message;
  };
  // A section marker with nothing after it gives the same message as a file without the section.
  const Case cases[] = {
      {{"|essay|", "1. x", "|end|"}, "error in file"},
      {{"text", "|fill in the blank|"}, "error in file"},
      // Without "|end|" the next section's marker is read as a line of this one.
      {{"|fill in the blank|", "1. One [ ].", "[a]", "|essay|", "1. Essay.", "|end|"}, kNoPoint},
  };
  for (const Case& c : cases) {
    const Outcome out = ReadQuiz(c.lines);
    EXPECT_EQ(out.result.outcome, ReadOutcome::Failed) << c.lines.join('/').toStdString();
    EXPECT_EQ(out.messages, QStringList{c.message}) << c.lines.join('/').toStdString();
  }
}

TEST(FillInBlankReader, EndsAtTheEndOfTheFileWithoutReadingItsLastLine) {
  const Outcome atOnce = ReadQuiz({"|fill in the blank|", "|end|"});
  // An empty section is a successful read with no questions, unlike a missing one.
  EXPECT_EQ(atOnce.result.outcome, ReadOutcome::Read);
  EXPECT_EQ(atOnce.result.section.questionCount, 0);

  // No CR LF after the last line, and no "|end|": the last question line is not read.
  const Outcome unended =
      ReadQuizText(ReadFillInBlankSection, "|fill in the blank|\r\n1. One [ ].\r\n[a]\r\n2. Two [ ].");
  EXPECT_EQ(unended.result.outcome, ReadOutcome::Read);
  EXPECT_EQ(unended.result.section.questionCount, 1);
  EXPECT_TRUE(unended.messages.isEmpty());
}

TEST(FillInBlankReader, ReportsAFileThatCannotBeOpened) {
  TempQuizFolder folder;
  CollectingMessageSink sink;
  const QString path = folder.path("gone.thq");
  EXPECT_EQ(ReadFillInBlankSection(path, sink).outcome, ReadOutcome::Failed);
  ASSERT_EQ(sink.messages.size(), 1);
  EXPECT_TRUE(sink.messages[0].startsWith("Cannot open the quiz file " + path + ": "));
}

}  // namespace
