#include <gtest/gtest.h>

#include <QFile>

#include "doubles/temp_quiz.h"
#include "player/essay_drafts.h"

using player::EssayDrafts;

namespace {

TEST(EssayDraftNames, TwoQuizzesOfOneNameInDifferentFoldersKeepSeparateDrafts) {
  const QString first = EssayDrafts::FileNameFor("/home/a/unit 1/quiz.thq");
  EXPECT_NE(first, EssayDrafts::FileNameFor("/home/a/unit 2/quiz.thq"));
  EXPECT_EQ(first, EssayDrafts::FileNameFor("/home/a/unit 1/../unit 1/quiz.thq"));
  EXPECT_TRUE(first.startsWith("quiz-")) << first.toStdString();
}

TEST(EssayDraftFile, ADraftWithoutAnyAnswerIsNoDraft) {
  testing_doubles::TempQuizFolder folder;
  EssayDrafts drafts(folder.path("quiz.thq"), folder.path("drafts"));
  drafts.keep({"first", ""});
  EXPECT_TRUE(drafts.flush());
  ASSERT_TRUE(drafts.load());
  EXPECT_EQ(drafts.load()->answers, (QStringList{"first", ""}));
  drafts.keep({"", ""});
  EXPECT_TRUE(drafts.flush());
  EXPECT_FALSE(drafts.load());
  EXPECT_FALSE(QFile::exists(drafts.filePath()));
}

}  // namespace
