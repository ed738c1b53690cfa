/*
 * Tests how a quiz becomes a printed worksheet or answer key, at two levels. The first tests read
 * a quiz file into sections, lay it out as a document of blocks, and inspect the lines and styles
 * directly. The PrintedSheet tests run the quizmake program instead and read the text of the
 * resulting PDF page by page, which shows whether the blocks stayed whole. Both levels rely on the
 * numbered wording of the generated quiz, so a change to that wording has to be followed here.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <algorithm>
#include <set>

#include "creator/paper_layout.h"
#include "doubles/pdf_text.h"
#include "doubles/program_run.h"
#include "doubles/temp_quiz.h"
#include "paper_quiz.h"

using creator::PaperDocument;
using creator::Sheet;
using creator_testing::PaperFillWord;
using creator_testing::PaperQuiz;
using creator_testing::PaperRightLetter;
using platform::PrintDocument;
using platform::PrintLine;
using Style = platform::PrintLine::Style;

namespace {

// Fixed, so that the heading's date can be compared as text: 7 March 2024 prints as "Thursday,
// March 7, 2024". The locale also decides the page size.
const creator::SheetHeading kHeading{QStringLiteral("paper.thq"), QDate(2024, 3, 7), QLocale(QLocale::English)};

// Goes the whole way from quiz text through a file and the section reader to the document. A
// reader message fails the calling test, but by EXPECT, since GoogleTest's ASSERT macros cannot be
// used in a function that returns a value.
PrintDocument DocumentOf(Sheet sheet, const QString& quizText) {
  testing_doubles::TempQuizFolder folder;
  quizfile::CollectingMessageSink sink;
  const creator::PaperSections sections = creator::ReadPaperSections(folder.write("paper.thq", quizText), sink);
  EXPECT_TRUE(sink.messages.isEmpty()) << sink.messages.join(u'\n').toStdString();
  return PaperDocument(sheet, sections, kHeading);
}

QStringList TextsOf(const platform::PrintBlock& block) {
  QStringList texts;
  for (const PrintLine& line : block) texts.append(line.text);
  return texts;
}

int CountOf(const PrintDocument& document, Style style) {
  int count = 0;
  for (const platform::PrintBlock& block : document.blocks)
    count += static_cast<int>(
        std::count_if(block.begin(), block.end(), [style](const PrintLine& line) { return line.style == style; }));
  return count;
}

TEST(PaperDocument, OneBlockPerQuestionKindByKindInTheTestOrderWithTheHeadingInTheFirstBlock) {
  const PrintDocument key = DocumentOf(Sheet::AnswerKey, PaperQuiz(2));
  // The heading, 2 multiple choice, the matching, 2 true/false, 2 fill-in, 2 essays.
  ASSERT_EQ(key.blocks.size(), 10);
  // The ten blocks are numbered 0 for the heading, 1 and 2 multiple choice, 3 matching, 4 and 5
  // true or false, 6 and 7 fill-in, 8 and 9 essays. A kind's title is the first line of its first
  // question's block, not a block of its own, so it cannot be parted from that question.
  EXPECT_EQ(TextsOf(key.blocks[0]), (QStringList{"Answer key", "paper.thq", "Thursday, March 7, 2024"}));
  EXPECT_EQ(TextsOf(key.blocks[1]), (QStringList{"Multiple choice", "1. Choice question 1?", "a. first option 1.",
                                                 "b. second option 1.", "c. third option 1.", "Answer: b"}));
  EXPECT_EQ(key.blocks[1][4].style, Style::Box);
  EXPECT_EQ(key.blocks[1][3].style, Style::TickedBox) << "b is the right letter of question 1";
  EXPECT_EQ(key.blocks[3].first().text, "Matching");
  EXPECT_EQ(key.blocks[4].first().text, "True or false");
  EXPECT_EQ(TextsOf(key.blocks[4]).mid(1), (QStringList{"1. Statement 1 is made.", "True", "False", "Answer: False"}));
  EXPECT_EQ(TextsOf(key.blocks[6]),
            (QStringList{"Fill in the blank", "1. Sentence 1 has a ______________ in it.", "Answer: fillword1"}));
  EXPECT_EQ(TextsOf(key.blocks[8]).mid(0, 3), (QStringList{"Essay", "1. Essay question 1, explained.", "Notes:"}));
  EXPECT_EQ(key.pageSize, QPageSize::Letter) << "English is the United States' unless told";
}

TEST(PaperDocument, TheWorksheetHasNameAndDateLinesBoxesAndRulesButNoAnswer) {
  const PrintDocument sheet = DocumentOf(Sheet::Worksheet, PaperQuiz(3));
  ASSERT_FALSE(sheet.blocks.isEmpty());
  EXPECT_EQ(
      sheet.blocks[0],
      (platform::PrintBlock{
          {Style::Title, "Worksheet"}, {Style::Text, "paper.thq"}, {Style::Rule, "Name:"}, {Style::Rule, "Date:"}}));
  EXPECT_EQ(CountOf(sheet, Style::Answer), 0);
  EXPECT_EQ(CountOf(sheet, Style::TickedBox), 0);
  // Three choices for each of 3 questions and two boxes for each of 3 statements: 9 + 6 = 15. The
  // key below swaps one box for a ticked one in each of those six questions.
  EXPECT_EQ(CountOf(sheet, Style::Box), 3 * 3 + 3 * 2);
  EXPECT_EQ(CountOf(sheet, Style::Rule), 2 + 3 * 8) << "the name and date, and eight rules per essay";
  // Counting styles would miss an answer that slipped into an ordinary line, so the text of each
  // line is searched for the fill-in words too.
  for (const platform::PrintBlock& block : sheet.blocks)
    for (const PrintLine& line : block) EXPECT_FALSE(line.text.contains("fillword")) << line.text.toStdString();

  const PrintDocument key = DocumentOf(Sheet::AnswerKey, PaperQuiz(3));
  EXPECT_EQ(CountOf(key, Style::TickedBox), 3 + 3);
  EXPECT_EQ(CountOf(key, Style::Answer), 3 * 3 + 5) << "multiple choice, true/false, fill-in, five pairs";
}

TEST(PaperDocument, MatchingLettersTheDefinitionsAlikeOnBothSheets) {
  const PrintDocument sheet = DocumentOf(Sheet::Worksheet, PaperQuiz(1));
  const PrintDocument key = DocumentOf(Sheet::AnswerKey, PaperQuiz(1));
  const QStringList sheetLines = TextsOf(sheet.blocks[2]);
  const QStringList keyLines = TextsOf(key.blocks[2]);
  // The second line is compared with itself, which leaves its wording free while the title and the
  // first term stay pinned around it.
  ASSERT_EQ(sheetLines.mid(0, 3), (QStringList{"Matching", sheetLines[1], "____ 1. Term1"}));
  for (int term = 1; term <= 5; ++term) {
    // "1. Term1 — c. Meaning of term 1.": the worksheet must letter it c.
    const QString pair = keyLines[term];
    // Takes what follows the dash, "c. Meaning of term 1.", and keeps its first character, c. The
    // worksheet must then hold the line "c. Meaning of term 1.", or the key would not fit the
    // sheet the pupils fill in.
    const QString letter = pair.section(QStringLiteral(" \u2014 "), 1).left(1);
    EXPECT_TRUE(sheetLines.contains(QStringLiteral("%1. Meaning of term %2.").arg(letter).arg(term)))
        << pair.toStdString() << "\n"
        << sheetLines.join(u'\n').toStdString();
  }
}

TEST(MatchingPaperOrder, APermutationThatNeverKeepsTheFileOrderAndIsTheSameEachTime) {
  testing_doubles::TempQuizFolder folder;
  for (int count = 1; count <= quizfile::kMaxMatchingItems; ++count) {
    QStringList lines{"|matching|"};
    // One argument fills both places, since arg replaces each occurrence of %1: n = 2 gives "2.
    // term 2".
    for (int n = 1; n <= count; ++n) lines << QStringLiteral("%1. term %1").arg(n);
    for (int n = 1; n <= count; ++n) lines << QStringLiteral("%1. meaning %2").arg(QChar(u'a' + n - 1)).arg(n);
    quizfile::CollectingMessageSink sink;
    const quizfile::MatchingSection section =
        quizfile::ReadMatchingSection(folder.write("m.thq", testing_doubles::CrLfLines(lines << "|end|")), sink)
            .section;
    ASSERT_EQ(section.termCount, count);
    const std::vector<int> order = creator::MatchingPaperOrder(section, count);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) expected[static_cast<size_t>(i)] = i + 1;
    // Sorting the order must give exactly 1 to count, which rules out missing, repeated and
    // zero-based entries. For a count of 3, the order 2, 1, 2 would fail here.
    EXPECT_EQ(sorted, expected) << count;
    // A single item has only one order, the file's own, so the test for a changed order starts at
    // two.
    if (count > 1) {
      EXPECT_NE(order, expected) << count;
    }
    // Worksheet and answer key are laid out by separate calls, and by separate program runs when
    // printed. Their letters agree only if the order depends on nothing but its input.
    EXPECT_EQ(creator::MatchingPaperOrder(section, count), order);
  }
}

// Without questions even the heading block is left out, so an empty block list is the sign that
// there is nothing to print.
TEST(PaperDocument, AQuizWithoutQuestionsGivesNoBlock) {
  testing_doubles::TempQuizFolder folder;
  quizfile::CollectingMessageSink sink;
  const creator::PaperSections sections =
      creator::ReadPaperSections(folder.write("empty.thq", testing_doubles::CrLfLines({"Just notes."})), sink);
  EXPECT_EQ(creator::PaperQuestionCount(sections), 0);
  EXPECT_TRUE(PaperDocument(Sheet::Worksheet, sections, kHeading).blocks.isEmpty());
}

TEST(PaperSizeFor, LetterWhereTheCountryUsesItElseA4) {
  // Pairs such as fr_CA with fr_FR and es_MX with es_ES show that the country decides and not the
  // language. The C locale names no country and takes A4.
  const struct {
    const char* locale;
    QPageSize::PageSizeId size;
  } cases[] = {{"en_US", QPageSize::Letter}, {"en_CA", QPageSize::Letter}, {"fr_CA", QPageSize::Letter},
               {"es_MX", QPageSize::Letter}, {"es_CL", QPageSize::Letter}, {"en_PH", QPageSize::Letter},
               {"en_GB", QPageSize::A4},     {"de_DE", QPageSize::A4},     {"fr_FR", QPageSize::A4},
               {"es_ES", QPageSize::A4},     {"en_AU", QPageSize::A4},     {"C", QPageSize::A4}};
  for (const auto& c : cases) EXPECT_EQ(platform::PaperSizeFor(QLocale(QLatin1String(c.locale))), c.size) << c.locale;
}

// The pages as a teacher's script makes them: quizmake --print-…, read back
// with pdftotext page by page.
class PrintedSheet : public ::testing::Test {
 protected:
  // A skip in SetUp also keeps the test body from running, so no test here needs to ask for the
  // PDF tools itself.
  void SetUp() override {
    if (!testing_doubles::HavePdfTools()) GTEST_SKIP() << "pdftotext or pdfinfo is missing";
    quiz = folder.write("paper.thq", PaperQuiz(30));
  }
  // The file is named after the option, so printing the same sheet again in one test writes to the
  // same path. The path is kept in lastPdf for checks of the page size, which always see the
  // latest print.
  QStringList print(const char* option, const QString& locale = QStringLiteral("en_US.UTF-8")) {
    const QString pdf = folder.path(QLatin1String(option) + QStringLiteral(".pdf"));
    const testing_doubles::ProgramRun run =
        testing_doubles::RunProgram(QStringLiteral("quizmake"), {QLatin1String(option), quiz, "-o", pdf}, {}, locale);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    lastPdf = pdf;
    return testing_doubles::PdfPageTexts(pdf);
  }

  testing_doubles::TempQuizFolder folder;
  QString quiz;
  QString lastPdf;
};

// Whether each question stands whole on one page: its first and last lines
// on the same page, and on the answer key every question with its answer.
void ExpectNoQuestionSplit(const QStringList& pages, bool key) {
  // Each kind has its own range of numbers: choices from 1, statements from 101, sentences from
  // 201, essays from 301, and 400 for the matching. Being a set, it counts a question once even if
  // its text turns up on two pages.
  std::set<int> seen;
  for (qsizetype p = 0; p < pages.size(); ++p) {
    const QString& page = pages[p];
    int answered = 0;
    for (int n = 1; n <= 30; ++n) {
      // The character after the number is part of the search, so that question 1 is not found in
      // "Choice question 10?".
      const QString choice = QStringLiteral("Choice question %1?").arg(n);
      if (page.contains(choice)) {
        seen.insert(n);
        EXPECT_TRUE(page.contains(QStringLiteral("third option %1.").arg(n))) << "page " << p + 1 << ": " << n;
        ++answered;
      }
      if (page.contains(QStringLiteral("Statement %1 is made.").arg(n))) {
        seen.insert(100 + n);
        ++answered;
      }
      if (page.contains(QStringLiteral("Sentence %1 has a").arg(n))) {
        seen.insert(200 + n);
        ++answered;
      }
      if (page.contains(QStringLiteral("Essay question %1,").arg(n))) seen.insert(300 + n);
    }
    if (page.contains("Term1")) {
      seen.insert(400);
      EXPECT_TRUE(page.contains("Term5")) << "page " << p + 1;
      EXPECT_TRUE(page.contains("Meaning of term 5.")) << "page " << p + 1;
    }
    // Every question's answer line on its question's page, and no other.
    if (key) {
      // Matching and essays are not counted in answered, as they have no "Answer: " line. If an
      // answer slipped to the next page, this page would hold one too few and the next one too
      // many.
      EXPECT_EQ(page.count(QStringLiteral("Answer: ")), answered) << "page " << p + 1;
    }
  }
  // Thirty each of choices, statements and sentences, 20 essays and one matching section: 90 + 20
  // + 1 = 111. The loop tries essay numbers up to 30, but only 20 are expected.
  EXPECT_EQ(seen.size(), 30u * 3 + 20 + 1) << "every question is printed";
}

TEST_F(PrintedSheet, TheAnswerKeyHoldsEveryQuestionWholeOnAPageWithItsRightAnswer) {
  const QStringList pages = print("--print-answer-key");
  ASSERT_GE(pages.size(), 3) << "the quiz needs several pages";
  ExpectNoQuestionSplit(pages, true);
  const QString all = pages.join(u'\f');
  EXPECT_TRUE(pages.first().startsWith("Answer key")) << pages.first().left(80).toStdString();
  for (int n = 1; n <= 30; ++n) {
    // The line break closes the word, so that fillword1 is not taken as found in fillword10.
    EXPECT_TRUE(all.contains(QStringLiteral("Answer: %1\n").arg(PaperFillWord(n)))) << n;
    const qsizetype question = all.indexOf(QStringLiteral("Choice question %1?").arg(n));
    // Both searches start at the question. The first finds the next answer of whatever kind, the
    // second the next one with the right letter. With a wrong letter printed, the second would
    // land further on or find nothing, and the positions would differ.
    EXPECT_EQ(all.indexOf(QStringLiteral("Answer: "), question),
              all.indexOf(QStringLiteral("Answer: %1\n").arg(PaperRightLetter(n)), question))
        << n;
  }
  EXPECT_TRUE(all.contains("Answer: True")) << "even statements are true";
  EXPECT_TRUE(all.contains("Answer: False"));
  EXPECT_EQ(testing_doubles::PdfPageSize(lastPdf), "612 x 792 pts (letter)");
}

TEST_F(PrintedSheet, TheWorksheetHoldsEveryQuestionWholeOnAPageAndNoAnswer) {
  const QStringList pages = print("--print-worksheet");
  ASSERT_GE(pages.size(), 3) << "the quiz needs several pages";
  ExpectNoQuestionSplit(pages, false);
  const QString all = pages.join(u'\f');
  EXPECT_TRUE(pages.first().startsWith("Worksheet")) << pages.first().left(80).toStdString();
  EXPECT_TRUE(pages.first().contains("Name:"));
  EXPECT_TRUE(pages.first().contains("Date:"));
  EXPECT_FALSE(all.contains("fillword"));
  // Searches for the bare word, so a stray heading or label from the key would fail this as well
  // as a printed answer.
  EXPECT_FALSE(all.contains("Answer"));
  EXPECT_TRUE(all.contains("Sentence 1 has a ______________ in it."));
}

TEST_F(PrintedSheet, ThePaperFollowsTheLocale) {
  // The sizes are in points, 72 to the inch: letter paper of 8.5 by 11 inches is 612 by 792.
  const struct {
    const char* locale;
    const char* size;
  } cases[] = {{"en_US.UTF-8", "612 x 792 pts (letter)"},
               {"fr_CA.UTF-8", "612 x 792 pts (letter)"},
               {"de_DE.UTF-8", "595 x 842 pts (A4)"},
               {"en_GB.UTF-8", "595 x 842 pts (A4)"}};
  for (const auto& c : cases) {
    print("--print-worksheet", QLatin1String(c.locale));
    EXPECT_EQ(testing_doubles::PdfPageSize(lastPdf), QLatin1String(c.size)) << c.locale;
  }
}

TEST(PrintSheetCommand, NeedsAnOutputFileAndAQuizWithQuestions) {
  testing_doubles::TempQuizFolder folder;
  const QString empty = folder.write("empty.thq", testing_doubles::CrLfLines({"Just notes."}));
  const testing_doubles::ProgramRun noOut =
      testing_doubles::RunProgram(QStringLiteral("quizmake"), {"--print-answer-key", empty});
  // This quiz has no questions either, yet the complaint is about the missing -o and the code is
  // 2. The command line is therefore judged before the quiz's content, which gives code 1 below.
  EXPECT_EQ(noOut.exitCode, 2);
  EXPECT_TRUE(noOut.err.contains("--print-answer-key needs -o <out>")) << noOut.err.toStdString();
  const testing_doubles::ProgramRun nothing = testing_doubles::RunProgram(
      QStringLiteral("quizmake"), {"--print-worksheet", empty, "-o", folder.path("empty.pdf")});
  EXPECT_EQ(nothing.exitCode, 1);
  EXPECT_TRUE(nothing.err.contains("holds no question to print")) << nothing.err.toStdString();
  // A refused print must not leave an output file that a script could take for a finished sheet.
  EXPECT_FALSE(QFileInfo::exists(folder.path("empty.pdf")));
}

}  // namespace

namespace {

TEST(PaperDocument, AChoiceQuestionTicksEveryRightAnswerOnTheKey) {
  const QString quiz = testing_doubles::CrLfLines(
      {"|choice|", "1. Gas giants?", "a. Saturn", "b. Mercury", "c. Uranus", "a c", "|end|"});
  const PrintDocument key = DocumentOf(Sheet::AnswerKey, quiz);
  ASSERT_EQ(key.blocks.size(), 2);
  EXPECT_EQ(TextsOf(key.blocks[1]), (QStringList{"Choice questions", "1. Gas giants?", "a. Saturn", "b. Mercury",
                                                 "c. Uranus", "Answer: a, c"}));
  EXPECT_EQ(key.blocks[1][2].style, Style::TickedBox);
  EXPECT_EQ(key.blocks[1][3].style, Style::Box);
  EXPECT_EQ(key.blocks[1][4].style, Style::TickedBox);
  EXPECT_EQ(CountOf(DocumentOf(Sheet::Worksheet, quiz), Style::TickedBox), 0);
}

}  // namespace
