/*
 * Tests the multiple choice section's template, its refusal to be inserted twice, and the check
 * that reads a quiz file. The helpers build the expected text line by line, so the template is
 * compared with an independent spelling of its layout, and the same text then serves as the
 * check's first input. The remaining check cases start from one complete question or a short file
 * of their own, and compare both the count and the exact list of messages.
 */
#include <gtest/gtest.h>

#include "creator/creator_title.h"
#include "creator/insert_command.h"
#include "creator/section_definition.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"

using creator::MultipleChoiceDefinition;
using testing_doubles::CrLfLines;
using testing_doubles::ScriptedDialogs;
using testing_doubles::TempQuizFolder;

namespace {

// Seven lines per question. The indents and trailing spaces matter, because the template is
// compared with this character by character.
QStringList Block(int i) {
  return {QString::number(i) + ". ", "     a. ", "     b. ", "     c. ", "   ", "url. ", "mm. "};
}

QString Skeleton(int n) {
  QStringList lines{"|multiple choice|"};
  for (int i = 1; i <= n; ++i) lines += Block(i);
  lines += QStringList{"", "", "|end|"};
  return CrLfLines(lines);
}

TEST(MultipleChoiceTemplate, SevenLinesPerQuestionThenTwoEmptyLinesAndEnd) {
  const auto makeTemplate = MultipleChoiceDefinition().makeTemplate;
  ASSERT_NE(MultipleChoiceDefinition().check, nullptr);
  EXPECT_EQ(makeTemplate(3), Skeleton(3));
  EXPECT_EQ(makeTemplate(5).count(QStringLiteral("\r\n")), 39);
  const QString twenty = makeTemplate(20);
  // One marker line, 20 questions of 7 lines, then two empty lines and |end|: 1 + 140 + 3 = 144.
  // By the same sum, five questions give 1 + 35 + 3 = 39.
  EXPECT_EQ(twenty.count(QStringLiteral("\r\n")), 1 + 140 + 3);
  EXPECT_TRUE(twenty.contains(QStringLiteral("\r\n20. \r\n     a. \r\n")));
}

// The insert command finds the marker whatever its letter case and leaves the text as it was. The
// check is stricter: the same capitals in a file give "error in file" in the table below.
TEST(MultipleChoiceInsertRefusal, MarkerInCapitalsIsFound) {
  creator::QuizEditor editor;
  editor.setText(QStringLiteral("x\n|Multiple Choice|\n"));
  ScriptedDialogs dialogs;
  dialogs.expectMessage(QStringLiteral("This quiz already contains a multiple choice section."));
  creator::RunInsertCommand(MultipleChoiceDefinition(), editor, dialogs);
  EXPECT_EQ(editor.text(), QStringLiteral("x\n|Multiple Choice|\n"));
  EXPECT_EQ(dialogs.records.front().title, creator::kCreatorTitle);
}

struct CheckCase {
  const char* name;
  QString file;
  QStringList messages;
  std::optional<int> count;
};

class MultipleChoiceCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(MultipleChoiceCheck, ReportsAndCounts) {
  const CheckCase& c = GetParam();
  TempQuizFolder folder;
  const QString path = folder.write(QStringLiteral("quiz.thq"), c.file);
  quizfile::CollectingMessageSink sink;
  EXPECT_EQ(MultipleChoiceDefinition().check(path, sink), c.count);
  EXPECT_EQ(sink.messages, c.messages);
}

// Ends in a space, and the cases append another before the number, so the expected messages hold
// two spaces there.
const QString kNoRight = QStringLiteral("No right answer indicated for multiple choice question ");
const QString kNoEnd = QStringLiteral("No |end| statement after the multiple choice questions.");

// One complete question whose right answer is a capital B; the tail decides how the file goes on.
// The FilledIn case expects no message, so a capital answer letter has to be accepted.
QString Filled(const QStringList& tail) {
  return CrLfLines(QStringList{"intro", "|multiple choice|", "1. Sky?", "a. red", "b. blue", "c. green", "B"} + tail);
}

// The expected messages fit a reading by position. In the case numbered 7, the blank line stands
// where a. is due, "a. one" where b. is due, "b. two" where c. is due, and x where the answer
// letter is due, which gives four messages. The count there is 1, the number of questions and not
// the number 7. In the last case "oops" brings no complaint, because |end| on the answer line has
// already ended the section.
INSTANTIATE_TEST_SUITE_P(
    Files, MultipleChoiceCheck,
    ::testing::Values(
        CheckCase{"UntouchedSkeleton",
                  Skeleton(5),
                  {kNoRight + " 1", kNoRight + " 2", kNoRight + " 3", kNoRight + " 4", kNoRight + " 5"},
                  5},
        CheckCase{"FilledIn", Filled({"url. www.sky.org", "", "|end|"}), {}, 1},
        CheckCase{"NoMarker", CrLfLines({"1. Sky?", "|end|"}), {"error in file"}, std::nullopt},
        CheckCase{"MarkerInCapitalsOnly", CrLfLines({"|Multiple Choice|", "|end|"}), {"error in file"}, std::nullopt},
        CheckCase{"FileEndsWithoutEnd", Filled({"url. x", "mm. y"}), {kNoEnd}, std::nullopt},
        CheckCase{"FileEndsInsideAQuestion", Filled({"2. Grass?", "a. green", "b. red"}), {kNoEnd}, std::nullopt},
        CheckCase{"NextSectionWithoutEnd",
                  Filled({"|true false|", "1. x", "|end|"}),
                  {"There appears to be no |end| statement after the multiple choice questions."},
                  1},
        CheckCase{"LineWithoutPoint",
                  Filled({"oops", "|end|"}),
                  {"no . where one expected. Multiple choice question  1 Cannot finish testing file."},
                  std::nullopt},
        CheckCase{"MissingChoicesNameTheQuestion",
                  CrLfLines({"|multiple choice|", "7. Q", "", "a. one", "b. two", "x", "|end|"}),
                  {"No answer a. for multiple choice question  7", "No answer b. for multiple choice question  7",
                   "No answer c. for multiple choice question  7", kNoRight + " 7"},
                  1},
        CheckCase{"EmptyChoiceLine",
                  CrLfLines({"|multiple choice|", "3. Sky?", "a. red", "  b.   ", "c. green", "a", "|end|"}),
                  {"Answer b. of multiple choice question  3 is empty"},
                  1},
        CheckCase{"AnswerLineHoldingEndStopsThere",
                  CrLfLines({"|multiple choice|", "1. Q", "a. x", "b. y", "c. z", "a |end|", "oops"}),
                  {},
                  1}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

}  // namespace
