/*
 * Runs the quiz program as a separate process and checks its dump from outside: the list of
 * section kinds, the settings, and the exit status and error output for a file that cannot be
 * read. Small quizzes are written to a temporary folder, while the sample quiz is read from the
 * build's own folder.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "doubles/program_run.h"
#include "doubles/temp_quiz.h"

namespace {

using testing_doubles::ProgramRun;
using testing_doubles::QuizplayDump;
using testing_doubles::RunProgram;

ProgramRun RunQuizplay(const QStringList& arguments) { return RunProgram(QStringLiteral("quizplay"), arguments); }

TEST(QuizplayDump, PrintsTheScanAsJsonWithoutADisplay) {
  testing_doubles::TempQuizFolder folder;
  // The essay marker comes second and after other text on its line, yet it is found and listed
  // first, so the list does not follow the order in the file.
  const QString path = folder.write("quiz.thq", "|fill in the blank|\r\n|end|\r\nintro |essay|\r\n|end|\r\n");
  EXPECT_EQ(QuizplayDump(path).value("scan").toArray(), (QJsonArray{"Essay", "FillInBlank"}));
}

TEST(QuizplayDump, AnUnreadableFileGivesOneLineOnStandardErrorAndStatus2) {
  const ProgramRun run = RunQuizplay({QStringLiteral("--dump"), QStringLiteral("/nonexistent/quiz.thq")});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.out.isEmpty());
  // Exactly one line break means one line of error text, and standard output stays empty so that a
  // reader of the JSON gets no partial document.
  EXPECT_EQ(run.err.count('\n'), 1);
  EXPECT_TRUE(run.err.contains("/nonexistent/quiz.thq")) << run.err.toStdString();
}

TEST(QuizplayDump, TheSampleQuizHoldsAllFiveKinds) {
  EXPECT_EQ(QuizplayDump(QStringLiteral(BIN_DIR "/samples/solar_system.thq")).value("scan").toArray(),
            (QJsonArray{"MultipleChoice", "Matching", "Essay", "TrueFalse", "FillInBlank"}));
}

TEST(QuizplayDump, ASettingsSectionChangesNothingButItsOwnKey) {
  QFile sample(QStringLiteral(BIN_DIR "/samples/solar_system.thq"));
  ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
  const QByteArray text = sample.readAll();
  const QByteArray settings = "|settings|\r\ntime limit: 20\r\nshuffle questions: yes\r\npass mark: 60\r\n|end|\r\n";
  testing_doubles::TempQuizFolder folder;
  // The dump without settings is the yardstick; the same section is then put before and after the
  // same text to show that its position does not matter.
  const QJsonObject plain = QuizplayDump(folder.writeBytes("plain.thq", text));
  QJsonObject first = QuizplayDump(folder.writeBytes("first.thq", settings + text));
  QJsonObject last = QuizplayDump(folder.writeBytes("last.thq", text + settings));
  EXPECT_FALSE(plain.contains("settings")) << "a quiz without settings keeps its dump";
  // The quiz never mentions shuffling choices, but the dump still lists that setting, as false.
  const QJsonObject expected{{"timeLimitMinutes", 20},
                             {"shuffleQuestions", true},
                             {"shuffleChoices", false},
                             {"passMarkPercent", 60},
                             {"messages", QJsonArray{}}};
  // Taking the settings out also removes the key, so the comparisons below cover everything else
  // in the dump.
  EXPECT_EQ(first.take("settings").toObject(), expected);
  EXPECT_EQ(last.take("settings").toObject(), expected);
  EXPECT_EQ(first, plain);
  EXPECT_EQ(last, plain);
}

}  // namespace
