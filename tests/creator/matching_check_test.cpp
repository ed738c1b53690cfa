/*
 * Tests the matching section's definition from both sides: the text its template produces and the
 * verdict its check gives on a quiz file. The table test writes each case's lines to a temporary
 * file, runs the check on it, then compares the returned count and the collected messages. One
 * case feeds the template's own output back into the check, which ties the two halves together: a
 * change to the template's layout has to stay acceptable to the check.
 */
#include <gtest/gtest.h>

#include "creator/editor.h"
#include "creator/insert_command.h"
#include "creator/section_definition.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"

using namespace creator;
using testing_doubles::CrLfLines;
using testing_doubles::ScriptedDialogs;
using testing_doubles::TempQuizFolder;

namespace {

const QString kTooFewDefinitions =
    QStringLiteral("There are not enought definitions to match the terms in the matching section.");

TEST(MatchingTemplate, WritesTermsLettersUrlAndEndEachEndedByCrLf) {
  const SectionDefinition section = MatchingDefinition();
  EXPECT_NE(section.check, nullptr);
  EXPECT_EQ(section.makeTemplate(3),
            "|matching|\r\n1. \r\n2. \r\n3. \r\n\r\na. \r\nb. \r\nc. \r\n\r\nurl. \r\n|end|\r\n");
  // With nine items the definitions run from a to i, so these two fragments pin where each list
  // stops: 9 is followed by a blank line and a, and i by a blank line and the url line.
  EXPECT_TRUE(section.makeTemplate(9).contains("9. \r\n\r\na. ") &&
              section.makeTemplate(9).contains("i. \r\n\r\nurl. "));
}

struct CheckCase {
  const char* name;
  QStringList lines;
  // Empty where the check is expected to give no count. That differs from having messages: several
  // cases report a problem and still return a count.
  std::optional<int> stored;
  QStringList messages;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

// Terms and definitions are counted separately so that a case can make them disagree: Skeleton(5,
// 4) numbers terms 1 to 5 but letters definitions only a to d.
QStringList Skeleton(int terms, int definitions, bool withEnd = true) {
  QStringList lines{"Week 1", "|matching|"};
  for (int i = 1; i <= terms; ++i) lines << QString::number(i) + ". Term";
  lines << "";
  for (int i = 0; i < definitions; ++i) lines << QString(QChar(u'a' + i)) + ". Definition";
  lines << ""
        << "url. ";
  if (withEnd) lines << "|end|";
  return lines;
}

class MatchingCheckTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(MatchingCheckTable, ReportsEveryProblemAndStoresTheCount) {
  const CheckCase& c = GetParam();
  TempQuizFolder folder;
  quizfile::CollectingMessageSink sink;
  const std::optional<int> stored = MatchingDefinition().check(folder.write("quiz.thq", CrLfLines(c.lines)), sink);
  EXPECT_EQ(stored, c.stored);
  EXPECT_EQ(sink.messages, c.messages);
}

// An unrecognized line is quoted by its first two characters, so "j. extra" gives "j." and "Paris"
// gives "Pa". It does not stop the check: the Paris case still counts 2 terms and then reports its
// single definition. A missing |end| keeps the count of 3 when another section follows, but gives
// no count when the file runs out.
INSTANTIATE_TEST_SUITE_P(
    Sections, MatchingCheckTable,
    ::testing::Values(
        CheckCase{"UntouchedSkeleton", NormaliseLineBreaks(MatchingDefinition().makeTemplate(5)).split('\n'), 5, {}},
        CheckCase{"FiveTermsFourDefinitions", Skeleton(5, 4), 5, {kTooFewDefinitions}},
        CheckCase{"LetterBeyondI",
                  Skeleton(3, 3).replaceInStrings("url. ", "j. extra"),
                  3,
                  {"Unrecognized line in Matching section. Character string j. Check format."}},
        CheckCase{"PlainWordThenTooFewDefinitions",
                  QStringList{"|matching|", "1. Rome", "Paris", "2. Oslo", "a. Italy", "|end|"},
                  2,
                  {"Unrecognized line in Matching section. Character string Pa Check format.", kTooFewDefinitions}},
        CheckCase{"MissingEndBeforeAnotherSection",
                  Skeleton(3, 3, false) << "|true false|"
                                        << "1. True?"
                                        << "|end|",
                  3,
                  {"There appears to be no |end| statement after the matching questions."}},
        CheckCase{"MissingEndAtTheEndOfTheFile",
                  Skeleton(3, 3, false),
                  std::nullopt,
                  {"No |end| statement after matching questions."}},
        CheckCase{
            "MarkerOnTheLastLine", QStringList{"Week 1", "|matching|"}, std::nullopt, {"error in  matching questions"}},
        CheckCase{"MarkerInOtherLetterCase",
                  QStringList{"|Matching|", "1. A", "|end|"},
                  std::nullopt,
                  {"error in  matching questions"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
