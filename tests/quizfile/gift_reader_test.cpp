/*
 * Checks the GIFT reader by flattening what it returns into a list of short strings and comparing
 * that list with one written by hand. A table case goes through ReadGift and then Describe, so it
 * fixes the order of questions, answers and feedback as well as the problems reported. Two
 * separate tests cover the name a question goes by and input given as raw bytes.
 */
#include "quizfile/gift/gift_reader.h"

#include <gtest/gtest.h>

using namespace quizfile;

namespace {

// There is no default branch, so a compiler that warns about unhandled enum values points here
// when a kind is added. A value outside the list gives an empty string.
QString KindName(GiftKind kind) {
  switch (kind) {
    case GiftKind::Description: return QStringLiteral("description");
    case GiftKind::Essay: return QStringLiteral("essay");
    case GiftKind::Numerical: return QStringLiteral("numerical");
    case GiftKind::MultipleChoice: return QStringLiteral("choice");
    case GiftKind::MultipleResponse: return QStringLiteral("response");
    case GiftKind::Matching: return QStringLiteral("matching");
    case GiftKind::TrueFalse: return QStringLiteral("truefalse");
    case GiftKind::ShortAnswer: return QStringLiteral("short");
  }
  return QString();
}

// The leading sign comes from the right flag alone, not from the weight: a multiple-response
// answer worth 50 still prints as "~%50%2".
QString Describe(const GiftAnswer& answer) {
  QString text = answer.right ? QStringLiteral("=") : QStringLiteral("~");
  // In "%%1%" only "%1" is a place marker and the outer percent signs stay, so 50 gives "%50%" and
  // -100 gives "%-100%". A missing weight prints nothing, which keeps it apart from a weight of
  // zero.
  if (answer.weight) text += QStringLiteral("%%1%").arg(*answer.weight);
  text += answer.text;
  // The arrow is written without spaces, so the output tells a pair from plain text: "=cat->meow"
  // has a match target, while "=File -> Save" carries its arrow inside the answer text.
  if (!answer.matchTarget.isEmpty()) text += QStringLiteral("->") + answer.matchTarget;
  if (!answer.feedback.isEmpty()) text += u'#' + answer.feedback;
  return text;
}

// One line per question: line, kind, title, text with "_" where the block
// stood, then its answers; one line per problem.
QStringList Describe(const GiftDocument& document) {
  QStringList lines;
  for (const GiftQuestion& q : document.questions) {
    QString text = q.text;
    // The mark goes into a copy of the text. For "Grant is {...} in Grant's tomb." the position is
    // 9, just after "Grant is ", and the text itself keeps the spaces from both sides of the
    // block.
    if (q.blankAt) text.insert(*q.blankAt, u'_');
    QStringList parts{QString::number(q.line), KindName(q.kind), q.title, text};
    for (const GiftAnswer& answer : q.answers) parts << Describe(answer);
    if (q.kind == GiftKind::TrueFalse) parts << (q.truth ? QStringLiteral("T") : QStringLiteral("F"));
    for (const QString& feedback : q.truthFeedback) parts << u'#' + feedback;
    if (!q.generalFeedback.isEmpty()) parts << QStringLiteral("####") + q.generalFeedback;
    // The join keeps empty fields, so a question without a title has two bars in a row, as in
    // "1|essay||Why?".
    lines << parts.join(u'|');
  }
  for (const GiftProblem& p : document.problems)
    lines << QStringLiteral("problem %1|%2|%3").arg(p.line).arg(p.name, p.reason);
  if (document.categories > 0) lines << QStringLiteral("categories %1").arg(document.categories);
  return lines;
}

// The name becomes part of the test's name, so it has to be unique in the table and hold only
// letters, digits and underscores.
struct SnippetCase {
  const char* name;
  QString gift;
  QStringList expected;
};

void PrintTo(const SnippetCase& c, std::ostream* os) { *os << c.name; }

class GiftReaderTest : public ::testing::TestWithParam<SnippetCase> {};

TEST_P(GiftReaderTest, ReadsWhatTheSnippetMeans) {
  const SnippetCase& c = GetParam();
  EXPECT_EQ(Describe(ReadGift(c.gift)), c.expected) << c.gift.toStdString();
}

// The line reported is the one where the question itself starts: in CommentsAndCategories a
// comment, the category line and a blank line take 1 to 3, so the first question is on 4, and the
// second is on 7, after the comment on 6. An unclosed brace costs one question, and reading goes
// on after the blank line with "Next".
INSTANTIATE_TEST_SUITE_P(
    Snippets, GiftReaderTest,
    ::testing::Values(
        SnippetCase{"MultipleChoice",
                    "Which gas do plants take in?{~Oxygen =Carbon dioxide ~Helium}",
                    {"1|choice||Which gas do plants take in?|~Oxygen|=Carbon dioxide|~Helium"}},
        SnippetCase{"MultipleChoiceOnSeveralLines",
                    "Which gas?\n{\n  ~Oxygen\n  =Carbon dioxide\n  ~Helium\n}",
                    {"1|choice||Which gas?|~Oxygen|=Carbon dioxide|~Helium"}},
        SnippetCase{"TitleAndMissingWord",
                    "::Tomb::Grant is {~buried =entombed ~living} in Grant's tomb.",
                    {"1|choice|Tomb|Grant is _ in Grant's tomb.|~buried|=entombed|~living"}},
        SnippetCase{"TrueFalseWords",
                    "A{T}\n\nB{TRUE}\n\nC{F}\n\nD{false}",
                    {"1|truefalse||A|T", "3|truefalse||B|T", "5|truefalse||C|F", "7|truefalse||D|F"}},
        SnippetCase{"TrueFalseFeedback",
                    "The Sun is a planet.{FALSE#No, a star.#Right.}",
                    {"1|truefalse||The Sun is a planet.|F|#No, a star.|#Right."}},
        SnippetCase{"ShortAnswers",
                    "Two plus two?{=four =4 =%50%for#close}",
                    {"1|short||Two plus two?|=four|=4|=%50%for#close"}},
        SnippetCase{"OneAnswerWithoutEquals", "The word for 1?{One}", {"1|short||The word for 1?|=One"}},
        SnippetCase{"Essay", "Write about your summer.{}", {"1|essay||Write about your summer."}},
        SnippetCase{
            "EssayWithGeneralFeedback", "Why?{####Think of the seasons.}", {"1|essay||Why?|####Think of the seasons."}},
        SnippetCase{"Numerical", "Pi to two places?{#3.14:0.01}", {"1|numerical||Pi to two places?"}},
        SnippetCase{"MatchingWithDistractor",
                    "Match.{=cat -> meow =dog -> woof = -> moo}",
                    {"1|matching||Match.|=cat->meow|=dog->woof|=->moo"}},
        SnippetCase{"ArrowInAChoiceIsText",
                    "Path?{=File -> Save ~Edit -> Undo ~View}",
                    {"1|choice||Path?|=File -> Save|~Edit -> Undo|~View"}},
        SnippetCase{
            "MultipleResponse", "Primes?{~%50%2 ~%50%3 ~%-100%4}", {"1|response||Primes?|~%50%2|~%50%3|~%-100%4"}},
        SnippetCase{"Description", "Read the text below carefully.", {"1|description||Read the text below carefully."}},
        SnippetCase{"Escapes",
                    "Is 1\\=1 in \\{a\\:b\\} \\~ \\# \\\\ ?{=yes\\#1 ~no ~a\\=b}",
                    {"1|choice||Is 1=1 in {a:b} ~ # \\ ?|=yes#1|~no|~a=b"}},
        SnippetCase{
            "LineBreakEscapeAndLines", "Line one\\nline two\nand three{}", {"1|essay||Line one line two and three"}},
        SnippetCase{"HtmlFormat",
                    "[html]<p>Is <b>this</b>&nbsp;bold &amp; big?<br>Yes&#33;</p>{T}",
                    {"1|truefalse||Is this bold & big? Yes!|T"}},
        SnippetCase{
            "HtmlThatIsNoMarkupStays", "[html]1 < 2 &unknown; &amp x<y{}", {"1|essay||1 < 2 &unknown; &amp x<y"}},
        SnippetCase{"MarkdownAndPlainStayAsWritten",
                    "[markdown]**Bold** text{}\n\n[plain]<b>x</b> & y{}",
                    {"1|essay||**Bold** text", "3|essay||<b>x</b> & y"}},
        SnippetCase{"AnswerFormats",
                    "::T::[moodle]Q?{=[html]<i>yes</i> ~[plain]<no> ~maybe}",
                    {"1|choice|T|Q?|=yes|~<no>|~maybe"}},
        SnippetCase{"AnswersInheritHtml", "[html]Q?{=<i>yes</i> ~no ~a &lt; b}", {"1|choice||Q?|=yes|~no|~a < b"}},
        SnippetCase{"CommentsAndCategories",
                    "// a bank for week 1\n$CATEGORY: $course$/Science\n\n::A::First{T}\n\n// between\nSecond{F}\n",
                    {"4|truefalse|A|First|T", "7|truefalse||Second|F", "categories 1"}},
        SnippetCase{"GeneralAndAnswerFeedback",
                    "Q?{=yes#good ~no#bad ~maybe####Read page 4.}",
                    {"1|choice||Q?|=yes#good|~no#bad|~maybe|####Read page 4."}},
        SnippetCase{"CrLfLineEnds", "A{T}\r\n\r\nB{F}\r\n", {"1|truefalse||A|T", "3|truefalse||B|F"}},
        SnippetCase{"UnclosedBrace",
                    "Broken one {=a ~b\n\nNext{T}",
                    {"3|truefalse||Next|T", "problem 1|Broken one|its answer block is never closed"}},
        SnippetCase{"BlockWithNoAnswer",
                    "::Empty::Nothing here {=}\n\nNo number {#}",
                    {"problem 1|Empty|its answer block holds no answer",
                     "problem 3|No number|its answer block holds no answer"}},
        SnippetCase{"UnclosedTitle", "::Title without end{T}", {"problem 1||its title is never closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a title the name is cut from the text: here six of the ten words are kept and "..." is
// added.
TEST(GiftReader, NamesAQuestionByTitleOrItsFirstWords) {
  const GiftDocument document = ReadGift(QStringLiteral(
      "::Rivers::Which river is the longest?{}\n\nWhich river flows through the city of Paris in France?{}"));
  ASSERT_EQ(document.questions.size(), 2u);
  EXPECT_EQ(document.questions[0].name(), QStringLiteral("Rivers"));
  EXPECT_EQ(document.questions[1].name(), QStringLiteral("Which river flows through the city..."));
}

TEST(GiftReader, ReadsFileBytesAsUtf8WithOrWithoutAMark) {
  const QByteArray text = QStringLiteral("Über den Fluss?{T}").toUtf8();
  // Both forms must give the same text; a mark left in would stand as an extra character before
  // the "Ü" and fail the comparison.
  for (const QByteArray& bytes : {text, QByteArray("\xEF\xBB\xBF") + text}) {
    const GiftDocument document = ReadGift(bytes);
    ASSERT_EQ(document.questions.size(), 1u);
    EXPECT_EQ(document.questions[0].text, QStringLiteral("Über den Fluss?"));
  }
}

}  // namespace
