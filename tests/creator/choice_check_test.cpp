/*
 * Tests the creator's handling of choice sections: the check of a written quiz, the summary line
 * and the insert command. The check tests write a small quiz to a temporary folder, run the check
 * on its path and look at the returned question count and the findings left in the sink. The
 * summary and insert tests need no file: they use counts set by hand and scripted dialogs.
 */
#include <gtest/gtest.h>

#include "creator/editor.h"
#include "creator/insert_command.h"
#include "creator/section_definition.h"
#include "doubles/scripted_dialogs.h"
#include "creator/test_command.h"
#include "doubles/temp_quiz.h"
#include "quizfile/message_sink.h"

namespace {

using quizfile::SectionKind;

struct CheckCase {
  const char* name;
  QStringList block;  // after "1. Which?"
  QString message;
  int line;  // the line the message names
};

class ChoiceCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ChoiceCheck, ReportsEachFaultWithItsLine) {
  const CheckCase& c = GetParam();
  testing_doubles::TempQuizFolder folder;
  const QString path = folder.write(
      "q.thq", testing_doubles::CrLfLines(QStringList{"|choice|", "1. Which?"} + c.block + QStringList{"|end|"}));
  quizfile::CollectingMessageSink sink;
  const std::optional<int> count = creator::ChoiceDefinition().check(path, sink);
  // A faulty question still counts, so every case expects 1.
  EXPECT_EQ(count, 1);
  if (!c.message.isEmpty()) {
    // Stops the test when nothing was found, as front() needs a list that is not empty.
    ASSERT_EQ(sink.findings.size(), 1);
    EXPECT_EQ(sink.findings.front().text, c.message);
    EXPECT_EQ(sink.findings.front().line, c.line);
  } else {
    EXPECT_TRUE(sink.findings.isEmpty());
  }
}

// The first two cases must pass without a finding; "a,C" shows that a key may name several
// answers, in either letter case.
INSTANTIATE_TEST_SUITE_P(
    Blocks, ChoiceCheck,
    ::testing::Values(CheckCase{"TwoAnswers", {"a. x", "b. y", "b"}, {}, 0},
                      CheckCase{"SeveralRight", {"a. x", "b. y", "c. z", "a,C"}, {}, 0},
                      CheckCase{"MissingLetter", {"a. x", "c. y", "a"}, "No answer b. for choice question  1", 5},
                      CheckCase{"OneAnswer", {"a. x", "a"}, "Choice question  1 has fewer than two answers", 4},
                      CheckCase{"KeyWithoutAnswer",
                                {"a. x", "b. y", "a e"},
                                "The right answers of choice question  1 name \"e\", which is no answer",
                                5},
                      CheckCase{
                          "EmptyKey", {"a. x", "b. y", ","}, "No right answer indicated for choice question  1", 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChoiceCheckWarnings, MoreThanThirtyQuestionsAreAFindingAtTheFirstOneBeyond) {
  QStringList lines{"|choice|"};
  for (int n = 1; n <= 31; ++n) lines += QStringList{QStringLiteral("%1. Q").arg(n), "a. x", "b. y", "a"};
  lines.append("|end|");
  testing_doubles::TempQuizFolder folder;
  const QString path = folder.write("q.thq", testing_doubles::CrLfLines(lines));
  quizfile::CollectingMessageSink sink;
  EXPECT_EQ(creator::ChoiceDefinition().check(path, sink), 31);
  ASSERT_EQ(sink.findings.size(), 1);
  EXPECT_EQ(sink.findings.front().line, 2 + 30 * 4);
  EXPECT_EQ(sink.findings.front().severity, quizfile::Severity::Warning);
}

TEST(ChoiceSummary, TheSixthLineStandsOnlyWhenTheQuizHoldsTheSection) {
  creator::QuestionCounts counts;
  counts[SectionKind::MultipleChoice] = 4;
  const QString five = creator::TestSummary(counts);
  EXPECT_EQ(five.count("\r\n"), 5);
  EXPECT_FALSE(five.contains("0 choice questions"));
  counts.checked[quizfile::KindIndex(SectionKind::Choice)] = true;
  counts[SectionKind::Choice] = 7;
  // Exact equality also requires the first five lines unchanged and the new one last.
  EXPECT_EQ(creator::TestSummary(counts), five + "There were  7 choice questions in the file.\r\n");
}

}  // namespace

namespace {

TEST(ChoiceInsert, AsksForQuestionsThenAnswersAndIsRefusedOnceThereIsASection) {
  testing_doubles::ScriptedDialogs dialogs;
  // 11 lies outside 2 to 10, so the answer count is asked for again, and 3 gives the letters a to
  // c.
  dialogs.expectInput(QStringLiteral("2"))
      .expectInput(QStringLiteral("11"))
      .expectMessage(QStringLiteral("Must be number between 2 and 10"))
      .expectInput(QStringLiteral("3"));
  creator::QuizEditor editor;
  editor.setText(QStringLiteral("notes"));
  creator::RunInsertCommand(creator::ChoiceDefinition(), editor, dialogs);
  EXPECT_EQ(editor.text(), QStringLiteral("|choice|\n1. \n     a. \n     b. \n     c. \n   \nurl. \nmm. \n2. \n"
                                          "     a. \n     b. \n     c. \n   \nurl. \nmm. \n\n\n|end|\nnotes"));

  // The second run is scripted with a message and no input, and must leave a single marker in the
  // text.
  dialogs.expectMessage(QStringLiteral("This quiz already contains a choice section."));
  creator::RunInsertCommand(creator::ChoiceDefinition(), editor, dialogs);
  EXPECT_TRUE(editor.text().endsWith("|end|\nnotes"));
  EXPECT_EQ(editor.text().count("|choice|"), 1);
}

}  // namespace
