/*
 * Runs the Insert command against a real editor and scripted dialogs, once for each row of a
 * table. A row names the section definition, the replies to the number box and the item count that
 * must come out. The test queues the replies with a refusal after each one but the last, runs the
 * command, and compares the editor's text with the definition's own template for that count.
 */
#include <gtest/gtest.h>

#include "creator/editor.h"
#include "creator/insert_command.h"
#include "creator/section_definition.h"
#include "doubles/scripted_dialogs.h"

using namespace creator;

namespace {

// One Insert menu command answered with `replies`: every reply but the last
// is refused with the kind's range, and the last one decides how many items
// the skeleton put before the text has.
struct InsertCase {
  const char* name;
  // A function and not a finished definition, so the definition is built while the test runs and
  // not while the table is set up.
  SectionDefinition (*definition)();
  const char* range;    // the numbers of the refusal and of the question, as "1 and 20"
  const char* title;    // of the question box
  QStringList replies;  // every reply but the last is refused
  // The count after rounding, so it can differ from the last reply: "2.5" goes with 2.
  int items;
};
// GoogleTest finds this by argument lookup and prints the row's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

class InsertCommand : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertCommand, AsksUntilTheNumberIsInRangeAndPutsTheSkeletonAtTheTop) {
  const InsertCase& c = GetParam();
  // "1 and 20" splits into "1" and "20" for the question, while the refusal uses the range text
  // whole.
  const QStringList range = QString::fromUtf8(c.range).split(QStringLiteral(" and "));
  testing_doubles::ScriptedDialogs dialogs;
  for (qsizetype i = 0; i < c.replies.size(); ++i) {
    dialogs.expectInput(c.replies[i]);
    // For the replies "16" and "1" the queue becomes box, refusal, box; the accepted last reply
    // gets no message.
    if (i + 1 < c.replies.size()) dialogs.expectMessage(QStringLiteral("Must be number between ") + c.range);
  }
  QuizEditor editor;
  const QString before = QStringLiteral("notes\nmore");
  editor.setText(before);
  // Position 6 is just behind the line break, at the start of "more", so an insertion at the caret
  // would show up in the comparison.
  editor.setCaret(6);  // wherever the caret stands, the skeleton goes first
  const SectionDefinition section = c.definition();
  RunInsertCommand(section, editor, dialogs);

  // The template's line breaks are brought to the editor's form before the two are compared.
  EXPECT_EQ(editor.text(), NormaliseLineBreaks(section.makeTemplate(c.items)) + before);
  ASSERT_FALSE(dialogs.records.empty());
  EXPECT_EQ(dialogs.records[0].title, c.title);
  EXPECT_EQ(dialogs.records[0].text,
            QStringLiteral("How many items would you like (number from %1 to %2)?").arg(range[0], range[1]));
  EXPECT_EQ(dialogs.records[0].proposed, "5");
}

constexpr char kMultiple[] = "Multiple choice question items";
constexpr char kMatching[] = "Matching question items";
constexpr char kTrueFalse[] = "True / false question items";
constexpr char kFill[] = "Fill in the blank question items";

// The rows fix how a reply becomes a number. Leading digits count and the rest is ignored, so "7
// items" gives 7. The range is checked before rounding: "20.4" and "0.9" are refused although they
// would round to 20 and 1, while "19.6" passes and becomes 20. A half goes to the even neighbour,
// so 2.5 gives 2 and 3.5 gives 4.
INSTANTIATE_TEST_SUITE_P(
    Kinds, InsertCommand,
    ::testing::Values(
        InsertCase{"MultipleChoiceThree", &MultipleChoiceDefinition, "1 and 20", kMultiple, {"3"}, 3},
        InsertCase{"MultipleChoiceTwenty", &MultipleChoiceDefinition, "1 and 20", kMultiple, {"20"}, 20},
        InsertCase{"MultipleChoiceRefusedThenOne",
                   &MultipleChoiceDefinition,
                   "1 and 20",
                   kMultiple,
                   {"0", "21", "many", "", "1"},
                   1},
        InsertCase{
            "MultipleChoiceTwoAndAHalfRoundsToTwo", &MultipleChoiceDefinition, "1 and 20", kMultiple, {"2.5"}, 2},
        InsertCase{"MultipleChoiceThreeAndAHalfRoundsToFour",
                   &MultipleChoiceDefinition,
                   "1 and 20",
                   kMultiple,
                   {"3.5 please"},
                   4},
        InsertCase{"MatchingThree", &MatchingDefinition, "3 and 9", kMatching, {"3"}, 3},
        InsertCase{"MatchingNine", &MatchingDefinition, "3 and 9", kMatching, {"9"}, 9},
        InsertCase{"MatchingSevenItems", &MatchingDefinition, "3 and 9", kMatching, {"7 items"}, 7},
        InsertCase{
            "MatchingRefusedThenFour", &MatchingDefinition, "3 and 9", kMatching, {"2", "10", "", "word", "4"}, 4},
        InsertCase{"EssayRefusedThenOne", &EssayDefinition, "1 and 15", "Essay question items", {"16", "1"}, 1},
        InsertCase{"TrueFalseTwenty",
                   &TrueFalseDefinition,
                   "1 and 20",
                   kTrueFalse,
                   {"20.4", "0.9", "0", "-3", "abc", "", "20"},
                   20},
        InsertCase{"TrueFalseRoundsUpToTwenty", &TrueFalseDefinition, "1 and 20", kTrueFalse, {"19.6"}, 20},
        InsertCase{"TrueFalseSevenItems", &TrueFalseDefinition, "1 and 20", kTrueFalse, {"7 items"}, 7},
        InsertCase{"TrueFalseTwoAndAHalfRoundsToTwo", &TrueFalseDefinition, "1 and 20", kTrueFalse, {"2.5"}, 2},
        InsertCase{"FillInBlankThirty", &FillInBlankDefinition, "1 and 30", kFill, {"30"}, 30},
        InsertCase{"FillInBlankRoundsUpToThirty", &FillInBlankDefinition, "1 and 30", kFill, {"29.6"}, 30},
        InsertCase{
            "FillInBlankRefusedThenTwo", &FillInBlankDefinition, "1 and 30", kFill, {"30.4", "0.9", "0", "", "2"}, 2}),
    [](const ::testing::TestParamInfo<InsertCase>& info) { return std::string(info.param.name); });

}  // namespace
