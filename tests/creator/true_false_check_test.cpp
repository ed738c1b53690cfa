/*
 * Pins down how a quiz's true/false section is inserted and checked. Check and CheckText each
 * write a quiz into a temporary folder, run the definition's check on that file with a collecting
 * sink, and return the count and the messages together, so a test compares both. Faulty sections
 * stand in one table of cases that a single parameterized test runs through Check. The exact
 * message texts, odd spacing included, are part of what is held fixed.
 */
#include <gtest/gtest.h>

#include "creator/editor.h"
#include "creator/insert_command.h"
#include "creator/section_definition.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"

using testing_doubles::CrLfLines;

namespace {

QString Skeleton(int count) { return creator::TrueFalseDefinition().makeTemplate(count); }

// An empty count means the check gave up without a result, which differs from a count of 0.
// Messages can accompany either outcome, so neither field can be derived from the other.
struct CheckRun {
  std::optional<int> count;
  QStringList messages;
};

CheckRun Check(const QStringList& lines) {
  testing_doubles::TempQuizFolder folder;
  quizfile::CollectingMessageSink sink;
  const std::optional<int> count =
      creator::TrueFalseDefinition().check(folder.write("quiz.thq", CrLfLines(lines)), sink);
  return {count, sink.messages};
}

// Takes the text as it stands, without CrLfLines, so that Skeleton's output, which already has its
// line ends, can be checked unaltered.
CheckRun CheckText(const QString& text) {
  testing_doubles::TempQuizFolder folder;
  quizfile::CollectingMessageSink sink;
  const std::optional<int> count = creator::TrueFalseDefinition().check(folder.write("quiz.thq", text), sink);
  return {count, sink.messages};
}

TEST(TrueFalseTemplate, TwoItemsLineByLine) {
  EXPECT_EQ(Skeleton(2),
            CrLfLines({"|true false|", "1. ", "", "url. ", "mm. ", "2. ", "", "url. ", "mm. ", "", "", "|end|"}));
  // The check is a callable member that can be null, so the definition has to be seen to carry
  // one.
  EXPECT_NE(creator::TrueFalseDefinition().check, nullptr);
}

// The search for an existing marker ignores case here, while the check itself does not: see the
// MarkerInCapitals case below. The refusal leaves the text alone and selects the marker it found.
TEST(TrueFalseInsertRefusal, AQuizHoldingTheMarkerInAnyCaseGetsNoSecondSection) {
  testing_doubles::ScriptedDialogs dialogs;
  dialogs.expectMessage("This quiz already contains a true / false section.");
  creator::QuizEditor editor;
  editor.setText("intro\n|True False|\n|end|");
  creator::RunInsertCommand(creator::TrueFalseDefinition(), editor, dialogs);
  EXPECT_EQ(editor.text(), "intro\n|True False|\n|end|");
  EXPECT_EQ(editor.selectedText(), "|True False|");
}

TEST(TrueFalseCheck, UntouchedSkeletonLacksEveryAnswer) {
  const CheckRun run = CheckText("A quiz\r\n" + Skeleton(3));
  EXPECT_EQ(run.count, 3);
  EXPECT_EQ(run.messages, (QStringList{"No right answer indicated for true /false question  1",
                                       "No right answer indicated for true /false question  2",
                                       "No right answer indicated for true /false question  3"}));
}

// Lines before the first question, a short "t", a "FALSE" in capitals and an empty mm. line all
// pass without a message. Nothing after |end| is examined, not even another section's marker.
TEST(TrueFalseCheck, FilledInSectionPassesQuietly) {
  const CheckRun run = Check({"|true false|", "url. before.html", "mm. before.bmp", "1. The Sun is a star.", "t",
                              "url. sun.html", "mm. ", "", "2. Two", "FALSE", "|end|", "Text after.", "|essay|"});
  EXPECT_EQ(run.count, 2);
  EXPECT_TRUE(run.messages.isEmpty());
}

// The name becomes the test's suffix, so it must be unique and hold only letters, digits and
// underscores.
struct CheckCase {
  const char* name;
  QStringList lines;
  std::optional<int> count;
  QStringList messages;
};

class TrueFalseCheckErrors : public ::testing::TestWithParam<CheckCase> {};

TEST_P(TrueFalseCheckErrors, ReportsAndStoresAsTheCaseRequires) {
  const CheckRun run = Check(GetParam().lines);
  EXPECT_EQ(run.count, GetParam().count);
  EXPECT_EQ(run.messages, GetParam().messages);
}

// A stray line is reported under the last question number read, 0 before the first. The count is
// of questions, not their numbers: 31 and -2 give 2, and the message quotes -2. In
// EndOnAnAnswerLine, "maybe |end|" serves both as question 1's answer, which is not a right one,
// and as the section's end, so question 2 is not counted. A bar inside question 4 stops the check
// with the two questions before it counted.
INSTANTIATE_TEST_SUITE_P(
    Sections, TrueFalseCheckErrors,
    ::testing::Values(
        CheckCase{"StrayLineWithAPoint",
                  {"|true false|", "1. One", "t", "Note. read carefully", "2. Two", "f", "|end|"},
                  2,
                  {"unrecognized characters at true false  1"}},
        CheckCase{"StrayLineBeforeTheFirstQuestion",
                  {"|true false|", "Note. read carefully", "1. One", "t", "|end|"},
                  1,
                  {"unrecognized characters at true false  0"}},
        CheckCase{"BarInsideAQuestionStopsTheCheck",
                  {"|true false|", "1. One", "t", "2. Two", "f", "4. Is a|b a valid name?", "t", "|end|"},
                  2,
                  {"There appears to be no |end| statement after the true / false questions."}},
        CheckCase{"NextSectionWithoutEnd",
                  {"|true false|", "1. One", "t", "|essay|", "1. Write.", "|end|"},
                  1,
                  {"There appears to be no |end| statement after the true / false questions."}},
        CheckCase{"MarkerInCapitals",
                  {"|True False|", "1. One", "t", "|end|"},
                  std::nullopt,
                  {"error in  true false questions"}},
        CheckCase{"MarkerOnTheLastLine", {"intro", "|true false|"}, std::nullopt, {"error in  true false questions"}},
        CheckCase{"MissingEnd",
                  {"|true false|", "1. One", "t", "", ""},
                  std::nullopt,
                  {"No |end| statement after the true / false questions."}},
        CheckCase{"LineWithoutAPoint",
                  {"|true false|", "1. One", "t", "2. Two", "f", "no point", "|end|"},
                  std::nullopt,
                  {"no . where one expected at True false question  2"}},
        CheckCase{"EndOnAnAnswerLine",
                  {"|true false|", "1. One", "maybe |end|", "2. Two", "f"},
                  1,
                  {"No right answer indicated for true /false question  1"}},
        CheckCase{"NumbersBeyondThePlayersTable",
                  {"|true false|", "31. Thirty-one", "t", "-2. Minus two", "x", "|end|"},
                  2,
                  {"No right answer indicated for true /false question -2"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
