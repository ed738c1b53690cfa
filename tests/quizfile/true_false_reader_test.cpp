/*
 * Runs the true or false section reader over small quizzes and checks the slots it fills, the
 * number of questions, the outcome and the messages. A question takes two lines, the numbered
 * statement and then its answer, and may be followed by attachment lines for the same slot. The
 * order matters: whatever stands below a statement is taken as its answer. A bad answer is
 * reported and reading goes on, whereas a line without a point where one is needed fails the whole
 * section and drops what was read.
 */
#include <gtest/gtest.h>

#include "doubles/quiz_reading.h"
#include "doubles/temp_quiz.h"
#include "quizfile/true_false.h"

using namespace quizfile;
using testing_doubles::QuizReading;
using testing_doubles::ReadQuizLines;
using testing_doubles::ReadQuizText;
using testing_doubles::TempQuizFolder;

namespace {

const QString kNoAnswer = "Mistake in question file. No right answer indicated for this question.";
const QString kNoPoint = "no . where one expected";

using Read = QuizReading<SectionRead<TrueFalseSection>>;

// Binds the reader under test, so that the cases below pass just their lines; the result carries
// the section read and the messages sent.
Read ReadLines(const QStringList& lines) { return ReadQuizLines(ReadTrueFalseSection, lines); }

struct AnswerCase {
  const char* name;
  const char* line;
  // An empty string stands for a line that gives no answer.
  const char* answer;
};

class TrueFalseAnswerRule : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(TrueFalseAnswerRule, TakesTheFirstFiveCharactersLowerCased) {
  const AnswerCase& c = GetParam();
  // The rule is checked alone first, then through a whole section, where the same line also has to
  // keep its question counted.
  EXPECT_EQ(TrueFalseAnswer(QString::fromUtf8(c.line)), QString::fromUtf8(c.answer));

