/*
 * Exercises the conversion of choice questions between GIFT text and the quiz's "|choice|"
 * section, in both directions. ChoiceQuiz builds the expected section text once for the whole
 * suite: import tests compare it with what ImportGift returns, while the export test writes it to
 * a temporary folder, hands the path to ExportGift and feeds the GIFT text back into ImportGift.
 * The report that comes with each result is checked beside the text, because a question may arrive
 * intact while something around it, such as an odd weight, is counted as dropped.
 */
#include <gtest/gtest.h>

#include "doubles/temp_quiz.h"
#include "quizfile/gift/gift_mapping.h"

using namespace quizfile;
using testing_doubles::CrLfLines;
using testing_doubles::TempQuizFolder;

namespace {

QString Lines(const QStringList& lines) { return lines.join(u'\n') + u'\n'; }

// The choice section of `items` as the import lays it out.
QString ChoiceQuiz(const QList<QStringList>& items) {
  // Each item holds the question text, the key and then the answers, so an item needs at least its
  // first two entries.
  QStringList lines{"|choice|"};
  int number = 0;
  for (const QStringList& item : items) {
    lines.append(QStringLiteral("%1. %2").arg(++number).arg(item.at(0)));
    // Answers start at index 2, hence the - 2: index 2 gives the letter "a" and index 4 gives "c".
    for (qsizetype i = 2; i < item.size(); ++i)
      lines.append(QStringLiteral("     %1. %2").arg(QChar(u'a' + static_cast<int>(i) - 2)).arg(item.at(i)));
    lines += QStringList{"   " + item.at(1), "url. ", "mm. "};
  }
  return CrLfLines(lines + QStringList{"", "", "|end|"});
}

TEST(ChoiceGiftImport, TwoFourAndFiveAnswersAndSeveralRightBecomeChoiceQuestions) {
  const GiftImport imported = ImportGift(Lines({
      "Is it raining? {~ =yes ~no}",  // the empty text before the first "~" is no answer
      "",
      "Largest planet? {~Mars =Jupiter ~Venus ~Earth}",
      "",
      "::Five::Smallest planet? {~Mars ~Venus =Mercury ~Earth ~Neptune}",
      "",
      "Which are primes? {~%50%2 ~%50%3 ~%-100%4}",
      "",
      "Two right by equals {=a =b ~c}",
      "",
      "Three, one right {=x ~y ~z}",
  }));
  ASSERT_TRUE(imported.quizText);
  // Three answers with one right are the form of the multiple-choice section, so the last GIFT
  // question opens the quiz. It is number 1 there because each section counts for itself.
  EXPECT_TRUE(imported.quizText->startsWith(CrLfLines({"|multiple choice|", "1. Three, one right"})))
      << imported.quizText->toStdString();
  const QString choice = ChoiceQuiz({{"Is it raining?", "a", "yes", "no"},
                                     {"Largest planet?", "b", "Mars", "Jupiter", "Venus", "Earth"},
                                     {"Smallest planet?", "c", "Mars", "Venus", "Mercury", "Earth", "Neptune"},
                                     {"Which are primes?", "ab", "2", "3", "4"},
                                     {"Two right by equals", "ab", "a", "b", "c"}});
  // The choice section closes the quiz, so comparing the end covers its numbering, answers and
  // keys at once. The weights 50, 50 and -100 give the key "ab", the same as two answers marked
  // "=".
  EXPECT_TRUE(imported.quizText->endsWith(choice)) << imported.quizText->toStdString();
  EXPECT_TRUE(imported.report.leftOut.isEmpty()) << imported.report.leftOut.join(u'\n').toStdString();
  EXPECT_EQ(imported.report.summary,
            "Carried over: 1 multiple choice, 0 true/false, 0 fill in the blank, 0 essay, "
            "0 matching, 5 choice.");
}

// The choice section takes multiple-choice questions of GIFT: their
// explanations go with them, not to the multiple-choice question read last.
TEST(ChoiceGiftImport, AnExplanationStaysWithTheChoiceQuestion) {
  const GiftImport imported = ImportGift(Lines({"Three {=a ~b ~c}", "", "Four {=a ~b ~c ~d ####Because four}"}));
  ASSERT_TRUE(imported.quizText);
  EXPECT_EQ(imported.quizText->count(QStringLiteral("why. ")), 1) << imported.quizText->toStdString();
  // The explanation belongs behind the empty "mm. " line of the question with four answers,
  // although the question with three goes to another section.
  EXPECT_TRUE(imported.quizText->contains(CrLfLines({"     d. d", "   a", "url. ", "mm. ", "why. Because four"})))
      << imported.quizText->toStdString();
}

TEST(ChoiceGiftImport, PartialWeightsAreDroppedAndCounted) {
  const GiftImport imported = ImportGift(Lines({"Pick {~%70%a ~%30%b ~%-100%c}", "", "One {=%90%a ~b}"}));
  ASSERT_TRUE(imported.quizText);
  // Both positive weights make an answer right, whatever their size, so 70 and 30 give "ab".
  EXPECT_TRUE(imported.quizText->contains(CrLfLines({"   ab"}))) << imported.quizText->toStdString();
  // The three are 70, 30 and 90. The -100 of a wrong answer is not counted; the export writes that
  // weight itself.
  EXPECT_TRUE(imported.report.dropped.contains("Dropped: 3 answer weights."))
      << imported.report.dropped.join(u'\n').toStdString();
}

TEST(ChoiceGiftExport, OneRightIsEqualsAndTildesSeveralAreWeightsSummingToAHundred) {
  TempQuizFolder folder;
  const QString quiz =
      folder.write(QStringLiteral("q.thq"), ChoiceQuiz({{"Is it raining?", "a", "yes", "no"},
                                                        {"Which are primes?", "abd", "2", "3", "4", "5"},
                                                        {"Which are even?", "ac", "2", "3", "4", "5", "7"}}));
  const GiftExport exported = ExportGift(quiz);
  ASSERT_TRUE(exported.giftText) << exported.failure.toStdString();
  // Several right answers share 100 in whole numbers and the last right one takes the remainder:
  // three give 33, 33 and 34, two give 50 each. Wrong answers get -100.
  EXPECT_EQ(*exported.giftText,
            Lines({"Is it raining? {=yes ~no}", "", "Which are primes? {~%33%2 ~%33%3 ~%-100%4 ~%34%5}", "",
                   "Which are even? {~%50%2 ~%-100%3 ~%50%4 ~%-100%5 ~%-100%7}", ""}));
  EXPECT_EQ(exported.report.summary,
            "Carried over: 0 multiple choice, 0 true/false, 0 fill in the blank, 0 essay, "
            "0 matching, 3 choice.");
  // And back: the same questions.
  const GiftImport back = ImportGift(*exported.giftText);
  ASSERT_TRUE(back.quizText);
  EXPECT_EQ(*back.quizText, ChoiceQuiz({{"Is it raining?", "a", "yes", "no"},
                                        {"Which are primes?", "abd", "2", "3", "4", "5"},
                                        {"Which are even?", "ac", "2", "3", "4", "5", "7"}}));
  // The uneven 33, 33, 34 split must count as no loss on the way back, or the report would not be
  // complete.
  EXPECT_TRUE(back.report.complete()) << back.report.lines().join(u'\n').toStdString();
}

}  // namespace
