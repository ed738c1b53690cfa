/*
 * Runs quizplay and quizmake as separate processes and checks their command line answers: exit
 * code, standard output and standard error. The cases are a table, and each row runs twice, once
 * without a display and once on Qt's offscreen platform, with the same answer expected. In the
 * table, version and help end with 0 and leave standard error empty, while a usage error ends with
 * 2 and leaves standard output empty.
 */
#include <gtest/gtest.h>

#include "doubles/program_run.h"

using testing_doubles::ProgramRun;
using testing_doubles::RunProgram;

namespace {

// What both programs answer before any window. Without a display a program
// that made its QApplication would abort instead.
struct CommandLineCase {
  const char* name;
  const char* program;
  QStringList arguments;
  int exitCode;
  const char* out;  // the whole of standard output, or nullptr to check only `outHolds`
  // Read only when `out` is nullptr, so a row fills in one of the two and sets the other to
  // nullptr.
  const char* outHolds;
  const char* err;  // the whole of standard error
};

// Lets GoogleTest show a failing row by its name instead of as raw bytes.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, AnswersTheSameWithAndWithoutADisplay) {
  const CommandLineCase& c = GetParam();
  for (const QString& platform : {QString(), QStringLiteral("offscreen")}) {
    const ProgramRun run = RunProgram(QString::fromUtf8(c.program), c.arguments, platform);
    // Both runs share one test, so the messages must say which of them failed.
    const std::string where = platform.isEmpty() ? "without a display" : "with a display";
    EXPECT_EQ(run.exitCode, c.exitCode) << where << ": " << run.err.toStdString();
    // An empty string is not nullptr: a row with "" demands that nothing at all is printed on
    // standard output.
    if (c.out)
      EXPECT_EQ(run.out, QByteArray(c.out)) << where;
    else
      EXPECT_TRUE(run.out.contains(c.outHolds)) << where << ": " << run.out.toStdString();
    EXPECT_EQ(run.err, QByteArray(c.err)) << where;
  }
}

// The error rows fix the exact wording, including the program's name in both lines. For "-platform
// x" the message must name 'platform' as a whole: the word is neither split into single letters
// nor accepted as an option of Qt's own. The lambda at the end turns `name` into the test's
// suffix, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"PlayerVersion", "quizplay", {"--version"}, 0, "quizplay 1.0\n", nullptr, ""},
        CommandLineCase{"CreatorVersion", "quizmake", {"-v"}, 0, "quizmake 1.0\n", nullptr, ""},
        CommandLineCase{"PlayerHelp", "quizplay", {"--help"}, 0, nullptr, "--dump <file>", ""},
        CommandLineCase{"CreatorHelp", "quizmake", {"-h"}, 0, nullptr, "--check", ""},
        CommandLineCase{"PlayerUnknownOption",
                        "quizplay",
                        {"--bogus"},
                        2,
                        "",
                        nullptr,
                        "quizplay: Unknown option 'bogus'.\nTry 'quizplay --help' for more information.\n"},
        CommandLineCase{"CreatorUnknownOption",
                        "quizmake",
                        {"--bogus", "quiz.thq"},
                        2,
                        "",
                        nullptr,
                        "quizmake: Unknown option 'bogus'.\nTry 'quizmake --help' for more information.\n"},
        CommandLineCase{"PlayerQtStyleOptionIsNamedWhole",
                        "quizplay",
                        {"-platform", "x"},
                        2,
                        "",
                        nullptr,
                        "quizplay: Unknown option 'platform'.\nTry 'quizplay --help' for more information.\n"},
        CommandLineCase{"CreatorSingleDashWordIsOneOption",
                        "quizmake",
                        {"-style", "fusion", "quiz.thq"},
                        2,
                        "",
                        nullptr,
                        "quizmake: Unknown option 'style'.\nTry 'quizmake --help' for more information.\n"},
        CommandLineCase{"PlayerMissingValue",
                        "quizplay",
                        {"--dump"},
                        2,
                        "",
                        nullptr,
                        "quizplay: Missing value after '--dump'.\nTry 'quizplay --help' for more information.\n"}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });

}  // namespace