  const Read read = ReadLines({"|true false|", "1. The Sun is a star.", c.line, "|end|"});
  EXPECT_EQ(read.result.section.questionCount, 1);
  EXPECT_EQ(read.result.section.slot(1).answer, QString::fromUtf8(c.answer));
  // *c.answer is the first character, which is zero for the empty string, so exactly the rows
  // without an answer expect the message.
  EXPECT_EQ(read.messages, *c.answer ? QStringList() : QStringList{kNoAnswer});
}

// Cutting at five characters explains the uneven rows: "False." becomes "false" and counts, but
// "True." keeps its point and does not. "falsehood" is cut to "false" as well. A single t or f is
// enough, while "tru" is neither the letter nor the word.
INSTANTIATE_TEST_SUITE_P(Lines, TrueFalseAnswerRule,
                         ::testing::Values(AnswerCase{"Capitals", "TRUE", "true"}, AnswerCase{"True", "True", "true"},
                                           AnswerCase{"SmallT", "t", "true"}, AnswerCase{"CapitalT", "T", "true"},
                                           AnswerCase{"False", "False", "false"}, AnswerCase{"CapitalF", "F", "false"},
                                           AnswerCase{"SmallF", "f", "false"},
                                           AnswerCase{"FalseAndPoint", "False.", "false"},
                                           AnswerCase{"Falsehood", "falsehood", "false"},
                                           AnswerCase{"TrueAndPoint", "True.", ""}, AnswerCase{"Yes", "Yes", ""},
                                           AnswerCase{"Tru", "tru", ""}, AnswerCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrueFalseReader, ReadsStatementsWithTheirTargetsAndAttachments) {
  // The first statement has filled attachment lines and the second has empty ones, which must
  // leave its targets empty without a message. The blank line between the questions is skipped
  // because no answer is due there.
  const Read read = ReadLines({"Some text before", "|true false|", "1. The Sun is a star.", "  true  ",
                               "url. pages/sun.html", "mm. pictures/sun.bmp", "", "2. The Moon shines. By itself.", "f",
                               "url. ", "mm. ", "|end|", "3. After the end.", "t"});
  ASSERT_EQ(read.result.outcome, ReadOutcome::Read);
  EXPECT_TRUE(read.messages.isEmpty());
  EXPECT_EQ(read.result.section.questionCount, 2);
  EXPECT_EQ(read.result.section.slot(1).text, "The Sun is a star.");
  EXPECT_EQ(read.result.section.slot(1).answer, "true");
  EXPECT_EQ(read.result.section.slot(1).infoUrl, "pages/sun.html");
  EXPECT_EQ(read.result.section.slot(1).mediaFile, "pictures/sun.bmp");
  // The text is cut at the first point only, so the later one stays in the statement.
  EXPECT_EQ(read.result.section.slot(2).text, "The Moon shines. By itself.");
  EXPECT_EQ(read.result.section.slot(2).answer, "false");
  EXPECT_TRUE(read.result.section.slot(2).infoUrl.isEmpty());
  // Question 3 stands after "|end|" and must not reach its slot.
  EXPECT_TRUE(read.result.section.slot(3).text.isEmpty());
}

TEST(TrueFalseReader, BlankLineBeforeTheAnswerIsTakenAsTheAnswerAndTheRealOneFails) {
  // The empty line is used up as the answer to question 1, which gives the first message. "true"
  // then stands where a new question or attachment is due, has no point, and ends the read with
  // the second.
  const Read read = ReadLines({"|true false|", "1. The Sun is a star.", "", "true", "|end|"});
  EXPECT_EQ(read.messages, (QStringList{kNoAnswer, kNoPoint}));
  EXPECT_EQ(read.result.outcome, ReadOutcome::Failed);
  EXPECT_EQ(read.result.section.questionCount, 0);
  // Nothing read before the break is kept.
  EXPECT_TRUE(read.result.section.slot(1).text.isEmpty());
}

TEST(TrueFalseReader, CountsQuestionLinesNotTheHighestNumber) {
  // Four question lines with 5 as the highest number give a count of 4, and slot 2 stays empty. A
  // caller therefore cannot take the count as the last used slot. "4." has no text but still
  // counts and keeps its answer.
  const Read read =
      ReadLines({"|true false|", "1. One", "t", "3. Is 2.5 more than 2.05?", "t", "5. Five", "f", "4.", "f", "|end|"});
  EXPECT_EQ(read.result.section.questionCount, 4);
  EXPECT_TRUE(read.result.section.slot(2).text.isEmpty());
  EXPECT_EQ(read.result.section.slot(3).text, "Is 2.5 more than 2.05?");
  EXPECT_EQ(read.result.section.slot(5).text, "Five");
  EXPECT_TRUE(read.result.section.slot(4).text.isEmpty());
  EXPECT_EQ(read.result.section.slot(4).answer, "false");
}

TEST(TrueFalseReader, LaterNumberOverwritesTextAndAnswerButKeepsTargetsUnlessGivenAgain) {
  // The second question 1 replaces the text, but its answer line is not valid and so reports a
  // message and leaves the old answer. The count goes up for the repeated number too, giving 2 for
  // a single filled slot.
  const Read read = ReadLines({"|true false|", "1. First", "t", "url. first.html", "mm. first.wav", "1. Again",
                               "nonsense", "mm. again.mid", "|end|"});
  EXPECT_EQ(read.messages, QStringList{kNoAnswer});
  EXPECT_EQ(read.result.section.questionCount, 2);
  EXPECT_EQ(read.result.section.slot(1).text, "Again");
  EXPECT_EQ(read.result.section.slot(1).answer, "true");  // left as the first answer gave it
  EXPECT_EQ(read.result.section.slot(1).infoUrl, "first.html");
  EXPECT_EQ(read.result.section.slot(1).mediaFile, "again.mid");
}

TEST(TrueFalseReader, KeywordsNeedExactLetterCase) {
  // "URL." and "Mm." are passed over silently because they do have a point. The address in slot 1
  // comes from "url.sun.html", which needs no blank after the point. The bare "url." later clears
  // the target that question 2 had already been given.
  const Read read = ReadLines({"|true false|", "1. One", "t", "URL. sun.html", "Mm. sun.wav", "url.sun.html", "2. Two",
                               "f", "url. two.html", "url.", "Note. ignored", "|end|"});
  EXPECT_TRUE(read.messages.isEmpty());
  EXPECT_EQ(read.result.section.slot(1).infoUrl, "sun.html");
  EXPECT_TRUE(read.result.section.slot(1).mediaFile.isEmpty());
  EXPECT_TRUE(read.result.section.slot(2).infoUrl.isEmpty());
}

TEST(TrueFalseReader, EndOnAnAnswerLineEndsTheSectionAfterItsQuestion) {
  // The answer's first five characters are "true" and a blank, which still give true. The question
  // is finished before the marker on the same line takes effect, so question 2 is not read.
  const Read read = ReadLines({"|true false|", "1. One", "true |end|", "2. Two", "f", "|end|"});
  EXPECT_EQ(read.result.outcome, ReadOutcome::Read);
  EXPECT_EQ(read.result.section.questionCount, 1);
  EXPECT_EQ(read.result.section.slot(1).answer, "true");
}

TEST(TrueFalseReader, LastLineIsReadOnlyAsAnAnswerLine) {
  // No "|end|" and no final line end: the answer on the last line is read.
  const Read answerLast = ReadQuizText(ReadTrueFalseSection, "|true false|\r\n1. One\r\nt\r\n2. Two\r\nf");
  EXPECT_EQ(answerLast.result.section.questionCount, 2);
  EXPECT_EQ(answerLast.result.section.slot(2).answer, "false");
  EXPECT_TRUE(answerLast.messages.isEmpty());
  // A question on the last line is not.
  const Read questionLast = ReadQuizText(ReadTrueFalseSection, "|true false|\r\n1. One\r\nt\r\n2. Two");
  EXPECT_EQ(questionLast.result.section.questionCount, 1);
  EXPECT_TRUE(questionLast.result.section.slot(2).text.isEmpty());
  EXPECT_TRUE(questionLast.messages.isEmpty());
}

TEST(TrueFalseReader, FindsNoSectionWithoutMarkerOrWithTheMarkerOnTheLastLine) {
  // The first text fails on letter case, since the marker has to match exactly; the second has the
  // marker but no line after it. Both count as having no section, which is not an error and sends
  // no message.
  for (const QString& text : {QString("|True False|\r\n1. One\r\nt\r\n|end|\r\n"), QString("intro\r\n|true false|")}) {
    const Read read = ReadQuizText(ReadTrueFalseSection, text);
    EXPECT_EQ(read.result.outcome, ReadOutcome::NoSection);
    EXPECT_EQ(read.result.section.questionCount, 0);
    EXPECT_TRUE(read.messages.isEmpty());
  }
}

TEST(TrueFalseReader, MarkerFollowedByEndGivesNoQuestions) {
  const Read read = ReadLines({"|true false|", "|end|"});
  EXPECT_EQ(read.result.outcome, ReadOutcome::Read);
  EXPECT_EQ(read.result.section.questionCount, 0);
  EXPECT_TRUE(read.messages.isEmpty());
}

TEST(TrueFalseReader, NextSectionsMarkerWithoutEndFailsTheRead) {
  // "|essay|" is read as one more line of this section. It has no point, so the read fails there
  // instead of stopping quietly at the next section.
  const Read read = ReadLines({"|true false|", "1. One", "t", "|essay|", "1. Write.", "|end|"});
  EXPECT_EQ(read.messages, QStringList{kNoPoint});
  EXPECT_EQ(read.result.outcome, ReadOutcome::Failed);
}

// Numbers that name no slot are passed over with their answer line, their
// "url." and "mm." lines land nowhere, and the count never passes 30.
TEST(TrueFalseReader, NeverWritesOutsideTheThirtySlots) {
  QStringList lines{"|true false|",
                    "url. before.html",
                    "0. Zero",
                    "t",
                    "mm. zero.wav",
                    "31. Too far",
                    "t",
                    "url. far.html",
                    "-2. Negative",
                    "f",
                    "1. One",
                    "t"};
  // With question 1 this makes 36 valid question lines, more than the 30 that may be counted. They
  // all go to slot 2, so slot 30 stays empty although the count reaches 30.
  for (int repeat = 0; repeat < 35; ++repeat)
    lines << "2. Two"
          << "f";
  lines << "|end|";
  const Read read = ReadLines(lines);
  EXPECT_TRUE(read.messages.isEmpty());
  EXPECT_EQ(read.result.section.questionCount, TrueFalseSection::kMaxQuestions);
  // The attachment lines given before the first question, after 0 and after 31 must not drift into
  // the first slot.
  EXPECT_TRUE(read.result.section.slot(1).infoUrl.isEmpty());
  EXPECT_TRUE(read.result.section.slot(1).mediaFile.isEmpty());
  EXPECT_TRUE(read.result.section.slot(30).text.isEmpty());
}

TEST(TrueFalseReader, ReportsAQuizThatCanNoLongerBeOpened) {
  TempQuizFolder folder;
  CollectingMessageSink sink;
  // The folder is new and the file was never made in it, so opening fails.
  const SectionRead<TrueFalseSection> read = ReadTrueFalseSection(folder.path("moved.thq"), sink);
  EXPECT_EQ(read.outcome, ReadOutcome::Failed);
  ASSERT_EQ(sink.messages.size(), 1);
  // Only the start is compared, because the reason after the colon depends on the system.
  EXPECT_TRUE(sink.messages[0].startsWith("Cannot open the quiz file " + folder.path("moved.thq") + ": "));
}

}  // namespace
