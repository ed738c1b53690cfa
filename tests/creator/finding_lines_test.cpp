// The line that every check message names: the line the check was reading
// when it decided, the file's last line for a missing "|end|", and none for a
// missing section.

#include <gtest/gtest.h>

#include "creator/section_definition.h"
#include "doubles/temp_quiz.h"
#include "quizfile/message_sink.h"

namespace {

using quizfile::Finding;
using quizfile::kNoLine;

// One broken quiz with the findings its check must give; the position of an entry in lines,
// counted from 1, is the line number a finding names.
struct LineCase {
  const char* name;
  // A pointer to the function that builds the section, so the definition is made when the test
  // runs and not when the table is set up.
  creator::SectionDefinition (*section)();
  QStringList lines;  // the saved quiz, one entry a line
  // In the order the check reports them. kNoLine stands where no line can be blamed, as when the
  // section marker is not in the file.
  QList<Finding> expected;
};

class FindingLines : public ::testing::TestWithParam<LineCase> {};

// The count that the check returns is ignored here; this test looks at the findings alone, both as
// text with line and as plain messages.
TEST_P(FindingLines, EachMessageNamesTheLineThatDecidedIt) {
  // Declared first and kept to the end of the test, so that the quiz stays in place while the
  // check reads it by its path.
  testing_doubles::TempQuizFolder folder;
  const QString path = folder.write(QStringLiteral("q.thq"), testing_doubles::CrLfLines(GetParam().lines));
  quizfile::CollectingMessageSink sink;
  GetParam().section().check(path, sink);
  // Whole lists are compared, so an additional finding fails a case just as a missing or misplaced
  // one does.
  EXPECT_EQ(sink.findings, GetParam().expected);
  // The texts stay exactly those of the messages alone.
  QStringList texts;
  // The plain texts are taken from the same expected list, so a case states each message once and
  // both views of the sink are held to it in the same order.
  for (const Finding& finding : GetParam().expected) texts.append(finding.text);
  EXPECT_EQ(sink.messages, texts);
}

// Shared by two cases that differ just in where the file stops: after a complete question followed
// by empty lines, and in the middle of a question's choices.
const QString kMcEnd = QStringLiteral("No |end| statement after the multiple choice questions.");

INSTANTIATE_TEST_SUITE_P(
    EveryMessageKind, FindingLines,
    ::testing::Values(
        // Multiple choice.
        LineCase{"McNoSection", &creator::MultipleChoiceDefinition, {"notes"}, {{"error in file", kNoLine}}},
        LineCase{"McEndMissing",
                 &creator::MultipleChoiceDefinition,
                 {"|multiple choice|", "1. Q", "a. x", "b. y", "c. z", "a", "", ""},
                 {{kMcEnd, 8}}},
        LineCase{"McFileEndsInsideABlock",
                 &creator::MultipleChoiceDefinition,
                 {"|multiple choice|", "1. Q", "a. x"},
                 {{kMcEnd, 3}}},
        LineCase{"McOtherMarker",
                 &creator::MultipleChoiceDefinition,
                 {"|multiple choice|", "1. Q", "a. x", "b. y", "c. z", "a", "|true false|", "|end|"},
                 {{"There appears to be no |end| statement after the multiple choice questions.", 7}}},
        LineCase{"McNoPoint",
                 &creator::MultipleChoiceDefinition,
                 {"|multiple choice|", "1. Q", "a. x", "b. y", "c. z", "a", "junk", "|end|"},
                 {{"no . where one expected. Multiple choice question  1 Cannot finish testing file.", 7}}},
        LineCase{"McNoChoiceA",
                 &creator::MultipleChoiceDefinition,
                 {"|multiple choice|", "1. Q", "x", "b. y", "c. z", "a", "|end|"},
                 {{"No answer a. for multiple choice question  1", 3}}},
        LineCase{"McNoChoiceB",
                 &creator::MultipleChoiceDefinition,
                 {"|multiple choice|", "1. Q", "a. x", "y", "c. z", "a", "|end|"},
                 {{"No answer b. for multiple choice question  1", 4}}},
        LineCase{"McNoChoiceC",
                 &creator::MultipleChoiceDefinition,
                 {"|multiple choice|", "", "1. Q", "a. x", "b. y", "z", "a", "|end|"},
                 {{"No answer c. for multiple choice question  1", 6}}},
        LineCase{"McNoRightAnswer",
                 &creator::MultipleChoiceDefinition,
                 {"|multiple choice|", "1. Q", "a. x", "b. y", "c. z", "", "|end|"},
                 {{"No right answer indicated for multiple choice question  1", 6}}},
        // True/false.
        LineCase{"TfNoSection", &creator::TrueFalseDefinition, {"x"}, {{"error in  true false questions", kNoLine}}},
        LineCase{"TfEndMissing",
                 &creator::TrueFalseDefinition,
                 {"|true false|", "1. Q", "T", "", ""},
                 {{"No |end| statement after the true / false questions.", 5}}},
        LineCase{"TfOtherMarker",
                 &creator::TrueFalseDefinition,
                 {"|true false|", "1. Q", "T", "|essay|", "|end|"},
                 {{"There appears to be no |end| statement after the true / false questions.", 4}}},
        LineCase{"TfNoPoint",
                 &creator::TrueFalseDefinition,
                 {"|true false|", "1. Q", "T", "junk", "|end|"},
                 {{"no . where one expected at True false question  1", 4}}},
        LineCase{"TfNoRightAnswer",
                 &creator::TrueFalseDefinition,
                 {"|true false|", "1. Q", "maybe", "|end|"},
                 {{"No right answer indicated for true /false question  1", 3}}},
        LineCase{"TfStrayLine",
                 &creator::TrueFalseDefinition,
                 {"|true false|", "1. Q", "T", "what. ever", "|end|"},
                 {{"unrecognized characters at true false  1", 4}}},
        // Fill in the blank.
        LineCase{"FibNoSection",
                 &creator::FillInBlankDefinition,
                 {"x"},
                 {{"error in  fill in the blank questions", kNoLine}}},
        LineCase{"FibEndMissing",
                 &creator::FillInBlankDefinition,
                 {"|fill in the blank|", "1. Q [ ]", "[sky]", "", ""},
                 {{"No |end| statement after fill in the blank questions.", 5}}},
        LineCase{"FibOtherMarker",
                 &creator::FillInBlankDefinition,
                 {"|fill in the blank|", "1. Q [ ]", "[sky]", "|essay|", "|end|"},
                 {{"There appears to be no |end| statement after the fill in the blank questions.", 4}}},
        LineCase{"FibNoPoint",
                 &creator::FillInBlankDefinition,
                 {"|fill in the blank|", "1. Q [ ]", "[sky]", "junk", "|end|"},
                 {{"no . where one expected in fill in the blank position 1. Leaving test.", 4}}},
        LineCase{"FibAnswerWithoutBracket",
                 &creator::FillInBlankDefinition,
                 {"|fill in the blank|", "1. Q [ ]", "sky]", "|end|"},
                 {{"No answer for a question in the file.", 3}}},
        LineCase{"FibEmptyAnswer",
                 &creator::FillInBlankDefinition,
                 {"|fill in the blank|", "1. Q [ ]", "[         ]", "|end|"},
                 {{"You put no answer for fill in the blank question  1", 3}}},
        // Essay.
        LineCase{"EssayNoSection", &creator::EssayDefinition, {"x"}, {{"Error in essay questions", kNoLine}}},
        LineCase{"EssayEndMissing",
                 &creator::EssayDefinition,
                 {"|essay|", "1. Q", "", ""},
                 {{"There appears to be no |end| statement after the essay question section.", 4}}},
        LineCase{"EssayOtherMarker",
                 &creator::EssayDefinition,
                 {"|essay|", "1. Q", "|matching|", "|end|"},
                 {{"There appears to be no |end| statement after the essay question section.", 3}}},
        LineCase{"EssayStrayLine",
                 &creator::EssayDefinition,
                 {"|essay|", "1. Q", "junk", "|end|"},
                 {{"Improper characters at essay position  1", 3}}},
        // Matching.
        LineCase{"MatchingNoSection", &creator::MatchingDefinition, {"x"}, {{"error in  matching questions", kNoLine}}},
        LineCase{"MatchingEndMissing",
                 &creator::MatchingDefinition,
                 {"|matching|", "1. x", "a. y", "", ""},
                 {{"No |end| statement after matching questions.", 5}}},
        LineCase{"MatchingOtherMarker",
                 &creator::MatchingDefinition,
                 {"|matching|", "1. x", "a. y", "|essay|", "|end|"},
                 {{"There appears to be no |end| statement after the matching questions.", 4}}},
        LineCase{"MatchingStrayLine",
                 &creator::MatchingDefinition,
                 {"|matching|", "1. x", "junk", "a. y", "|end|"},
                 {{"Unrecognized line in Matching section. Character string ju Check format.", 3}}},
        // Judged once the section is read: the line read last, its end.
        LineCase{"MatchingTooFewDefinitions",
                 &creator::MatchingDefinition,
                 {"|matching|", "1. x", "2. y", "a. z", "|end|"},
                 {{"There are not enought definitions to match the terms in the matching section.", 5}}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// The check has to turn a failed open into one ordinary finding, so that a caller learns of it
// through the same sink as any other message.
TEST(FindingLines, AFileThatCannotBeOpenedNamesNoLine) {
  quizfile::CollectingMessageSink sink;
  creator::EssayDefinition().check(QStringLiteral("/nonexistent/q.thq"), sink);
  // Has to be an ASSERT: the lines below call front(), which must not be called on an empty list.
  ASSERT_EQ(sink.findings.size(), 1);
  // Just the start of the text is compared, so what follows it is left open by this test.
  EXPECT_TRUE(sink.findings.front().text.startsWith(QStringLiteral("Cannot open the quiz file ")));
  // No line was read, so there is none to name; the value is the same as for a section that is not
  // there.
  EXPECT_EQ(sink.findings.front().line, kNoLine);
}

}  // namespace
