/*
 * Checks how explanations ("why." lines) and further accepted answers ("also." lines) are read
 * from a quiz, how a reply is matched against them and where empty lines for them go in a new
 * quiz. ReadQuizFeedback takes either an open line reader or a path and returns one
 * SectionFeedback for a section kind, which is then asked by question number. The main suite puts
 * a section body between decoy lines, so text outside the section must not leak in. The last two
 * suites work on plain strings and need no quiz to be read.
 */
#include <gtest/gtest.h>

#include "quizfile/explanations.h"
#include "quizfile/line_reader.h"

using namespace quizfile;

namespace {

QuizFeedback ReadLines(const QStringList& lines) {
  QuizLineReader reader;
  // The lines are joined without a CR LF behind the last one, so a case should end in a line whose
  // loss would not matter, as "|end|" or a decoy does.
  reader.openText(lines.join(QStringLiteral("\r\n")));
  return ReadQuizFeedback(reader);
}

// A section body and what one of its questions should have. A matching section has one explanation
// for all its pairs, so its case asks with kWholeSection in place of a question number.
struct FeedbackCase {
  const char* name;
  SectionKind kind;
  QStringList lines;  // the section's body, between its marker and "|end|"
  int number;         // the question asked about
  const char* explanation;
  QStringList extraAnswers;
};

class FeedbackReading : public ::testing::TestWithParam<FeedbackCase> {};

TEST_P(FeedbackReading, GivesTheQuestionItsExplanationAndExtraAnswers) {
  const FeedbackCase& c = GetParam();
  // Both the line before the marker and the one after "|end|" contain "why.", so reading outside
  // the section would change the explanation.
  const QStringList lines = QStringList{QStringLiteral("Before the sections. why. not this"), MarkerOf(c.kind)} +
                            c.lines + QStringList{QStringLiteral("|end|"), QStringLiteral("why. after the end")};
  const QuizFeedback quiz = ReadLines(lines);
  const SectionFeedback& feedback = quiz.of(c.kind);
  EXPECT_EQ(feedback.explanation(c.number), QString::fromUtf8(c.explanation));
  EXPECT_EQ(feedback.extraAnswers(c.number), c.extraAnswers);
}

// Question 1 is explained after its attachment line and question 2 not at all, which lets two
// cases check that the explanation stays with its own question.
const QStringList kMultipleChoice{"1. Closest to the Sun?",
                                  "a. Mercury",
                                  "b. Venus",
                                  "c. Mars",
                                  "a",
                                  "url. ",
                                  "why. Mercury has the smallest orbit.",
                                  "2. A star?",
                                  "a. Moon",
                                  "b. Sun",
                                  "c. Mars",
                                  "b"};

// Answer lines a. to d., a key of two letters, attachments, then the explanation.
const QStringList kChoice{"1. Which orbit inside the Earth's?",
                          "a. Mercury",
                          "b. Jupiter",
                          "c. Venus",
                          "d. Saturn",
                          "a c",
                          "url. ",
                          "mm. ",
                          "why. Only Mercury and Venus are nearer the Sun.",
                          "why. The others are further out.",
                          "2. The largest?",
                          "a. Jupiter",
                          "b. Mars",
                          "a",
                          "also. Jove"};

// Several "why." lines are trimmed and joined with one blank, so "  It shines  " and " by itself."
// give "It shines by itself." For a matching section this holds across the terms and the
// definitions. "also." counts in fill-in-the-blank alone, where the first nine are kept and a
// tenth is ignored. Either kind of line is skipped before the first question, as there is nothing
// yet to attach it to. The head must be exactly "why" and a point: "Why.", "whys." and "why!." are
// passed over.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FeedbackReading,
    ::testing::Values(
        FeedbackCase{
            "MultipleChoice", SectionKind::MultipleChoice, kMultipleChoice, 1, "Mercury has the smallest orbit.", {}},
        FeedbackCase{"MultipleChoiceNextQuestionHasNone", SectionKind::MultipleChoice, kMultipleChoice, 2, "", {}},
        FeedbackCase{"ChoiceAfterItsKeyAndAttachments",
                     SectionKind::Choice,
                     kChoice,
                     1,
                     "Only Mercury and Venus are nearer the Sun. The others are further out.",
                     {}},
        FeedbackCase{"ChoiceNextQuestionHasNoneAndNoExtraAnswer", SectionKind::Choice, kChoice, 2, "", {}},
        FeedbackCase{"TrueFalseSeveralLinesJoinWithABlank",
                     SectionKind::TrueFalse,
                     {"1. The Sun is a star.", "true", "why.  It shines  ", "why. by itself.", "mm. "},
                     1,
                     "It shines by itself.",
                     {}},
        FeedbackCase{"EssayAfterItsUrl",
                     SectionKind::Essay,
                     {"1. Describe the Moon.", "url. moon.html", "why. Craters, dust, no air."},
                     1,
                     "Craters, dust, no air.",
                     {}},
        FeedbackCase{"MatchingIsOfTheSection",
                     SectionKind::Matching,
                     {"1. Mercury", "2. Venus", "why. Order by distance.", "a. closest", "b. hottest",
                      "why. Both are inner planets."},
                     kWholeSection,
                     "Order by distance. Both are inner planets.",
                     {}},
        FeedbackCase{
            "FillInBlankExtraAnswers",
            SectionKind::FillInBlank,
            {"1. The [   ] of the flag.", "[colour]", "also. color", "also.  Colours ", "why. Both spellings."},
            1,
            "Both spellings.",
            {"color", "Colours"}},
        FeedbackCase{"FillInBlankKeepsNineExtraAnswers",
                     SectionKind::FillInBlank,
                     {"1. [ ]", "[0]", "also. 1", "also. 2", "also. 3", "also. 4", "also. 5", "also. 6", "also. 7",
                      "also. 8", "also. 9", "also. 10"},
                     1,
                     "",
                     {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        FeedbackCase{"WhyBeforeAnyQuestionIsSkipped",
                     SectionKind::Essay,
                     {"why. too early", "1. Describe the Moon."},
                     1,
                     "",
                     {}},
        FeedbackCase{"AlsoOutsideFillInBlankIsSkipped",
                     SectionKind::TrueFalse,
                     {"1. The Sun is a star.", "true", "also. yes"},
                     1,
                     "",
                     {}},
        FeedbackCase{
            "AlsoBeforeAnyQuestionIsSkipped", SectionKind::FillInBlank, {"also. early", "1. [ ]", "[late]"}, 1, "", {}},
        FeedbackCase{"HeadsAreExact",
                     SectionKind::Essay,
                     {"1. Q", "Why. capital", "whys. plural", "why no point", "why!. other head"},
                     1,
                     "",
                     {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FeedbackReading, KeepsAThousandCharactersOfAnExplanation) {
  // Two texts of 700 characters and the blank between them make 1401, so the second text is cut at
  // the limit and "why. more" finds no room. The blank counts towards the limit.
  const QString long700(700, u'x');
  const QuizFeedback quiz = ReadLines({"|essay|", "1. Q", "why. " + long700, "why. " + long700, "why. more", "|end|"});
  const SectionFeedback& feedback = quiz.of(SectionKind::Essay);
  EXPECT_EQ(feedback.explanation(1).size(), kMaxExplanationChars);
  EXPECT_TRUE(feedback.explanation(1).startsWith(long700 + u' '));
}

// The second essay section reuses question number 1. Its text must neither replace nor extend the
// first one, while the section of another kind in between is still read.
TEST(FeedbackReading, ReadsOnlyTheFirstSectionOfAKindAndEachKindOnce) {
  const QuizFeedback feedback = ReadLines({"|essay|", "1. Q", "why. first", "|end|", "|true false|", "1. S", "t",
                                           "why. statement", "|end|", "|essay|", "1. Q", "why. second", "|end|"});
  EXPECT_EQ(feedback.of(SectionKind::Essay).explanation(1), "first");
  EXPECT_EQ(feedback.of(SectionKind::TrueFalse).explanation(1), "statement");
  EXPECT_TRUE(feedback.of(SectionKind::MultipleChoice).isEmpty());
}

// An unreadable path gives feedback that is empty for each kind, so a caller can ask for an
// explanation without checking for an error first.
TEST(FeedbackReading, AFileThatCannotBeReadHasNone) {
  const QuizFeedback feedback = ReadQuizFeedback(QStringLiteral("/nonexistent/quiz.thq"));
  for (const SectionFeedback& section : feedback.sections) EXPECT_TRUE(section.isEmpty());
}

// One typed reply and whether it passes against the answer "Colour" with the extra answers "color"
// and " grey ".
struct AnswerCase {
  const char* name;
  const char* reply;
  bool accepted;
};

class AcceptedAnswer : public ::testing::TestWithParam<AnswerCase> {};

// The blanks around the stored " grey " are as unimportant as those around the reply. The whole
// text has to match, so "colours" is refused although it begins with the right answer.
TEST_P(AcceptedAnswer, TakesTheAnswerOrAnyExtraOneLetterCaseAndOuterBlanksAside) {
  EXPECT_EQ(IsAcceptedAnswer(QString::fromUtf8(GetParam().reply), "Colour", {"color", " grey "}), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Replies, AcceptedAnswer,
                         ::testing::Values(AnswerCase{"Bracketed", "colour", true},
                                           AnswerCase{"Extra", "  COLOR ", true},
                                           AnswerCase{"ExtraTrimmed", "grey", true},
                                           AnswerCase{"Other", "colours", false}, AnswerCase{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A skeleton of one section as it looks before and after the empty lines are put in.
struct SkeletonCase {
  const char* name;
  SectionKind kind;
  const char* skeleton;
  const char* expected;
};

class SkeletonWithExplanationLines : public ::testing::TestWithParam<SkeletonCase> {};

// WithExplanationLines must leave each other character alone, because the whole text is compared,
// line ends included.
TEST_P(SkeletonWithExplanationLines, ClosesEachQuestionBeforeTheBlankLines) {
  EXPECT_EQ(WithExplanationLines(GetParam().kind, QString::fromUtf8(GetParam().skeleton)),
            QString::fromUtf8(GetParam().expected));
}

// The new lines go right behind the last line of a question, after the attachments where there are
// any. Fill-in-the-blank gets "why." and "also." for each question, multiple choice and choice get
// "why." alone. A matching section gets a single "why." before "|end|", so the blank lines between
// its terms and definitions must not be taken for the end of a question.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SkeletonWithExplanationLines,
    ::testing::Values(
        SkeletonCase{"FillInBlank", SectionKind::FillInBlank,
                     "|fill in the blank|\r\n1. [ ]\r\n[ ]\r\n\r\n2. [ ]\r\n[ ]\r\n\r\n|end|\r\n",
                     "|fill in the blank|\r\n1. [ ]\r\n[ ]\r\nwhy. \r\nalso. \r\n\r\n2. [ ]\r\n[ ]\r\nwhy. "
                     "\r\nalso. \r\n\r\n|end|\r\n"},
        SkeletonCase{"MultipleChoiceAfterItsAttachments", SectionKind::MultipleChoice,
                     "|multiple choice|\r\n1. \r\n     a. \r\n     b. \r\n     c. \r\n   \r\nurl. \r\nmm. "
                     "\r\n\r\n|end|\r\n",
                     "|multiple choice|\r\n1. \r\n     a. \r\n     b. \r\n     c. \r\n   \r\nurl. \r\nmm. "
                     "\r\nwhy. \r\n\r\n|end|\r\n"},
        SkeletonCase{"ChoiceAfterItsAttachments", SectionKind::Choice,
                     "|choice|\r\n1. \r\n     a. \r\n     b. \r\n   \r\nurl. \r\nmm. \r\n\r\n|end|\r\n",
                     "|choice|\r\n1. \r\n     a. \r\n     b. \r\n   \r\nurl. \r\nmm. \r\nwhy. \r\n\r\n|end|\r\n"},
        SkeletonCase{"MatchingOnceForTheSection", SectionKind::Matching,
                     "|matching|\r\n1. \r\n2. \r\n\r\na. \r\nb. \r\n\r\nurl. \r\n|end|\r\n",
                     "|matching|\r\n1. \r\n2. \r\n\r\na. \r\nb. \r\n\r\nurl. \r\nwhy. \r\n|end|\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
