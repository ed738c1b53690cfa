/*
 * Feeds quiz lines to ReadChoiceSection and checks the questions, the messages and the outcome
 * that come back. Two parameterized suites cover the line that names the right answers and the
 * faults inside one question, and single tests cover the limits of the section: where it starts
 * and ends, how many questions it takes and what a broken file does. A fault inside a question is
 * reported and reading goes on, whereas a line without a point fails the whole section. The last
 * test reads back what ChoiceSkeletonOf and ChoiceLayout write, which ties the layout to the
 * reader.
 */
#include <gtest/gtest.h>

#include "doubles/quiz_reading.h"
#include "quizfile/choice.h"

using namespace quizfile;
using testing_doubles::QuizReading;
using testing_doubles::ReadQuizLines;

namespace {

using Read = QuizReading<SectionRead<ChoiceSection>>;

Read ReadLines(const QStringList& lines) { return ReadQuizLines(ReadChoiceSection, lines); }

// The answer lines "a. Answer 1" to the letter `count` names.
QStringList Answers(int count) {
  // The letter and the number run together, so three answers end with "c. Answer 3". Letters come
  // from adding to 'a', which limits `count` to 26.
  QStringList lines;
  for (int i = 0; i < count; ++i) lines.append(QStringLiteral("%1. Answer %2").arg(QChar(u'a' + i)).arg(i + 1));
  return lines;
}

// One spelling of the key line for a question with `answers` answers, and the key expected from
// it. `name` becomes part of the test's name, so it may hold letters, digits and underscores but
// no blanks.
struct KeyCase {
  const char* name;
  int answers;
  const char* keyLine;
  const char* key;  // as the question keeps it
};

class ChoiceKeyLine : public ::testing::TestWithParam<KeyCase> {};

// The key is normalized while it is read: blanks and commas go, capitals become small letters, the
// letters are sorted and a repeated one is kept once. " d , A " therefore ends as "ad", and "eb"
// as "be".
TEST_P(ChoiceKeyLine, GivesTheRightLettersInOrderOnce) {
  const KeyCase& c = GetParam();
  const Read read =
      ReadLines(QStringList{"|choice|", "1. Which?"} + Answers(c.answers) + QStringList{c.keyLine, "|end|"});
  ASSERT_EQ(read.result.outcome, ReadOutcome::Read);
  EXPECT_TRUE(read.messages.isEmpty()) << read.messages.join(u'\n').toStdString();
  ASSERT_EQ(read.result.section.questionCount, 1);
  const ChoiceQuestion& question = read.result.section.slot(1);
  EXPECT_EQ(question.answers.size(), c.answers);
  // The last answer is compared as well as the count, since a reader that shifted the answers by
  // one could still get the count right.
  EXPECT_EQ(question.answers.last(), QStringLiteral("Answer %1").arg(c.answers));
  EXPECT_EQ(question.key, QString::fromUtf8(c.key));
  // manyRight() goes by the normalized key. "a a" names two letters but keeps one, so that
  // question has a single right answer.
  EXPECT_EQ(question.manyRight(), question.key.size() > 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, ChoiceKeyLine,
                         ::testing::Values(KeyCase{"TwoAnswersOneRight", 2, "b", "b"}, KeyCase{"Capital", 4, "C", "c"},
                                           KeyCase{"Blanks", 4, "a c", "ac"}, KeyCase{"Commas", 4, "a,c,d", "acd"},
                                           KeyCase{"CommasAndBlanks", 4, " d , A ", "ad"},
                                           KeyCase{"Nothing", 5, "eb", "be"}, KeyCase{"Repeated", 3, "a a", "a"},
                                           KeyCase{"TenAnswersLast", 10, "j", "j"},
                                           KeyCase{"TenAnswersAll", 10, "ABCDEFGHIJ", "abcdefghij"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One damaged question: its lines after the question line, and the exact messages the reader gives
// for them.
struct FaultCase {
  const char* name;
  QStringList block;  // after "1. Which?"
  QStringList messages;
};

class ChoiceFault : public ::testing::TestWithParam<FaultCase> {};

// A well-formed second question follows the damaged block. Its key "a" shows that the reader found
// its place again, and the count of 2 shows that the damaged question still takes up a number.
TEST_P(ChoiceFault, IsReportedAndTheQuestionKept) {
  const FaultCase& c = GetParam();
  const Read read =
      ReadLines(QStringList{"|choice|", "1. Which?"} + c.block + QStringList{"2. Next", "a. x", "b. y", "a", "|end|"});
  EXPECT_EQ(read.messages, c.messages);
  EXPECT_EQ(read.result.outcome, ReadOutcome::Read);
  EXPECT_EQ(read.result.section.questionCount, 2);
  EXPECT_EQ(read.result.section.slot(2).key, "a");
}

// A missing answer letter is noticed when the next one arrives: "d." stands where "c." was due. A
// key line of separators alone, such as " , ", gives the same message as a key line that is left
// out, where "url." already stands in its place.
INSTANTIATE_TEST_SUITE_P(
    Faults, ChoiceFault,
    ::testing::Values(
        FaultCase{"MissingLetter", {"a. x", "b. y", "d. z", "a"}, {"No answer c. for choice question 1 in the file."}},
        FaultCase{"OneAnswer", {"a. x", "a"}, {"Choice question 1 has fewer than two answers."}},
        FaultCase{"KeyWithoutAnswer",
                  {"a. x", "b. y", "a c"},
                  {"The right answers of choice question 1 name \"c\", which is no answer."}},
        FaultCase{"EmptyKey",
                  {"a. x", "b. y", " , "},
                  {"Mistake in question file. No right answer indicated for choice question 1"}},
        FaultCase{"KeyLeftOut",
                  {"a. x", "b. y", "url. pages/a.htm"},
                  {"Mistake in question file. No right answer indicated for choice question 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The reader passes over an earlier section of another kind, skips blank lines before and inside a
// question, and takes nothing from behind "|end|". Question 3 there is well formed, so reading on
// would show up as a count of 3.
TEST(ChoiceReader, KeepsAttachmentsBlankLinesAndStopsAtTheEnd) {
  const Read read = ReadLines({"|multiple choice|",
                               "1. Not this",
                               "|end|",
                               "|choice|",
                               "",
                               "1. First",
                               "a. One",
                               "",
                               "b. Two",
                               "b",
                               "url. pages/a.htm",
                               "mm. sounds/a.wav",
                               "2. Second",
                               "a. x",
                               "b. y",
                               "c. z",
                               "ac",
                               "|end|",
                               "3. After",
                               "a. x",
                               "b. y",
                               "a"});
  ASSERT_EQ(read.result.outcome, ReadOutcome::Read);
  EXPECT_TRUE(read.messages.isEmpty());
  EXPECT_EQ(read.result.section.questionCount, 2);
  const ChoiceQuestion& first = read.result.section.slot(1);
  // The order of the fields is text, answers, key, page, media file; the key comes after the
  // answers here, unlike in the rows that ChoiceLayout takes.
  EXPECT_EQ(first, (ChoiceQuestion{"First", {"One", "Two"}, "b", "pages/a.htm", "sounds/a.wav"}));
  EXPECT_EQ(read.result.section.slot(2).key, "ac");
  // Question 2 has no attachment lines, so it must not inherit those of question 1.
  EXPECT_TRUE(read.result.section.slot(2).infoUrl.isEmpty());
}

TEST(ChoiceReader, MoreThanThirtyQuestionsAreReportedOnceAndLeftOut) {
  QStringList lines{"|choice|"};
  // Questions 31 and 32 are both over the limit, yet a single message is expected.
  for (int n = 1; n <= 32; ++n) lines += QStringList{QStringLiteral("%1. Q").arg(n), "a. x", "b. y", "a"};
  lines.append("|end|");
  const Read read = ReadLines(lines);
  EXPECT_EQ(read.messages,
            QStringList{"There are more than 30 choice questions in the file; only the first 30 are used."});
  EXPECT_EQ(read.result.section.questionCount, 30);
}

// The lines stop after the first answer of question 2. The complete question before it is kept and
// the outcome is not checked here.
TEST(ChoiceReader, AFileEndingInsideABlockLeavesTheQuestionOut) {
  const Read read = ReadLines({"|choice|", "1. First", "a. x", "b. y", "a", "2. Cut", "a. x"});
  EXPECT_EQ(read.messages, QStringList{"The question file ends inside question 2; the question is left out."});
  EXPECT_EQ(read.result.section.questionCount, 1);
}

TEST(ChoiceReader, ALineWithoutAPointFails) {
  const Read read = ReadLines({"|choice|", "1. First", "a. x", "b. y", "a", "stray", "|end|"});
  EXPECT_EQ(read.messages, QStringList{"no . where one expected. Question file must be redone."});
  EXPECT_EQ(read.result.outcome, ReadOutcome::Failed);
  // A failed read hands out no questions, not even question 1, which was complete before the stray
  // line.
  EXPECT_EQ(read.result.section.questionCount, 0);
}

TEST(ChoiceLayout, TheSkeletonReadsBackWithItsAnswerCount) {
  // Two and ten are the smallest and the largest number of answers, and four lies between them.
  for (const int answers : {2, 4, 10}) {
    const QString skeleton = ChoiceSkeletonOf(2, answers);
    EXPECT_TRUE(skeleton.startsWith("|choice|\r\n1. \r\n     a. \r\n")) << skeleton.toStdString();
    const Read read = testing_doubles::ReadQuizText(ReadChoiceSection, skeleton);
    EXPECT_EQ(read.result.section.questionCount, 2);
    // Looking at the second question shows that the answer count holds beyond the first one.
    EXPECT_EQ(read.result.section.slot(2).answers.size(), answers);
  }
  // A row is the text, the key and then the answers: "ac" marks "x" and "z" as right.
  const QString laidOut = ChoiceLayout({{"Which?", "ac", "x", "y", "z"}});
  const Read read = testing_doubles::ReadQuizText(ReadChoiceSection, laidOut);
  EXPECT_TRUE(read.messages.isEmpty());
  EXPECT_EQ(read.result.section.slot(1), (ChoiceQuestion{"Which?", {"x", "y", "z"}, "ac", "", ""}));
}

}  // namespace
