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
  const QString path = folder.write("quiz.thq", "|fill in the blank|\r\n|end|\r\nintro |essay|\r\n|end|\r\n");
  EXPECT_EQ(QuizplayDump(path).value("scan").toArray(), (QJsonArray{"Essay", "FillInBlank"}));
}

TEST(QuizplayDump, AnUnreadableFileGivesOneLineOnStandardErrorAndStatus2) {
  const ProgramRun run = RunQuizplay({QStringLiteral("--dump"), QStringLiteral("/nonexistent/quiz.thq")});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.out.isEmpty());
  EXPECT_EQ(run.err.count('\n'), 1);
  EXPECT_TRUE(run.err.contains("/nonexistent/quiz.thq")) << run.err.toStdString();
}

TEST(QuizplayDump, TheSampleQuizHoldsAllFiveKinds) {
  EXPECT_EQ(QuizplayDump(QStringLiteral(BIN_DIR "/samples/solar_system.thq")).value("scan").toArray(),
            (QJsonArray{"MultipleChoice", "Matching", "Essay", "TrueFalse", "FillInBlank"}));
}

}  // namespace
