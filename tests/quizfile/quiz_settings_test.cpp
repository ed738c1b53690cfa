/*
 * Feeds short quizzes to the settings reader and checks the settings it returns together with the
 * findings it reports, then checks the pass decision on its own. A table covers single setting
 * lines, each placed in the same three-line section, while the later tests build whole quizzes for
 * order, repetition and unfinished sections. Line numbers in the findings count from 1 over the
 * whole text, so adding a line to an input shifts the expected numbers. A rejected value is
 * expected to leave its setting at the default.
 */
#include <gtest/gtest.h>

#include "doubles/temp_quiz.h"
#include "quizfile/quiz_settings.h"

using namespace quizfile;

namespace {

// Holds both results of one read, so that a test can check the values and the complaints about the
// same text.
struct Read {
  QuizSettings settings;
  QList<Finding> findings;
};

Read ReadLines(const QStringList& lines) {
  CollectingMessageSink sink;
  QuizSettings settings = ReadQuizSettingsText(testing_doubles::CrLfLines(lines), sink);
  return {settings, sink.findings};
}

// One line inside "|settings|" (line 2) ... "|end|".
struct SettingLineCase {
  const char* name;
  const char* line;
  QuizSettings expected;  // sectionLine aside
  const char* finding;    // the message about line 2, or nullptr
};

// These three helpers change one group of settings and leave the rest at the defaults, so
// comparing whole QuizSettings objects also shows when a line touches a setting it should not.
QuizSettings Timed(int minutes) {
  QuizSettings settings;
  settings.timeLimitMinutes = minutes;
  return settings;
}
QuizSettings Marked(std::optional<int> percent) {
  QuizSettings settings;
  settings.passMarkPercent = percent;
  return settings;
}
QuizSettings Shuffled(bool questions, bool choices) {
  QuizSettings settings;
  settings.shuffleQuestions = questions;
  settings.shuffleChoices = choices;
  return settings;
}

class SettingLine : public ::testing::TestWithParam<SettingLineCase> {};

TEST_P(SettingLine, GivesTheValueInForceOrAFindingWithItsLine) {
  const SettingLineCase& c = GetParam();
  const Read read = ReadLines({"|settings|", c.line, "|end|"});
  QuizSettings expected = c.expected;
  // The marker stands on the first of the three lines. Setting this here spares the table from
  // repeating it in each row, rejected values included, since the section is present even when its
  // only setting is refused.
  expected.sectionLine = 1;
  EXPECT_EQ(read.settings, expected);
  // A finding is compared whole, text and line, with its severity left at the default. In the
  // other branch the streamed text is evaluated only when the check fails, so first() is not
  // called on an empty list.
  if (c.finding)
    EXPECT_EQ(read.findings, (QList<Finding>{{QString::fromUtf8(c.finding), 2}}));
  else
    EXPECT_TRUE(read.findings.isEmpty()) << read.findings.first().text.toStdString();
}

const char kBadTime[] = "The time limit is a whole number of minutes from 1 to 600, not \"%1\".";
const char kBadMark[] = "The pass mark is a whole percentage from 0 to 100, not \"%1\".";

// Puts the rejected value into the message as the user wrote it: 601 gives a text ending in not
// "601".
std::string With(const char* text, const char* value) { return QString::fromUtf8(text).arg(value).toStdString(); }
// Kept alive for the table, which holds plain pointers.
const std::string kTime0 = With(kBadTime, "0"), kTime601 = With(kBadTime, "601"), kTimeWord = With(kBadTime, "soon"),
                  kTimeFraction = With(kBadTime, "2.5"), kTimeUnit = With(kBadTime, "20 minutes"),
                  kTimeEmpty = With(kBadTime, ""), kMark101 = With(kBadMark, "101"), kMarkMinus = With(kBadMark, "-1"),
                  kMarkPercent = With(kBadMark, "50%");

// Both ends of each range are tried from inside and outside: 1 and 600 are taken, 0 and 601
// refused; for the mark 0 and 100 are taken, -1 and 101 refused. Rows with {} expect the defaults,
// either because the line is rejected or because "no" already is the default. The c_str() pointers
// rely on the strings above staying unchanged.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingLine,
    ::testing::Values(
        SettingLineCase{"TimeLimit", "time limit: 20", Timed(20), nullptr},
        SettingLineCase{"KeyLetterCaseAndBlanks", "  Time LIMIT :  1  ", Timed(1), nullptr},
        SettingLineCase{"TimeLimitHighest", "time limit: 600", Timed(600), nullptr},
        SettingLineCase{"TimeLimitZero", "time limit: 0", {}, kTime0.c_str()},
        SettingLineCase{"TimeLimitTooLong", "time limit: 601", {}, kTime601.c_str()},
        SettingLineCase{"TimeLimitWord", "time limit: soon", {}, kTimeWord.c_str()},
        SettingLineCase{"TimeLimitFraction", "time limit: 2.5", {}, kTimeFraction.c_str()},
        SettingLineCase{"TimeLimitUnit", "time limit: 20 minutes", {}, kTimeUnit.c_str()},
        SettingLineCase{"TimeLimitEmpty", "time limit:", {}, kTimeEmpty.c_str()},
        SettingLineCase{"ShuffleQuestionsYes", "shuffle questions: YES", Shuffled(true, false), nullptr},
        SettingLineCase{"ShuffleQuestionsNo", "shuffle questions: no", {}, nullptr},
        SettingLineCase{"ShuffleChoicesYes", "shuffle choices: yes", Shuffled(false, true), nullptr},
        SettingLineCase{"ShuffleChoicesMaybe",
                        "shuffle choices: maybe",
                        {},
                        "The setting \"shuffle choices\" takes yes or no, not \"maybe\"."},
        SettingLineCase{"PassMark", "pass mark: 60", Marked(60), nullptr},
        SettingLineCase{"PassMarkZero", "pass mark: 0", Marked(0), nullptr},
        SettingLineCase{"PassMarkAll", "pass mark: 100", Marked(100), nullptr},
        SettingLineCase{"PassMarkTooHigh", "pass mark: 101", {}, kMark101.c_str()},
        SettingLineCase{"PassMarkNegative", "pass mark: -1", {}, kMarkMinus.c_str()},
        SettingLineCase{"PassMarkWithSign", "pass mark: 50%", {}, kMarkPercent.c_str()},
        SettingLineCase{"UnknownKey",
                        "time: 20",
                        {},
                        "Unknown setting \"time\": the settings are time limit, shuffle questions, shuffle choices "
                        "and pass mark."},
        SettingLineCase{"TranslatedKey",
                        "Zeitlimit: 20",
                        {},
                        "Unknown setting \"Zeitlimit\": the settings are time limit, shuffle questions, shuffle "
                        "choices and pass mark."},
        SettingLineCase{"NoColon",
                        "time limit 20",
                        {},
                        "This line is no setting: write a key, a colon and a value, as in \"time limit: 20\"."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuizSettingsReader, ReadsEveryKeyAndSkipsEmptyLines) {
  const Read read = ReadLines({"intro", "|settings|", "time limit: 20", "", "   ", "shuffle questions: yes",
                               "shuffle choices: yes", "pass mark: 60", "|end|"});
  EXPECT_EQ(read.settings, (QuizSettings{20, true, true, 60, 2}));
  EXPECT_TRUE(read.findings.isEmpty());
}

TEST(QuizSettingsReader, ARepeatedKeyKeepsTheFirst) {
  const Read read = ReadLines({"|settings|", "pass mark: 50", "Pass Mark: 80", "|end|"});
  EXPECT_EQ(read.settings.passMarkPercent, 50);
  EXPECT_EQ(
      read.findings,
      (QList<Finding>{{QStringLiteral("The setting \"pass mark\" is given again; the one at line 2 counts."), 3}}));
}

TEST(QuizSettingsReader, ASecondSectionIsAWarningAndNeverRead) {
  const Read read = ReadLines({"|settings|", "time limit: 5", "|end|", "|settings|", "time limit: 9", "|end|"});
  EXPECT_EQ(read.settings.timeLimitMinutes, 5);
  EXPECT_EQ(read.findings, (QList<Finding>{{QStringLiteral("This is a second settings section: only the one at line "
                                                           "1 counts, and this one is never read."),
                                            4, Severity::Warning}}));
}

TEST(QuizSettingsReader, AMarkerInsideEndsTheSectionThere) {
  const Read read = ReadLines({"|settings|", "time limit: 5", "|essay|", "pass mark: 50", "|end|"});
  EXPECT_EQ(read.settings.timeLimitMinutes, 5);
  EXPECT_FALSE(read.settings.passMarkPercent) << "the lines after the marker belong to the essay";
  ASSERT_EQ(read.findings.size(), 1);
  EXPECT_EQ(read.findings.first().line, 3);
  EXPECT_TRUE(read.findings.first().text.startsWith("A bar stands inside the settings section"));
}

TEST(QuizSettingsReader, AFileEndingInsideKeepsWhatWasRead) {
  const Read read = ReadLines({"|settings|", "time limit: 5"});
  EXPECT_EQ(read.settings.timeLimitMinutes, 5);
  EXPECT_EQ(read.findings, (QList<Finding>{{QStringLiteral("The file ends inside the settings section: end it with "
                                                           "\"|end|\"."),
                                            2}}));
}

TEST(QuizSettingsReader, AQuizWithoutSettingsHasTheDefaults) {
  // The last line looks like a key and a value, but it stands outside a settings section and so is
  // neither read nor reported.
  const Read read = ReadLines({"|essay|", "1. Why?", "|end|", "settings: none"});
  EXPECT_FALSE(read.settings.present());
  EXPECT_EQ(read.settings, QuizSettings{});
  EXPECT_TRUE(read.findings.isEmpty());
}

TEST(QuizSettingsReader, AFileThatCannotBeReadGivesTheDefaultsAndTheReason) {
  CollectingMessageSink sink;
  // The reader still returns a usable value when opening fails; the sink is the one place where
  // the caller learns of the failure.
  EXPECT_EQ(ReadQuizSettings(QStringLiteral("/nonexistent/quiz.thq"), sink), QuizSettings{});
  ASSERT_EQ(sink.messages.size(), 1);
  EXPECT_TRUE(sink.messages.first().contains("/nonexistent/quiz.thq"));
}

struct PassCase {
  const char* name;
  std::optional<int> mark;
  int right;
  int scored;
  // Empty means that there is no verdict, which is different from false: either no mark is set or
  // nothing was scored.
  std::optional<bool> passed;
};

class PassMark : public ::testing::TestWithParam<PassCase> {};

TEST_P(PassMark, ComparesTheShareExactly) {
  const PassCase& c = GetParam();
  EXPECT_EQ(PassedByMark(c.mark, c.right, c.scored), c.passed);
}

// Reaching the mark is enough: 3 of 5 at 60 gives 300 against 300 and passes. 17 of 29 gives 1700
// against 1740 and fails, and 9 of 10 at 100 gives 900 against 1000. With nothing scored there is
// no share to compare, so a set mark still gives no verdict.
INSTANTIATE_TEST_SUITE_P(Shares, PassMark,
                         ::testing::Values(PassCase{"Exactly", 60, 3, 5, true},
                                           PassCase{"JustBelow", 60, 17, 29, false}, PassCase{"Above", 50, 2, 3, true},
                                           PassCase{"ZeroPassesAll", 0, 0, 4, true},
                                           PassCase{"AllNeeded", 100, 9, 10, false},
                                           PassCase{"NothingScored", 50, 0, 0, std::nullopt},
                                           PassCase{"NoMark", std::nullopt, 3, 3, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
