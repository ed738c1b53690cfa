/*
 * Checks how essay drafts are named, kept and protected. A draft is handed over with keep and
 * reaches the disk on flush, and load then reads it back, so the tests flush before they look at
 * the result.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>

#include "doubles/file_system_limits.h"
#include "doubles/temp_quiz.h"
#include "player/essay_drafts.h"

using player::EssayDrafts;

namespace {

TEST(EssayDraftNames, TwoQuizzesOfOneNameInDifferentFoldersKeepSeparateDrafts) {
  const QString first = EssayDrafts::FileNameFor("/home/a/unit 1/quiz.thq");
  EXPECT_NE(first, EssayDrafts::FileNameFor("/home/a/unit 2/quiz.thq"));
  // The path is tidied before the name is made from it, so a detour through the parent folder
  // leads to the same draft.
  EXPECT_EQ(first, EssayDrafts::FileNameFor("/home/a/unit 1/../unit 1/quiz.thq"));
  EXPECT_TRUE(first.startsWith("quiz-")) << first.toStdString();
}

TEST(EssayDraftFile, ADraftWithoutAnyAnswerIsNoDraft) {
  testing_doubles::TempQuizFolder folder;
  EssayDrafts drafts(folder.path("quiz.thq"), folder.path("drafts"));
  drafts.keep({"first", ""});
  EXPECT_TRUE(drafts.flush());
  ASSERT_TRUE(drafts.load());
  // The empty second answer is kept, so each answer stays at its own position.
  EXPECT_EQ(drafts.load()->answers, (QStringList{"first", ""}));
  // With all answers empty, flush still succeeds but removes the file written above.
  drafts.keep({"", ""});
  EXPECT_TRUE(drafts.flush());
  EXPECT_FALSE(drafts.load());
  EXPECT_FALSE(QFile::exists(drafts.filePath()));
}

// A draft that cannot be written whole (the disk is full) leaves the one
// before it as it was, and says why once.
class DraftOnAFullDisk : public testing_doubles::FullDisk {};

TEST_F(DraftOnAFullDisk, KeepsTheEarlierDraftAndSaysTheDiskIsFull) {
  EssayDrafts drafts(folder.filePath("quiz.thq"), folder.filePath("drafts"));
  QSignalSpy failures(&drafts, &EssayDrafts::writeFailed);
  drafts.keep({"a good first answer"});
  ASSERT_TRUE(drafts.flush());
  // About 200,000 characters are more than the small disk can take, so this flush fails after an
  // earlier one has succeeded.
  drafts.keep({QString(200 * 1024, u'x')});
  EXPECT_FALSE(drafts.flush());
  ASSERT_TRUE(drafts.load());
  EXPECT_EQ(drafts.load()->answers, QStringList{"a good first answer"});
  ASSERT_EQ(failures.size(), 1);
  EXPECT_EQ(failures.first().first().toString(), QStringLiteral("The disk is full"));
}

}  // namespace
