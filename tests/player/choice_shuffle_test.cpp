// The drawn order of choices: uniform, the same for an attempt's seed, and
// relettered with the right answer following its text.

#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "player/choice_shuffle.h"
#include "player/main_window.h"
#include "player/player_fixture.h"

using namespace player;

namespace {

// Tallies which item lands in which place over 36000 draws and compares each cell with an even
// share: 12000 per cell for 3 items, 4000 for 9, give or take 8 percent (960 and 320). The seeds
// are fixed, so the tallies come out the same on each run.
TEST(DrawOrder, EveryItemLandsInEveryPlaceEquallyOften) {
  for (const int count : {3, 9}) {
    constexpr int kDraws = 36000;
    std::vector<std::vector<int>> seen(static_cast<size_t>(count), std::vector<int>(static_cast<size_t>(count)));
    for (int draw = 0; draw < kDraws; ++draw) {
      // Thirty draws share a seed and differ only in the question number, so draw 31 uses the
      // second seed with number 2. An order that ignored either argument would repeat itself and
      // skew the tally.
      const std::vector<int> order = DrawOrder(count, 0x5eedULL + static_cast<quint64>(draw / 30), draw % 30 + 1);
      for (int place = 0; place < count; ++place) ++seen[static_cast<size_t>(place)][static_cast<size_t>(order[place])];
    }
    const double expected = double(kDraws) / count;
    for (int place = 0; place < count; ++place)
      for (int item = 0; item < count; ++item)
        EXPECT_NEAR(seen[static_cast<size_t>(place)][static_cast<size_t>(item)], expected, expected * 0.08)
            << count << " items, item " << item << " in place " << place;
  }
}

TEST(DrawOrder, TheSameSeedAndQuestionGiveTheSameOrder) {
  EXPECT_EQ(DrawOrder(9, 42, 3), DrawOrder(9, 42, 3));
  int differing = 0;
  // Two of the nine-item orders may coincide by chance, so the bound asks for more than 15
  // differences out of 20 rather than all of them.
  for (int number = 1; number <= 20; ++number) differing += DrawOrder(9, 42, number) != DrawOrder(9, 43, number);
  EXPECT_GT(differing, 15) << "another attempt draws anew";
}

TEST(ShuffleChoices, ReletteresTheChoicesAndTheRightAnswerFollowsItsText) {
  quizfile::MultipleChoiceSection section;
  section.questionCount = 20;
  // All twenty questions are alike, so only the drawing can make them differ. The "B)" among "a."
  // and "c." lets the test see whether the capital and the bracket travel with the text.
  for (int number = 1; number <= 20; ++number)
    section.slot(number) = {"Sky?", "a. red", "B) blue", "c. green", "b", {}, {}};
  // The section is rewritten in place, and the returned object is what still leads from a shown
  // letter to the letter in the file.
  const FileLetters fileLetters = ShuffleChoices(section, 7);
  int blueFirst = 0;
  for (int number = 1; number <= 20; ++number) {
    const quizfile::MultipleChoiceQuestion& q = section.slot(number);
    const QString shown[] = {q.choiceA, q.choiceB, q.choiceC};
    for (int place = 0; place < 3; ++place) {
      EXPECT_EQ(shown[place].front().toLower(), QChar(u'a' + place)) << shown[place].toStdString();
      // Each shown letter leads back to the file's letter of its text.
      const QString fileLetter = fileLetters.of(number, QString(QChar(u'a' + place)));
      // If green is drawn first it is shown as "a. green", and looking up "a" must give "c", its
      // letter in the file.
      EXPECT_EQ(fileLetter, shown[place].endsWith("red") ? "a" : shown[place].endsWith("blue") ? "b" : "c");
      if (shown[place].endsWith("blue")) {
        EXPECT_EQ(q.rightLetter, QString(QChar(u'a' + place)));
      }
    }
    // The three shown letters together stand for all three file letters whatever the draw, so the
    // result is "abc" for each question.
    EXPECT_EQ(fileLetters.of(number, "cba"), "abc") << "a set comes back in letter order";
    blueFirst += q.choiceA.endsWith("blue");
    EXPECT_TRUE(q.choiceA.endsWith("blue") ? q.choiceA.startsWith("A)") : true) << "the letter keeps its case and mark";
  }
  // Together the two bounds rule out a draw that leaves blue in one place for all twenty
  // questions.
  EXPECT_GT(blueFirst, 0);
  EXPECT_LT(blueFirst, 20);
  EXPECT_EQ(FileLetters().of(3, "ca"), "ca") << "nothing drawn: the letters as shown";
}

class ShuffledQuizTest : public player_testing::PlayerWindowTest {};

TEST_F(ShuffledQuizTest, ReopeningTheQuizKeepsTheAttemptsSeed) {
  const QTemporaryDir attempts;
  services.attemptFolder = attempts.path();
  const QString quiz =
      folder.write(QStringLiteral("shuffled.thq"),
                   testing_doubles::CrLfLines({"|settings|", "shuffle choices: yes", "|end|", "|multiple choice|",
                                               "1. Sky?", "a. red", "b. blue", "c. green", "b", "|end|"}));
  quint64 seeds[2] = {};
  // Each pass builds a window on the same quiz file and destroys it at the end of the pass, so the
  // second start finds what the first left in the attempt folder.
  for (quint64& seed : seeds) {
    MainQuizWindow window(services);
    window.startUp(quiz);
    EXPECT_TRUE(context.shuffleChoices);
    seed = context.attemptSeed;
  }
  // The array starts at zero, so without this check two seeds that were never set would pass as
  // equal.
  EXPECT_NE(seeds[0], 0u);
  EXPECT_EQ(seeds[0], seeds[1]);
}

}  // namespace
