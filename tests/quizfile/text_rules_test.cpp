#include <gtest/gtest.h>

#include "quizfile/text_rules.h"

using namespace quizfile;

namespace {

TEST(TextRules, TrimRemovesBlanksOnlyNeverTabs) {
  EXPECT_EQ(TrimBlanks(u"  a b  "), "a b");
  EXPECT_EQ(TrimBlanks(u"\ta. x\t"), "\ta. x\t");
  EXPECT_EQ(TrimBlanks(u" \t "), "\t");
  EXPECT_EQ(TrimBlanks(u"    "), "");
}

TEST(TextRules, MessageNumberHasOneLeadingBlankWhereASignWouldStand) {
  EXPECT_EQ(MessageNumber(3), " 3");
  EXPECT_EQ(MessageNumber(0), " 0");
  EXPECT_EQ(MessageNumber(-4), "-4");
  EXPECT_EQ(QStringLiteral("question ") + MessageNumber(12), "question  12");
}

TEST(TextRules, CaptionNumberWritesNothingForZero) {
  EXPECT_EQ(CaptionNumber(0), "");
  EXPECT_EQ(CaptionNumber(7), "7");
  EXPECT_EQ(CaptionNumber(30), "30");
}

TEST(TextRules, LeadingNumberReadsTheNumberAReplyBeginsWith) {
  const std::pair<const char16_t*, double> cases[] = {
      {u"7 items", 7}, {u"2.5", 2.5}, {u"abc", 0}, {u"", 0},   {u"  19.6", 19.6}, {u"-3", -3}, {u"20.4x", 20.4},
      {u".5", 0.5},    {u"1e1", 10},  {u"3e", 3},  {u"+4", 4}, {u"5,5", 5},       {u"- 3", 0}, {u"0.9", 0.9},
  };
  for (const auto& [reply, expected] : cases)
    EXPECT_DOUBLE_EQ(LeadingNumber(reply), expected) << QString::fromUtf16(reply).toStdString();
}

TEST(TextRules, RoundHalfEvenSendsHalvesToTheEvenNeighbour) {
  const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4},   {4.5, 4},  {19.6, 20}, {0.5, 0},
                                          {1.5, 2}, {-2.5, -2}, {2.49, 2}, {7, 7},     {-1.6, -2}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

TEST(TextRules, HeadNumberAcceptsAnOptionalSignAndDecimalDigits) {
  const std::pair<const char16_t*, std::optional<int>> cases[] = {
      {u"3", 3},   {u" 12 ", 12}, {u"-2", -2}, {u"+5", 5},          {u"007", 7},  {u"url", {}},         {u"", {}},
      {u"3a", {}}, {u"1 2", {}},  {u"-", {}},  {u"Question 4", {}}, {u"\t3", {}}, {u"99999999999", {}},
  };
  for (const auto& [head, expected] : cases)
    EXPECT_EQ(HeadNumber(head), expected) << QString::fromUtf16(head).toStdString();
}

TEST(TextRules, HeadAndTextAroundTheFirstPoint) {
  EXPECT_EQ(HeadBeforeFirstPoint(u" 3. Is 2.5 more than 2.05? "), "3");
  EXPECT_EQ(TextAfterFirstPoint(u"3. Is 2.5 more than 2.05? "), "Is 2.5 more than 2.05?");
  EXPECT_EQ(TextAfterFirstPoint(u"4."), "");
  EXPECT_EQ(TextAfterFirstPoint(u"no point"), "");
}

}  // namespace
