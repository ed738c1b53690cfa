/*
 * Checks two limits of ReadEssaySection: how it treats more questions than the section can hold,
 * and what it gives for a file it cannot open. The first test reads text built in memory, the
 * second a path in a temporary folder where no file was written.
 */
#include <gtest/gtest.h>

#include "doubles/quiz_reading.h"
#include "doubles/temp_quiz.h"
#include "quizfile/essay.h"

using namespace quizfile;
using testing_doubles::CrLfLines;
using testing_doubles::ReadQuizText;
using testing_doubles::TempQuizFolder;

namespace {

QString Section(const QStringList& body) { return CrLfLines(QStringList{"|essay|"} + body + QStringList{"|end|"}); }

QStringList TwentyOneQuestions() {
  QStringList lines;
  // The twenty-first line repeats number 20, so the count passes the limit while the numbers stay
  // inside the table.
  for (int i = 1; i <= 21; ++i) lines << QStringLiteral("%1. Q%1").arg(i > 20 ? 20 : i);
  return lines << "url. after the twenty-first";
}

TEST(EssayReader, CapsTheCountAtTwentyAndDropsTargetsBeyondTheTable) {
  const SectionRead<EssaySection> read = ReadQuizText(ReadEssaySection, Section(TwentyOneQuestions())).result;
  ASSERT_EQ(read.outcome, ReadOutcome::Read);
  EXPECT_EQ(read.section.questionCount, kMaxEssayQuestions);
  // The blank after the point is kept as part of an essay question's text.
  EXPECT_EQ(read.section.question(20), " Q20");
  EXPECT_EQ(read.section.infoTarget(20), QString());  // the url line came after 21 question lines
}

TEST(EssayReader, AFileThatCannotBeOpenedIsReportedAndGivesNoSection) {
  TempQuizFolder folder;
  CollectingMessageSink sink;
  // A file that cannot be opened counts as having no essay section, and the sink still gets one
  // message.
  EXPECT_EQ(ReadEssaySection(folder.path("moved.thq"), sink).outcome, ReadOutcome::NoSection);
  ASSERT_EQ(sink.messages.size(), 1);
  EXPECT_TRUE(sink.messages[0].startsWith("Cannot open the quiz file " + folder.path("moved.thq") + ": "));
}

}  // namespace
