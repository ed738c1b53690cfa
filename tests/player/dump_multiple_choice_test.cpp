/*
 * Runs the quiz program's dump on small temporary quiz files and checks the JSON it gives for the
 * multiple choice section. One quiz is read with a complaint and the other fails, which separates
 * a mistake that is only reported from one that discards the questions.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "doubles/program_run.h"
#include "doubles/temp_quiz.h"

using testing_doubles::CrLfLines;
using testing_doubles::QuizplayDump;
using testing_doubles::TempQuizFolder;

namespace {

TEST(DumpMultipleChoice, PrintsWhatTheWindowWouldRead) {
  TempQuizFolder folder;
  // Question 2 is indented and has a capital C as its answer, yet comes out trimmed with "c".
  // Question 3 has a blank line where its answer belongs, which yields a message but still counts.
  const QString path = folder.write(
      "quiz.thq", CrLfLines({"|multiple choice|", "2. Second", "     a. x", "     b. y", "     c. z", "   C",
                             "url. pages/p.html", "mm. bell.wav", "3. Third", "a. x", "b. y", "c. z", "", "|end|"}));
  const QJsonObject section = QuizplayDump(path).value("multipleChoice").toObject();
  EXPECT_EQ(section.value("outcome").toString(), "read");
  EXPECT_EQ(section.value("messages").toArray(),
            QJsonArray{"Mistake in question file. No right answer indicated for question  3"});
  EXPECT_EQ(section.value("questionCount").toInt(), 2);
  const QJsonArray questions = section.value("questions").toArray();
  // The list has a fixed 30 places, with question n at index n - 1. The quiz starts at 2, so index
  // 0 is empty.
  ASSERT_EQ(questions.size(), 30);
  EXPECT_EQ(questions[0].toObject().value("text").toString(), "");
  const QJsonObject second{{"text", "Second"},        {"choiceA", "a. x"},      {"choiceB", "b. y"},
                           {"choiceC", "c. z"},       {"rightLetter", "c"},     {"infoUrl", "pages/p.html"},
                           {"mediaFile", "bell.wav"}};
  EXPECT_EQ(questions[1].toObject(), second);
}

TEST(DumpMultipleChoice, AFailedReadingCountsNoQuestions) {
  TempQuizFolder folder;
  // Question 1 is complete, but the stray "oops" has no full stop, and the count falls back to 0.
  const QString path =
      folder.write("quiz.thq", CrLfLines({"|multiple choice|", "1. One", "a.", "b.", "c.", "a", "oops", "|end|"}));
  const QJsonObject section = QuizplayDump(path).value("multipleChoice").toObject();
  EXPECT_EQ(section.value("outcome").toString(), "failed");
  EXPECT_EQ(section.value("questionCount").toInt(), 0);
  EXPECT_EQ(section.value("messages").toArray(),
            QJsonArray{"no . where one expected. Question file must be redone."});
}

}  // namespace
