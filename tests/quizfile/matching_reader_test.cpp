/*
 * Checks that reading the matching section from a path that cannot be opened sends one message
 * naming the path and gives no terms.
 */
#include <gtest/gtest.h>

#include "doubles/temp_quiz.h"
#include "quizfile/matching.h"

using namespace quizfile;
using testing_doubles::TempQuizFolder;

namespace {

TEST(MatchingReader, AQuizThatCannotBeOpenedIsReportedAndGivesNoTerms) {
  TempQuizFolder folder;
  CollectingMessageSink sink;
  const SectionRead<MatchingSection> result = ReadMatchingSection(folder.path("gone.thq"), sink);
  // The multiple-choice reader answers Failed in the same situation.
  EXPECT_EQ(result.outcome, ReadOutcome::Read);
  EXPECT_EQ(result.section.termCount, 0);
  ASSERT_EQ(sink.messages.size(), 1);
  EXPECT_TRUE(sink.messages[0].startsWith("Cannot open the quiz file " + folder.path("gone.thq") + ": "));
}

}  // namespace
