#include "quizfile/gift/gift_mapping.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include "doubles/temp_quiz.h"
#include "quizfile/quiz_dump.h"

using namespace quizfile;
using testing_doubles::CrLfLines;
using testing_doubles::TempQuizFolder;

namespace {

GiftImport Import(const QString& gift) { return ImportGift(ReadGift(gift)); }

QString Lines(const QStringList& lines) { return lines.join(u'\n') + u'\n'; }

TEST(GiftImport, CarriesEveryKindAsTheCreatorLaysItOutAndReportsTheRest) {
  const GiftImport imported = Import(Lines({
      "$CATEGORY: Science",
      "",
      "::Q1::Which gas do plants take in? {=Carbon dioxide#Yes ~Oxygen ~%-50%Helium}",
      "",
      "The Sun is a star. {T#Right}",
      "",
      "The planet we live on is called {=Earth =earth}.",
      "",
      "Which planet is the largest? {=Jupiter}",
      "",
      "Describe the Moon. {}",
      "",
      "Match each term with its definition. {",
      "=Mercury -> Closest to the Sun",
      "=Mars -> The red planet",
      "= -> A moon of Saturn",
      "}",
      "",
      "What is 2 + 2? {#4}",
  }));
  ASSERT_TRUE(imported.quizText);
  EXPECT_EQ(*imported.quizText, CrLfLines({"|multiple choice|",
                                           "1. Which gas do plants take in?",
                                           "     a. Carbon dioxide",
                                           "     b. Oxygen",
                                           "     c. Helium",
                                           "   a",
                                           "url. ",
                                           "mm. ",
                                           "",
                                           "",
                                           "|end|",
                                           "",
                                           "|true false|",
                                           "1. The Sun is a star.",
                                           "true",
                                           "url. ",
                                           "mm. ",
                                           "",
                                           "",
                                           "|end|",
                                           "",
                                           "|fill in the blank|",
                                           "1. The planet we live on is called [         ].",
                                           "[Earth]",
                                           "",
                                           "2. Which planet is the largest? [         ]",
                                           "[Jupiter]",
                                           "",
                                           "|end|",
                                           "",
                                           "|essay|",
                                           "1. Describe the Moon.",
                                           "url. ",
                                           "",
                                           "|end|",
                                           "",
                                           "|matching|",
                                           "1. Mercury",
                                           "2. Mars",
                                           "",
                                           "a. Closest to the Sun",
                                           "b. The red planet",
                                           "",
                                           "url. ",
                                           "|end|"}));
  EXPECT_EQ(imported.report.lines(),
            QStringList(
                {"Line 19: \"What is 2 + 2?\" left out: a numerical question has no form in a Brightquill quiz.",
                 "Dropped: 1 title.", "Dropped: 2 feedback texts.", "Dropped: 1 answer weight.",
                 "Dropped: 1 further accepted answer.", "Dropped: 1 matching distractor.", "Dropped: 1 category line.",
                 "Carried over: 1 multiple choice, 1 true/false, 2 fill in the blank, 1 essay, 1 matching."}));
  EXPECT_EQ(imported.exitCode(), kConvertedPart);
}

TEST(GiftImport, EverythingCarriedGivesStatusZeroAndNoQuestionStatusTwo) {
  const GiftImport clean = Import(QStringLiteral("The Sun is a star.{T}\n\nWhy?{}\n"));
  EXPECT_TRUE(clean.report.complete());
  EXPECT_EQ(clean.exitCode(), kConvertedAll);
  EXPECT_EQ(clean.report.lines(),
            QStringList{"Carried over: 0 multiple choice, 1 true/false, 0 fill in the blank, 1 essay, 0 matching."});

  for (const QString& gift :
       {QString(), QStringLiteral("// only a comment\n\n$CATEGORY: x\n"), QStringLiteral("Broken {=a\n")}) {
    const GiftImport nothing = Import(gift);
    EXPECT_FALSE(nothing.quizText) << gift.toStdString();
    EXPECT_EQ(nothing.exitCode(), kConvertedNothing);
  }
}

QString Repeated(const QString& pattern, int count) {
  QStringList questions;
  for (int i = 1; i <= count; ++i) questions << pattern.arg(i);
  return questions.join(QStringLiteral("\n\n"));
}

struct LeftOutCase {
  const char* name;
  QString gift;
  QStringList leftOut;
};

void PrintTo(const LeftOutCase& c, std::ostream* os) { *os << c.name; }

class GiftLeftOutTest : public ::testing::TestWithParam<LeftOutCase> {};

TEST_P(GiftLeftOutTest, ReportsEachQuestionWithItsLineAndWhy) {
  EXPECT_EQ(Import(GetParam().gift).report.leftOut, GetParam().leftOut);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GiftLeftOutTest,
    ::testing::Values(
        LeftOutCase{"ElevenChoices",
                    "Pick one {=a ~b ~c ~d ~e ~f ~g ~h ~i ~j ~k}",
                    {"Line 1: \"Pick one\" left out: a choice question here has two to ten answers, "
                     "this one has 11."}},
        LeftOutCase{"NoRightChoice",
                    "::None::Pick {~%-50%a ~%-50%b ~c ~d}",
                    {"Line 1: \"None\" left out: a choice question here has a right answer, this one has none."}},
        LeftOutCase{"Description",
                    "Read this first.",
                    {"Line 1: \"Read this first.\" left out: a description without an answer block has no form in "
                     "a Brightquill quiz."}},
        LeftOutCase{"NoFullyRightShortAnswer",
                    "Close? {=%50%near}",
                    {"Line 1: \"Close?\" left out: none of its answers is fully right."}},
        LeftOutCase{"SectionMarkerInText",
                    "Type |end| here {}",
                    {"Line 1: \"Type |end| here\" left out: its text holds a section marker or \"|end|\", which "
                     "would break the quiz."}},
        LeftOutCase{"SecondMatching",
                    "M1 {=a -> 1 =b -> 2}\n\nM2 {=c -> 3 =d -> 4}",
                    {"Line 3: \"M2\" left out: the quiz already holds its one matching section."}},
        LeftOutCase{"TenPairs",
                    "Ten {=1->a =2->b =3->c =4->d =5->e =6->f =7->g =8->h =9->i =10->j}",
                    {"Line 1: \"Ten\" left out: a matching section holds at most 9 pairs, this question has 10."}},
        LeftOutCase{
            "ThirtyOneTrueFalse",
            Repeated(QStringLiteral("S%1 {T}"), 31),
            {"Line 61: \"S31\" left out: the quiz already holds 30 true/false questions, the most it can hold."}},
        LeftOutCase{"TwentyOneEssays",
                    Repeated(QStringLiteral("E%1 {}"), 21),
                    {"Line 41: \"E21\" left out: the quiz already holds 20 essay questions, the most it can hold."}},
        LeftOutCase{"ReaderProblemsInLineOrder",
                    "Bad {=}\n\nGood {T}\n\nWorse {=a",
                    {"Line 1: \"Bad\" left out: its answer block holds no answer.",
                     "Line 5: \"Worse\" left out: its answer block is never closed."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GiftImport, HtmlTextBecomesPlainText) {
  const GiftImport imported = Import(QStringLiteral("[html]<p>The <b>Sun</b> &amp; the Moon<br>shine.</p>{T}"));
  ASSERT_TRUE(imported.quizText);
  EXPECT_TRUE(imported.quizText->contains(QStringLiteral("\r\n1. The Sun & the Moon shine.\r\ntrue\r\n")))
      << imported.quizText->toStdString();
}

const QStringList kExportedQuiz = {"|multiple choice|",
                                   "1. What is 2 {+} 2?",
                                   "a. 3",
                                   "b. 4",
                                   "c. 5",
                                   "b",
                                   "url. www.example.com",
                                   "mm. pic.bmp",
                                   "2. No answer given",
                                   "a. x",
                                   "b. y",
                                   "c. z",
                                   "   ",
                                   "|end|",
                                   "|true false|",
                                   "1. Water boils at 100 degrees: at sea level.",
                                   "t",
                                   "|end|",
                                   "|fill in the blank|",
                                   "1. [         ] is the capital of France.",
                                   "[Paris]",
                                   "2. The capital of Italy is [         ]",
                                   "[Rome]",
                                   "3. Capital of Spain:",
                                   "[Madrid]",
                                   "|end|",
                                   "|essay|",
                                   "1. Why?",
                                   "url. pages/why.htm",
                                   "2. ",
                                   "|end|",
                                   "|matching|",
                                   "1. cat",
                                   "2. dog",
                                   "a. meow",
                                   "b. woof",
                                   "|end|"};

TEST(GiftExport, WritesEveryKindInItsGiftFormWithTheReport) {
  TempQuizFolder folder;
  const GiftExport exported = ExportGift(folder.write(QStringLiteral("q.thq"), CrLfLines(kExportedQuiz)));
  ASSERT_TRUE(exported.giftText) << exported.failure.toStdString();
  EXPECT_EQ(*exported.giftText,
            Lines({"What is 2 \\{+\\} 2? {~3 =4 ~5}", "", "Water boils at 100 degrees\\: at sea level. {T}", "",
                   "{=Paris} is the capital of France.", "", "The capital of Italy is {=Rome}", "",
                   "Capital of Spain\\: {=Madrid}", "", "Why? {}", "", "Match each term with its definition. {",
                   "=cat -> meow", "=dog -> woof", "}", ""}));
  EXPECT_EQ(exported.report.lines(),
            QStringList({"Multiple choice question 2 \"No answer given\" left out: it has no right answer.",
                         "Essay question 2 left out: it has no text.", "Dropped: 2 more-information pages.",
                         "Dropped: 1 media file.",
                         "Carried over: 1 multiple choice, 1 true/false, 3 fill in the blank, 1 essay, 1 matching."}));
  EXPECT_EQ(exported.exitCode(), kConvertedPart);
}

TEST(GiftExport, AChoiceWithAGapBecomesAMissingWordQuestionAndComesBack) {
  TempQuizFolder folder;
  const QString quiz =
      folder.write(QStringLiteral("q.thq"), CrLfLines({"|multiple choice|", "1. Sugar [         ] in tea.", "a. melts",
                                                       "b. dissolves", "c. boils", "b", "|end|"}));
  const GiftExport exported = ExportGift(quiz);
  ASSERT_TRUE(exported.giftText);
  EXPECT_EQ(*exported.giftText, QStringLiteral("Sugar {~melts =dissolves ~boils} in tea.\n\n"));
  const GiftImport imported = Import(*exported.giftText);
  ASSERT_TRUE(imported.quizText);
  EXPECT_TRUE(imported.quizText->contains(QStringLiteral("\r\n1. Sugar [         ] in tea.\r\n")));
}

// A choice loses the blanks around its text, as every line of a quiz does,
// and keeps its tabs: a choice that ends in a tab ends in one in GIFT.
TEST(GiftExport, AChoiceLosesItsBlanksAndKeepsItsTabs) {
  TempQuizFolder folder;
  const QString quiz = folder.write(QStringLiteral("q.thq"), CrLfLines({"|multiple choice|", "1. Which?", "a.  one\t",
                                                                        "b.\ttwo  ", "c.   three   ", "a", "|end|"}));
  const GiftExport exported = ExportGift(quiz);
  ASSERT_TRUE(exported.giftText);
  EXPECT_EQ(*exported.giftText, QStringLiteral("Which? {=one\t ~\ttwo ~three}\n\n"));
}

TEST(GiftExport, AQuizWithoutQuestionsOrUnreadableGivesStatusTwo) {
  TempQuizFolder folder;
  for (const QString& path : {folder.write(QStringLiteral("empty.thq"), CrLfLines({"Just a note."})),
                              folder.path(QStringLiteral("missing.thq"))}) {
    const GiftExport exported = ExportGift(path);
    EXPECT_FALSE(exported.giftText);
    EXPECT_FALSE(exported.failure.isEmpty());
    EXPECT_EQ(exported.exitCode(), kConvertedNothing);
  }
}

// The dump without attachments, which GIFT cannot carry.
QJsonValue WithoutAttachments(const QJsonValue& value) {
  if (value.isArray()) {
    QJsonArray array;
    for (const QJsonValue& item : value.toArray()) array.append(WithoutAttachments(item));
    return array;
  }
  if (!value.isObject()) return value;
  QJsonObject object;
  const QJsonObject source = value.toObject();
  for (auto it = source.begin(); it != source.end(); ++it)
    if (it.key() != u"infoUrl" && it.key() != u"mediaFile") object.insert(it.key(), WithoutAttachments(it.value()));
  return object;
}

QJsonValue DumpWithoutAttachments(const QString& path) {
  return WithoutAttachments(DumpQuiz(path, ScanQuizSections(path)));
}

void ExpectRoundTrip(const QString& quizPath) {
  const GiftExport exported = ExportGift(quizPath);
  ASSERT_TRUE(exported.giftText) << exported.failure.toStdString();
  EXPECT_TRUE(exported.report.leftOut.isEmpty()) << exported.report.leftOut.join('\n').toStdString();
  const GiftImport imported = Import(*exported.giftText);
  ASSERT_TRUE(imported.quizText);
  EXPECT_TRUE(imported.report.complete()) << imported.report.lines().join('\n').toStdString();
  TempQuizFolder folder;
  const QString back = folder.write(QStringLiteral("back.thq"), *imported.quizText);
  EXPECT_EQ(DumpWithoutAttachments(back), DumpWithoutAttachments(quizPath)) << exported.giftText->toStdString();
}

TEST(GiftRoundTrip, EverySampleQuizComesBackWithTheSameQuestions) {
  const QDir samples(QStringLiteral(SOURCE_DIR "/samples"));
  const QStringList quizzes = samples.entryList({QStringLiteral("*.thq")}, QDir::Files);
  ASSERT_FALSE(quizzes.isEmpty());
  for (const QString& quiz : quizzes) {
    SCOPED_TRACE(quiz.toStdString());
    ExpectRoundTrip(samples.filePath(quiz));
  }
}

TEST(GiftRoundTrip, GiftsSpecialCharactersComeBackAsWritten) {
  TempQuizFolder folder;
  ExpectRoundTrip(
      folder.write(QStringLiteral("special.thq"),
                   CrLfLines({"|multiple choice|", "1. Which is {a} set: ~, = or #?", "a. ~x", "b. a=b", "c. \\ and #",
                              "c", "|end|", "|fill in the blank|", "1. [         ] = 4 : 2 {exactly}", "[2#]", "|end|",
                              "|matching|", "1. C:\\", "2. x = y", "a. {root}", "b. ~equal", "|end|"})));
}

}  // namespace
