/*
 * Checks how the section checkers treat why. and also. lines, which bring feedback and further
 * answers into a quiz. One helper picks the checker for a section kind, runs it on a temporary
 * quiz and splits the outcome into count, messages and warnings. The table then requires that such
 * lines raise at most a warning at a given line, while the question count stays the same and no
 * message appears.
 */
#include <gtest/gtest.h>

#include "creator/section_definition.h"
#include "doubles/temp_quiz.h"
#include "quizfile/explanations.h"

using namespace creator;
using quizfile::Finding;
using quizfile::SectionKind;
using testing_doubles::CrLfLines;
using testing_doubles::TempQuizFolder;

namespace {

// Messages and warnings are held apart so that a test can demand an empty list of the one while it
// expects entries in the other.
struct CheckOutcome {
  std::optional<int> count;
  QStringList messages;
  QList<Finding> warnings;
};

CheckOutcome Check(SectionKind kind, const QStringList& lines) {
  TempQuizFolder folder;
  quizfile::CollectingMessageSink sink;
  // The list of kinds is indexed by KindIndex, so its order has to agree with that function or a
  // case would run another section's checker.
  const SectionDefinition definition = CreatorKinds()[quizfile::KindIndex(kind)].definition();
  const std::optional<int> count = definition.check(folder.write("quiz.thq", CrLfLines(lines)), sink);
  QList<Finding> warnings;
  // The sink's findings can hold more than warnings, so the others are filtered out here; a
  // message that stops the player shows up in sink.messages instead.
  for (const Finding& finding : sink.findings)
    if (finding.severity == quizfile::Severity::Warning) warnings.append(finding);
  return {count, sink.messages, warnings};
}

Finding Warning(const char* text, int line) { return {QString::fromUtf8(text), line, quizfile::Severity::Warning}; }

const char kWhyTooEarly[] = "This why. line stands before the first question: the player skips it.";
const char kAlsoTooEarly[] = "This also. line stands before the first question: the player skips it.";
const char kAlsoOutside[] = "An also. line gives another answer only in fill in the blank: the player skips it here.";

struct FeedbackCheckCase {
  const char* name;
  SectionKind kind;
  QStringList lines;
  // A plain number, so a check that returns no count fails the comparison.
  int count;
  QList<Finding> warnings;
};

class FeedbackLinesCheck : public ::testing::TestWithParam<FeedbackCheckCase> {};

TEST_P(FeedbackLinesCheck, WarnsAtTheLineAndCountsAsWithoutThem) {
  const FeedbackCheckCase& c = GetParam();
  const CheckOutcome out = Check(c.kind, c.lines);
  EXPECT_EQ(out.count, c.count);
  EXPECT_EQ(out.messages, QStringList{}) << "the lines never stop the player";
  EXPECT_EQ(out.warnings, c.warnings);
}

// One such line stays under the limit of 1000 characters and two together pass it, so the cases
// show that lengths are added up over several why. lines.
const QString kLong = QString(600, u'x');

QStringList NineAlsoAndOneMore() {
  QStringList lines{"|fill in the blank|", "1. [ ]", "[a]"};
  for (int i = 1; i <= 10; ++i) lines.append(QStringLiteral("also. %1").arg(i));
  return lines + QStringList{"|end|"};
}

INSTANTIATE_TEST_SUITE_P(
    Places, FeedbackLinesCheck,
    ::testing::Values(
        FeedbackCheckCase{"InPlaceInEveryKindIsNoFinding",
                          SectionKind::MultipleChoice,
                          {"|multiple choice|", "1. Q", "a. x", "b. y", "c. z", "a", "why. Because.", "url. ", "mm. ",
                           "why. More.", "|end|"},
                          1,
                          {}},
        FeedbackCheckCase{"FillInBlankAlsoInPlace",
                          SectionKind::FillInBlank,
                          {"|fill in the blank|", "1. [ ]", "[colour]", "also. color", "why. Both.", "|end|"},
                          1,
                          {}},
        FeedbackCheckCase{"MatchingWhyIsNoUnknownLine",
                          SectionKind::Matching,
                          {"|matching|", "1. cat", "a. animal", "why. Cats are animals.", "|end|"},
                          1,
                          {}},
        FeedbackCheckCase{"WhyBeforeAnyQuestion",
                          SectionKind::Essay,
                          {"|essay|", "why. early", "1. Describe.", "|end|"},
                          1,
                          {Warning(kWhyTooEarly, 2)}},
        FeedbackCheckCase{"WhyBeforeTheFirstTerm",
                          SectionKind::Matching,
                          {"|matching|", "", "why. early", "1. cat", "a. animal", "|end|"},
                          1,
                          {Warning(kWhyTooEarly, 3)}},
        FeedbackCheckCase{"AlsoBeforeAnyQuestion",
                          SectionKind::FillInBlank,
                          {"|fill in the blank|", "also. early", "1. [ ]", "[a]", "|end|"},
                          1,
                          {Warning(kAlsoTooEarly, 2)}},
        FeedbackCheckCase{"AlsoOutsideFillInBlank",
                          SectionKind::TrueFalse,
                          {"|true false|", "1. S", "true", "also. yes", "|end|"},
                          1,
                          {Warning(kAlsoOutside, 4)}},
        FeedbackCheckCase{"AlsoOutsideFillInBlankBeforeAnyQuestion",
                          SectionKind::Essay,
                          {"|essay|", "also. x", "1. Q", "|end|"},
                          1,
                          {Warning(kAlsoOutside, 2)}},
        FeedbackCheckCase{
            "TooManyAlsoLines",
            SectionKind::FillInBlank,
            NineAlsoAndOneMore(),
            1,
            {Warning("Question 1 has more than 9 also. lines: the player accepts only the first 9.", 13)}},
        FeedbackCheckCase{"ExplanationTooLongOnceAtTheLineThatPassesTheLimit",
                          SectionKind::TrueFalse,
                          {"|true false|", "1. S", "t", "why. " + kLong, "why. " + kLong, "why. " + kLong, "|end|"},
                          1,
                          {Warning("The explanation of question 1 is longer than 1000 characters: the player shows "
                                   "only the first 1000.",
                                   5)}},
        FeedbackCheckCase{"SectionExplanationTooLong",
                          SectionKind::Matching,
                          {"|matching|", "1. cat", "why. " + kLong, "a. animal", "why. " + kLong, "|end|"},
                          1,
                          {Warning("The explanation of the section is longer than 1000 characters: the player shows "
                                   "only the first 1000.",
                                   5)}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
