#include "quizfile/message_sink.h"

#include <gtest/gtest.h>

#include "doubles/temp_quiz.h"
#include "quizfile/multiple_choice.h"

namespace {

// The command line keeps the first 1,000 messages of a section and then one
// line with the count of the rest, for each section anew.
TEST(CollectingMessageSinkTest, KeepsAThousandMessagesPerSectionAndCountsTheRest) {
  testing_doubles::TempQuizFolder folder;
  const QString path =
      folder.write("flood.thq", testing_doubles::CrLfLines(testing_doubles::FloodingMultipleChoice(2000)));

  struct Unlimited : quizfile::MessageSink {
    void showMessage(const QString& text) override { messages.append(text); }
    QStringList messages;
  } unlimited;
  quizfile::ReadMultipleChoiceSection(path, unlimited);
  ASSERT_GT(unlimited.messages.size(), 2 * quizfile::kCollectedMessageLimit);

  quizfile::CollectingMessageSink sink;
  quizfile::ReadMultipleChoiceSection(path, sink);
  ASSERT_EQ(sink.messages.size(), quizfile::kCollectedMessageLimit + 1);
  EXPECT_EQ(sink.messages.mid(0, quizfile::kCollectedMessageLimit),
            unlimited.messages.mid(0, quizfile::kCollectedMessageLimit));
  const qsizetype more = unlimited.messages.size() - quizfile::kCollectedMessageLimit;
  EXPECT_EQ(sink.messages.last(), quizfile::MoreMessagesLine(more));
  EXPECT_EQ(sink.messages.last(), QStringLiteral("... and %1 more messages for this quiz section.").arg(more));

  // A second section starts with a fresh count; below the limit, no line is added.
  sink.beginSection();
  for (int i = 0; i < 3; ++i) sink.showMessage(QStringLiteral("second %1").arg(i));
  EXPECT_EQ(sink.messages.size(), quizfile::kCollectedMessageLimit + 4);
  EXPECT_EQ(sink.messages.last(), "second 2");
}

}  // namespace
