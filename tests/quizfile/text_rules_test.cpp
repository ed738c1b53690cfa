/*
 * Pins the small text and number rules that quiz reading builds on, mostly with tables of input
 * and expected result. Several rules differ on purpose over the same input: a number at the start
 * of a reply tolerates what follows it, while a question's number has to fill its whole head. An
 * empty optional means that the text is no number, which keeps it apart from a real 0.
 */
#include <gtest/gtest.h>

#include <limits>

#include "quizfile/text_rules.h"

using namespace quizfile;

namespace {

TEST(TextRules, TrimRemovesBlanksOnlyNeverTabs) {
  EXPECT_EQ(TrimBlanks(u"  a b  "), "a b");
  EXPECT_EQ(TrimBlanks(u"\ta. x\t"), "\ta. x\t");
  // Trimming stops at the tab, so the blanks around it go and the tab itself stays.
  EXPECT_EQ(TrimBlanks(u" \t "), "\t");
  EXPECT_EQ(TrimBlanks(u"    "), "");
}

TEST(TextRules, MessageNumberHasOneLeadingBlankWhereASignWouldStand) {
  EXPECT_EQ(MessageNumber(3), " 3");
  EXPECT_EQ(MessageNumber(0), " 0");
  EXPECT_EQ(MessageNumber(-4), "-4");
  // The doubled blank is intended: one comes from the text and one stands in the place of the
  // sign.
  EXPECT_EQ(QStringLiteral("question ") + MessageNumber(12), "question  12");
}

TEST(TextRules, CaptionNumberWritesNothingForZero) {
  EXPECT_EQ(CaptionNumber(0), "");
  EXPECT_EQ(CaptionNumber(7), "7");
  EXPECT_EQ(CaptionNumber(30), "30");
}

TEST(TextRules, LeadingNumberReadsTheNumberAReplyBeginsWith) {
  // Reading stops at the first character that cannot continue the number, so "5,5" gives 5 and
  // "3e" gives 3, while "1e1" is a complete exponent and gives 10. Text without a number at its
  // start gives 0, as does "- 3", where a blank parts the sign from the digit.
  const std::pair<const char16_t*, double> cases[] = {
      {u"7 items", 7}, {u"2.5", 2.5}, {u"abc", 0}, {u"", 0},   {u"  19.6", 19.6}, {u"-3", -3}, {u"20.4x", 20.4},
      {u".5", 0.5},    {u"1e1", 10},  {u"3e", 3},  {u"+4", 4}, {u"5,5", 5},       {u"- 3", 0}, {u"0.9", 0.9},
  };
  for (const auto& [reply, expected] : cases)
    EXPECT_DOUBLE_EQ(LeadingNumber(reply), expected) << QString::fromUtf16(reply).toStdString();
}

TEST(TextRules, RoundHalfEvenSendsHalvesToTheEvenNeighbour) {
  // Only exact halves go to the even side: 2.5 gives 2 and 3.5 gives 4, but 2.49 and 19.6 go to
  // the nearest whole number. These halves are exact in binary, so no rounding error blurs the
  // table.
  const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4},   {4.5, 4},  {19.6, 20}, {0.5, 0},
                                          {1.5, 2}, {-2.5, -2}, {2.49, 2}, {7, 7},     {-1.6, -2}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

TEST(TextRules, HeadNumberAcceptsAnOptionalSignAndDecimalDigits) {
  // Blanks around the number are dropped, but a tab is not, so "\t3" is refused. A value beyond
  // int gives no number instead of a wrapped one.
  const std::pair<const char16_t*, std::optional<int>> cases[] = {
      {u"3", 3},   {u" 12 ", 12}, {u"-2", -2}, {u"+5", 5},          {u"007", 7},  {u"url", {}},         {u"", {}},
      {u"3a", {}}, {u"1 2", {}},  {u"-", {}},  {u"Question 4", {}}, {u"\t3", {}}, {u"99999999999", {}},
  };
  for (const auto& [head, expected] : cases)
    EXPECT_EQ(HeadNumber(head), expected) << QString::fromUtf16(head).toStdString();
}

// The one number reader under every question and term number: digits and
// nothing else, up to the int range; HeadNumber adds the sign, with the lowest
// int, whose magnitude is beyond the range, among its values.
TEST(TextRules, NumbersAreDigitsWithinTheIntRange) {
  // U+0663 is a digit in Unicode but not one of 0 to 9, and is refused.
  const std::pair<const char16_t*, std::optional<int>> digits[] = {
      {u"12", 12}, {u"0", 0},       {u"2147483647", 2147483647}, {u"2147483648", {}}, {u"+1", {}}, {u" 1", {}},
      {u"", {}},   {u"\u0663", {}},
  };
  for (const auto& [text, expected] : digits)
    EXPECT_EQ(DigitsNumber(text), expected) << QString::fromUtf16(text).toStdString();
  const std::pair<const char16_t*, std::optional<int>> heads[] = {
      {u"-2147483648", std::numeric_limits<int>::min()}, {u"-2147483649", {}}, {u"+2147483648", {}}, {u"+-5", {}}};
  for (const auto& [head, expected] : heads)
    EXPECT_EQ(HeadNumber(head), expected) << QString::fromUtf16(head).toStdString();
}

TEST(TextRules, AttachmentLinesAreTheirHeadBeforeThePointAndTheRest) {
  struct Case {
    const char16_t* line;
    std::optional<AttachmentLine::Kind> kind;
    const char16_t* value;
  };
  // The keyword is recognised with blanks around it, yet the value starts right after the
  // keyword's length and one more character: "url . x" loses four characters and leaves ". x".
  const Case cases[] = {
      {u"url. pages/a.htm", AttachmentLine::InfoUrl, u" pages/a.htm"},
      {u"  mm.sounds/b.mid ", AttachmentLine::MediaFile, u"sounds/b.mid"},
      {u"url . x", AttachmentLine::InfoUrl, u". x"},
      {u"URL. x", {}, u""},
      {u"urls. x", {}, u""},
      {u"1. url. x", {}, u""},
  };
  for (const Case& c : cases) {
    const std::optional<AttachmentLine> read = ReadAttachmentLine(c.line);
    // Both sides have to agree on having a value before *c.kind is read below.
    ASSERT_EQ(read.has_value(), c.kind.has_value()) << QString::fromUtf16(c.line).toStdString();
    if (read) {
      EXPECT_EQ(read->kind, *c.kind);
      EXPECT_EQ(read->value, QStringView(c.value));
    }
  }
}

TEST(TextRules, HeadAndTextAroundTheFirstPoint) {
  EXPECT_EQ(HeadBeforeFirstPoint(u" 3. Is 2.5 more than 2.05? "), "3");
  EXPECT_EQ(TextAfterFirstPoint(u"3. Is 2.5 more than 2.05? "), "Is 2.5 more than 2.05?");
  EXPECT_EQ(TextAfterFirstPoint(u"4."), "");
  EXPECT_EQ(TextAfterFirstPoint(u"no point"), "");
}

}  // namespace
