/*
 * Checks the essay section's template and its checker. Each checker case writes a quiz to a
 * temporary folder, runs the check on that path and compares the collected messages, in order, and
 * the returned count. Several cases start from the template's own output, so a change to the
 * skeleton reaches them too.
 */
#include <gtest/gtest.h>

#include "creator/editor.h"
#include "creator/insert_command.h"
#include "creator/section_definition.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"

using namespace creator;
using testing_doubles::CrLfLines;

namespace {

const QString kMissingEnd = QStringLiteral("There appears to be no |end| statement after the essay question section.");
// The caller passes the count with a leading blank, as in " 2", so the finished message has two
// blanks before the number.
QString Improper(const char* count) { return QStringLiteral("Improper characters at essay position ") + count; }

TEST(EssayTemplate, WritesTheSkeletonWithCrLfAfterEveryLine) {
  const SectionDefinition section = EssayDefinition();
  EXPECT_NE(section.check, nullptr);
  ASSERT_TRUE(section.makeTemplate);
  EXPECT_EQ(section.makeTemplate(2), "|essay|\r\n1. \r\nurl. \r\n\r\n2. \r\nurl. \r\n\r\n|end|\r\n");
}

struct CheckCase {
  const char* name;
  QString text;
  QStringList messages;
  // Empty when the check must return no count at all, which differs from a count of zero.
  std::optional<int> count;
};

// GoogleTest finds this overload by argument type and prints the case name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class EssayCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(EssayCheckTest, ReportsInLineOrderAndStoresTheCountOrNothing) {
  testing_doubles::TempQuizFolder folder;
  quizfile::CollectingMessageSink sink;
  const std::optional<int> count = EssayDefinition().check(folder.write("quiz.thq", GetParam().text), sink);
  EXPECT_EQ(sink.messages, GetParam().messages);
  EXPECT_EQ(count, GetParam().count);
}

const QString kSkeleton = EssayDefinition().makeTemplate(3);
// Works on a copy, because QString::remove changes the string it is called on.
QString WithoutEnd(const QString& skeleton) { return QString(skeleton).remove("|end|\r\n"); }

// A message carries the number of questions counted so far: the stray line after "2." reports 2,
// and counting then goes on to 3. "21." is no accepted head, yet twenty-two lines starting "1."
// count as 22, so the limit is on the number written and not on how many there are. A missing
// |end| still gives a count when another marker stops the reading, but none when the file runs
// out.
INSTANTIATE_TEST_SUITE_P(
    Cases, EssayCheckTest,
    ::testing::Values(
        CheckCase{"UntouchedSkeleton", kSkeleton, {}, 3},
        CheckCase{"SkeletonAfterOtherText", "Week 1\r\n" + kSkeleton, {}, 3},
        CheckCase{
            "ContinuationLineGivesTheCountAbove",
            CrLfLines({"|essay|", "1. One", "2. A question that runs", "on to a second line", "3. Three", "|end|"}),
            {Improper(" 2")},
            3},
        CheckCase{"HeadsBeyondTwentyAndOthers",
                  CrLfLines({"|essay|", "21. Extra", "1. One", "a. Choice", "url. page.htm", "URL. page.htm", "|end|"}),
                  {Improper(" 0"), Improper(" 1"), Improper(" 1")},
                  1},
        // The head "01." reads as the number 1, but no question number starts with a zero.
        CheckCase{"LeadingZeroIsNoQuestionNumber",
                  CrLfLines({"|essay|", "01. Zero", "1. One", "010. Ten", "|end|"}),
                  {Improper(" 0"), Improper(" 1")},
                  1},
        CheckCase{"QuestionLineEndingInEndMarker",
                  CrLfLines({"|essay|", "1. One", "5. Why? |end|", "more", "|end|"}),
                  {kMissingEnd},
                  1},
        CheckCase{"EndDeletedAndNothingAfter", WithoutEnd(kSkeleton), {kMissingEnd}, std::nullopt},
        CheckCase{"EndDeletedAndAnotherSectionAfter",
                  WithoutEnd(kSkeleton) + CrLfLines({"|matching|", "|end|"}),
                  {kMissingEnd},
                  3},
        CheckCase{"EndWithoutLineEndOnTheLastLine", CrLfLines({"|essay|", "1. One"}) + "|end|", {}, 1},
        CheckCase{"MarkerOnTheLastLine", "text\r\n|essay|", {"Error in essay questions"}, std::nullopt},
        CheckCase{"MarkerInOtherLetterCase",
                  CrLfLines({"|Essay|", "1. One", "|end|"}),
                  {"Error in essay questions"},
                  std::nullopt},
        CheckCase{
            "QuestionsCountedWithoutLimit", "|essay|\r\n" + QString("1. Q\r\n").repeated(22) + "|end|\r\n", {}, 22}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
