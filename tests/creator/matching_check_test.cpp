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

const QString kRange = QStringLiteral("Must be number between 3 and 9");
const QString kTooFewDefinitions =
    QStringLiteral("There are not enought definitions to match the terms in the matching section.");

TEST(MatchingTemplate, WritesTermsLettersUrlAndEndEachEndedByCrLf) {
  const SectionDefinition section = MatchingDefinition();
  EXPECT_NE(section.check, nullptr);
  EXPECT_EQ(section.makeTemplate(3),
            "|matching|\r\n1. \r\n2. \r\n3. \r\n\r\na. \r\nb. \r\nc. \r\n\r\nurl. \r\n|end|\r\n");
  EXPECT_TRUE(section.makeTemplate(9).contains("9. \r\n\r\na. ") &&
              section.makeTemplate(9).contains("i. \r\n\r\nurl. "));
}

struct InsertCase {
  const char* name;
  QStringList replies;  // every reply but the last is refused
  int items;
};
void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

class MatchingInsertTable : public ::testing::TestWithParam<InsertCase> {};

TEST_P(MatchingInsertTable, AsksUntilTheNumberIsInRangeAndInsertsAtTheTop) {
  const InsertCase& c = GetParam();
  ScriptedDialogs dialogs;
  for (qsizetype i = 0; i < c.replies.size(); ++i) {
    dialogs.expectInput(c.replies[i]);
    if (i + 1 < c.replies.size()) dialogs.expectMessage(kRange);
  }
  QuizEditor editor;
  editor.setText("|essay|\n1. Why?\n|end|");
  editor.setCaret(editor.textLength());
  RunInsertCommand(MatchingDefinition(), editor, dialogs);

  const SectionDefinition section = MatchingDefinition();
  EXPECT_EQ(editor.text(), NormaliseLineBreaks(section.makeTemplate(c.items)) + "|essay|\n1. Why?\n|end|");
  ASSERT_FALSE(dialogs.records.empty());
  EXPECT_EQ(dialogs.records[0].title, "Matching question items");
  EXPECT_EQ(dialogs.records[0].text, "How many items would you like (number from 3 to 9)?");
  EXPECT_EQ(dialogs.records[0].proposed, "5");
}

INSTANTIATE_TEST_SUITE_P(Replies, MatchingInsertTable,
                         ::testing::Values(InsertCase{"Three", {"3"}, 3}, InsertCase{"Nine", {"9"}, 9},
                                           InsertCase{"SevenItems", {"7 items"}, 7},
                                           InsertCase{"RefusedThenFour", {"2", "10", "", "word", "4"}, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CheckCase {
  const char* name;
  QStringList lines;
  std::optional<int> stored;
  QStringList messages;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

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
