/*
 * Checks the multiple-choice reader by handing it the lines of a quiz and comparing three results:
 * the outcome, the messages and the question slots. The table test goes over every slot, so a
 * question stored in the wrong place is noticed, and the PrintTo functions keep a failure
 * readable. Two further tests cover the limit on the number of questions and a file that cannot be
 * opened.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "doubles/quiz_reading.h"
#include "doubles/temp_quiz.h"
#include "quizfile/multiple_choice.h"

// Readable failure output for texts and lists of texts.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace quizfile {
// Stands in quizfile because GoogleTest looks it up through the namespace of the printed type; in
// the anonymous namespace below it would not be found.
static void PrintTo(const MultipleChoiceQuestion& q, std::ostream* os) {
  *os << "{text \"" << q.text.toStdString() << "\", a \"" << q.choiceA.toStdString() << "\", b \""
      << q.choiceB.toStdString() << "\", c \"" << q.choiceC.toStdString() << "\", right \""
      << q.rightLetter.toStdString() << "\", url \"" << q.infoUrl.toStdString() << "\", mm \""
      << q.mediaFile.toStdString() << "\"}";
}
}  // namespace quizfile

using namespace quizfile;
using testing_doubles::ReadQuizLines;
using testing_doubles::TempQuizFolder;

namespace {

const QString kMarker = QStringLiteral("|multiple choice|");
// Ends in a space, and the cases add " 1" with a space of its own, so the message is expected with
// two spaces before the number.
const QString kNoRight = QStringLiteral("Mistake in question file. No right answer indicated for question ");
const QString kNoPoint = QStringLiteral("no . where one expected. Question file must be redone.");

QString NoChoice(char letter) { return QStringLiteral("No answer %1. for a question in the file.").arg(letter); }

struct ExpectedSlot {
  int number;
  MultipleChoiceQuestion question;
};

// The expected questionCount is not the number of filled slots: a number used twice gives a count
// of 2 with one slot filled. Questions left out, such as those numbered 0 or 31, are not counted.
struct ReaderCase {
  const char* name;
  QStringList lines;
  ReadOutcome outcome;
  QStringList messages;
  int questionCount;
  std::vector<ExpectedSlot> filled;  // every slot not listed must be empty
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

// The braces fill the members by position, so the order here must follow that of
// MultipleChoiceQuestion. All the values are strings, and a swapped pair would still compile.
MultipleChoiceQuestion Q(const char* text, const char* a, const char* b, const char* c, const char* right,
                         const char* url = "", const char* mm = "") {
  return {text, a, b, c, right, url, mm};
}

class MultipleChoiceReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(MultipleChoiceReaderTest, ReadsOutcomeMessagesAndSlots) {
  const ReaderCase& c = GetParam();
  const auto [reading, messages] = ReadQuizLines(ReadMultipleChoiceSection, c.lines);

  // Compared by name so that a failure prints words rather than enum values.
  EXPECT_EQ(OutcomeName(reading.outcome), OutcomeName(c.outcome));
  EXPECT_EQ(messages, c.messages);
  EXPECT_EQ(reading.section.questionCount, c.questionCount);
  for (int number = 1; number <= MultipleChoiceSection::kMaxQuestions; ++number) {
    // A default question is what an unused slot must equal, so a question left behind in a slot
    // the case doesn't list fails the test.
    MultipleChoiceQuestion expected;
    for (const ExpectedSlot& slot : c.filled)
      if (slot.number == number) expected = slot.question;
    EXPECT_EQ(reading.section.slot(number), expected) << "slot " << number;
  }
}

// A failure drops what was read before it: in LineWithoutAPointFails the complete question 1 is
// gone and the count is 0. In BlankLineInsideABlock "" is taken as a, "a. blue" as b and "b. red"
// as c, hence three messages; "c. green" is then the answer line and "   a" the entry without a
// point. A repeated number replaces text and choices, but the old letter c and page.html stay when
// the new block gives neither. The url after question 0 is dropped with it and doesn't reach
// question 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, MultipleChoiceReaderTest,
    ::testing::Values(
        ReaderCase{"UntouchedTemplate",
                   {kMarker, "1. ", "     a. ", "     b. ", "     c. ", "   ", "url. ", "mm. ", "2. ", "     a. ",
                    "     b. ", "     c. ", "   ", "url. ", "mm. ", "", "", "|end|"},
                   ReadOutcome::Read,
                   {kNoRight + " 1", kNoRight + " 2"},
                   2,
                   {{1, Q("", "a.", "b.", "c.", "")}, {2, Q("", "a.", "b.", "c.", "")}}},
        // The blank line is taken as choice a, and everything below moves up
        // one place, until the real answer line is read as an entry.
        ReaderCase{"BlankLineInsideABlock",
                   {kMarker, "1. Sky?", "", "a. blue", "b. red", "c. green", "   a", "|end|"},
                   ReadOutcome::Failed,
                   {NoChoice('a'), NoChoice('b'), NoChoice('c'), kNoPoint},
                   0,
                   {}},
        ReaderCase{"GapsInNumbering",
                   {kMarker, "1. One", "a. x", "b. y", "c. z", "a", "", "2. Two", "a. x", "b. y", "c. z", "b",
                    "4. Four", "a. x", "b. y", "c. z", "c", "|end|"},
                   ReadOutcome::Read,
                   {},
                   3,
                   {{1, Q("One", "a. x", "b. y", "c. z", "a")},
                    {2, Q("Two", "a. x", "b. y", "c. z", "b")},
                    {4, Q("Four", "a. x", "b. y", "c. z", "c")}}},
        ReaderCase{"CapitalAnswerLetterAndLabelsKept",
                   {kMarker, "  7.  Which?  ", "     a.  first ", "     b. second", "     c. third",
                    "   B is right", "d. ignored", "|end|"},
                   ReadOutcome::Read,
                   {},
                   1,
                   {{7, Q("Which?", "a.  first", "b. second", "c. third", "b")}}},
        ReaderCase{"LineWithoutAPointFails",
                   {kMarker, "1. One", "a. x", "b. y", "c. z", "a", "no point here", "|end|"},
                   ReadOutcome::Failed,
                   {kNoPoint},
                   0,
                   {}},
        ReaderCase{"UrlAndMmAreCaseSensitiveAndTheLaterOneWins",
                   {kMarker, "url. before any question", "1. One", "a. x", "b. y", "c. z", "a", "URL. upper.html",
                    "Mm. upper.bmp", "url. first.html", "url.   pages\\second.html  ", "mm. pic.bmp", "|end|"},
                   ReadOutcome::Read,
                   {},
                   1,
                   {{1, Q("One", "a. x", "b. y", "c. z", "a", "pages\\second.html", "pic.bmp")}}},
        ReaderCase{"RepeatedNumberKeepsTargetAndLetterWithoutANewOne",
                   {kMarker, "1. Old", "a. x", "b. y", "c. z", "c", "url. page.html", "1. New", "a. p", "b. q", "c. r",
                    "", "|end|"},
                   ReadOutcome::Read,
                   {kNoRight + " 1"},
                   2,
                   {{1, Q("New", "a. p", "b. q", "c. r", "c", "page.html")}}},
        ReaderCase{"NumbersOutsideTheTableAreReadThroughAndLeftOut",
                   {kMarker, "0. Zero", "a. x", "b. y", "c. z", "a", "url. lost.html", "31. Big", "a. x", "b. y",
                    "c. z", "b", "2. Two", "a. x", "b. y", "c. z", "b", "|end|"},
                   ReadOutcome::Read,
                   {"Question number 0 is outside 1 to 30; the question is left out.",
                    "Question number 31 is outside 1 to 30; the question is left out."},
                   1,
                   {{2, Q("Two", "a. x", "b. y", "c. z", "b")}}},
        ReaderCase{"FileEndingInsideABlockStopsAndLeavesItOut",
                   {kMarker, "1. One", "a. x", "b. y", "c. z", "a", "2. Two", "a. x", "b. y"},
                   ReadOutcome::Read,
                   {"The question file ends inside question 2; the question is left out."},
                   1,
                   {{1, Q("One", "a. x", "b. y", "c. z", "a")}}},
        // Without "|end|" the file's last line is not part of the section.
        ReaderCase{"LastLineOfAFileWithoutEndIsNotRead",
                   {kMarker, "1. One", "a. x", "b. y", "c. z", "a", "url. never.html"},
                   ReadOutcome::Read,
                   {},
                   1,
                   {{1, Q("One", "a. x", "b. y", "c. z", "a")}}},
        ReaderCase{"MarkerAndEndOnly", {kMarker, "|end|"}, ReadOutcome::Read, {}, 0, {}},
        ReaderCase{"NoMarker", {"|multiple Choice|", "1. One", "|end|"}, ReadOutcome::NoSection, {}, 0, {}},
        ReaderCase{"MarkerOnTheLastLine", {"intro", kMarker}, ReadOutcome::NoSection, {}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MultipleChoiceReader, KeepsTheFirstThirtyQuestionLinesAndSaysSoOnce) {
  QStringList lines{kMarker};
  // The 31st and 32nd questions are numbered 1, which keeps them inside 1 to 30, so the message
  // about numbers outside the table stays away and the limit on the count is tested alone. Both %1
  // marks take the same value, as in "7. Q7".
  for (int i = 1; i <= 32; ++i)
    lines << QStringLiteral("%1. Q%1").arg(i > 30 ? 1 : i) << "a."
          << "b."
          << "c."
          << "a";
  lines << "|end|";
  const auto [reading, messages] = ReadQuizLines(ReadMultipleChoiceSection, lines);
  EXPECT_EQ(reading.outcome, ReadOutcome::Read);
  EXPECT_EQ(reading.section.questionCount, 30);
  EXPECT_EQ(reading.section.slot(1).text, "Q1");
  // Two questions are over the limit, yet one message is expected.
  EXPECT_EQ(messages,
            QStringList{"There are more than 30 multiple-choice questions in the file; only the first 30 are used."});
}

TEST(MultipleChoiceReader, AFileThatCannotBeOpenedIsReportedAndShowsNoQuestions) {
  TempQuizFolder folder;
  const QString path = folder.path("moved.thq");
  CollectingMessageSink sink;
  const SectionRead<MultipleChoiceSection> reading = ReadMultipleChoiceSection(path, sink);
  EXPECT_EQ(reading.outcome, ReadOutcome::Failed);
  EXPECT_EQ(reading.section.questionCount, 0);
  // Fatal, because the next check indexes the first message.
  ASSERT_EQ(sink.messages.size(), 1);
  // Only the start is compared; the reason after the last colon is left open.
  EXPECT_TRUE(sink.messages[0].startsWith("Cannot open the quiz file " + path + ": "))
      << sink.messages[0].toStdString();
}

}  // namespace
