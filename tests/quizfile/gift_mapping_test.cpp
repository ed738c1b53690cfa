/*
 * Checks the mapping between GIFT text and quiz files in both directions, together with the report
 * of what could not be carried. ImportGift returns the quiz text, which is absent when no question
 * could be used, and ExportGift reads a quiz from a path and returns GIFT text or a failure. Both
 * results carry a report and an exit code that tells whether the conversion kept everything, a
 * part or nothing. The round-trip tests join the two: a quiz is exported, imported and written to
 * a temporary folder, and then both quizzes are compared without their attachments, which GIFT
 * cannot hold.
 */
#include "quizfile/gift/gift_mapping.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include "doubles/temp_quiz.h"
#include "quizfile/explanations.h"
#include "quizfile/quiz_dump.h"
#include "quizfile/section_kind.h"

using namespace quizfile;
using testing_doubles::CrLfLines;
using testing_doubles::TempQuizFolder;

namespace {

// Imports without a picture folder, so pictures in HTML text are counted as dropped and not
// attached.
GiftImport Import(const QString& gift) { return ImportGift(gift); }

QString Lines(const QStringList& lines) { return lines.join(u'\n') + u'\n'; }

// One GIFT text covers five section kinds and one question that has no place in a quiz. The
// sections come out in the fixed order of the quiz, and a kind with no question, such as choice
// here, gets no section at all.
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
  // The gap of a fill-in-the-blank question stands where the answer block was, or at the end when
  // the block closes the text. The second right answer "earth" becomes an "also." line. Matching
  // pairs are split into numbered terms and lettered definitions in the same order, so 1 belongs
  // to a and 2 to b; the pair without a term is a distractor and is dropped.
  EXPECT_EQ(*imported.quizText, CrLfLines({"|multiple choice|",
                                           "1. Which gas do plants take in?",
                                           "     a. Carbon dioxide",
                                           "     b. Oxygen",
                                           "     c. Helium",
                                           "   a",
                                           "url. ",
                                           "mm. ",
                                           "why. Yes",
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
                                           "also. earth",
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
  // The lines come as left out, dropped, then the summary. The one dropped feedback text is
  // "Right": the first feedback of a true/false question is the one for a wrong reply, so it does
  // not become the explanation, while "Yes" on the right choice does. The dropped weight is the
  // -50 of "Helium", which stays as a plain wrong answer.
  EXPECT_EQ(
      imported.report.lines(),
      QStringList({"Line 19: \"What is 2 + 2?\" left out: a numerical question has no form in a Brightquill quiz.",
                   "Dropped: 1 title.", "Dropped: 1 feedback text.", "Dropped: 1 answer weight.",
                   "Dropped: 1 matching distractor.", "Dropped: 1 category line.",
                   "Carried over: 1 multiple choice, 1 true/false, 2 fill in the blank, 1 essay, 1 matching."}));
  // A single loss is enough for the status "part", even though six questions were carried.
  EXPECT_EQ(imported.exitCode(), kConvertedPart);
}

TEST(GiftImport, EverythingCarriedGivesStatusZeroAndNoQuestionStatusTwo) {
  const GiftImport clean = Import(QStringLiteral("The Sun is a star.{T}\n\nWhy?{}\n"));
  EXPECT_TRUE(clean.report.complete());
  EXPECT_EQ(clean.exitCode(), kConvertedAll);
  // The summary names the choice count only when there are choice questions, so the line ends with
  // matching here.
  EXPECT_EQ(clean.report.lines(),
            QStringList{"Carried over: 0 multiple choice, 1 true/false, 0 fill in the blank, 1 essay, 0 matching."});

  // Three ways to end without a question: empty text, text with just a comment and a category, and
  // a question whose block is never closed. The last one is left out with a reason, but the status
  // is still "nothing" and not "part", since there is no quiz to write.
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

// A GIFT text and the exact "left out" lines its import must report, in order.
struct LeftOutCase {
  const char* name;
  QString gift;
  QStringList leftOut;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside the
// struct. It makes a failing case show its name in place of the raw bytes of the struct.
void PrintTo(const LeftOutCase& c, std::ostream* os) { *os << c.name; }

class GiftLeftOutTest : public ::testing::TestWithParam<LeftOutCase> {};

// Only the left-out list is compared; whatever else the report holds for the same text does not
// matter here.
TEST_P(GiftLeftOutTest, ReportsEachQuestionWithItsLineAndWhy) {
  EXPECT_EQ(Import(GetParam().gift).report.leftOut, GetParam().leftOut);
}

// A title names the question when there is one, otherwise its text does, as "None" and "Pick one"
// show. Limits are tried one step past the edge: eleven answers against ten, ten pairs against
// nine, question 31 or 21 against a full section. Several answer blocks are reported as such even
// when they are cloze blocks, so the cloze message needs a case with a single block. The last case
// mixes a good question between two bad ones, and the reports must follow the line order.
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
        // An empty text before the first "~" is no answer: one answer is left.
        LeftOutCase{"EmptyTextBeforeTheFirstTildeIsNoAnswer",
                    "Pick {~ =right}",
                    {"Line 1: \"Pick\" left out: a choice question here has two to ten answers, this one has 1."}},
        LeftOutCase{"TwoBlocks",
                    "Pick {=a ~b ~c} and {=d ~e ~f}",
                    {"Line 1: \"Pick\" left out: it holds more than one answer block, which a quiz cannot keep."}},
        LeftOutCase{"Cloze",
                    "Capital: {1:MC:=Paris~Rome~Bern} and {1:SA:=Seine}",
                    {"Line 1: \"Capital:\" left out: it holds more than one answer block, which a quiz cannot "
                     "keep."}},
        LeftOutCase{"ClozeOneBlock",
                    "Capital: {1:MULTICHOICE:=Paris~Rome~Bern}",
                    {"Line 1: \"Capital:\" left out: its answers are embedded in the text (a cloze question), which "
                     "a quiz cannot keep."}},
        LeftOutCase{"ReaderProblemsInLineOrder",
                    "Bad {=}\n\nGood {T}\n\nWorse {=a",
                    {"Line 1: \"Bad\" left out: its answer block holds no answer.",
                     "Line 5: \"Worse\" left out: its answer block is never closed."}}),
    [](const auto& info) { return std::string(info.param.name); });

// A GIFT text that is read with some part passed over, the notices expected for it, and how many
// questions still reach the quiz.
struct NoticedCase {
  const char* name;
  QString gift;
  QStringList noticed;
  int carried;  // questions in the quiz
};

void PrintTo(const NoticedCase& c, std::ostream* os) { *os << c.name; }

class GiftNoticedTest : public ::testing::TestWithParam<NoticedCase> {};

// A notice alone lowers the status to "part", so text that was passed over cannot go by as a full
// conversion.
TEST_P(GiftNoticedTest, ReportsWhatWasPassedOverWithStatusOne) {
  const GiftImport imported = Import(GetParam().gift);
  EXPECT_EQ(imported.report.noticed, GetParam().noticed);
  EXPECT_EQ(imported.exitCode(), kConvertedPart);
  const QStringList lines = imported.report.lines();
  // One case holds 100000 characters of stray text. Each report line must stay short however long
  // the input is.
  EXPECT_TRUE(std::all_of(lines.begin(), lines.end(), [](const QString& l) { return l.size() < 200; }))
      << lines.join(u'\n').left(1000).toStdString();
  // Counts the lines numbered 1 or 2 in the quiz. A new case should therefore carry at most two
  // questions of a kind, and no matching section, whose terms and pairs are not questions of their
  // own.
  EXPECT_EQ(imported.quizText ? imported.quizText->count(QStringLiteral("\r\n1. ")) +
                                    imported.quizText->count(QStringLiteral("\r\n2. "))
                              : 0,
            GetParam().carried);
}

// Stray text before the first answer costs just that text, and the question is carried. Questions
// that run together are not: a second title or a second block on a later line marks the whole
// stretch up to the blank line, so "Sun?" and "Moon?" are both lost and "Earth?" is the one
// question carried. A long stray text is quoted by its first 80 characters and three points.
INSTANTIATE_TEST_SUITE_P(
    Rules, GiftNoticedTest,
    ::testing::Values(NoticedCase{"TextBeforeTheFirstAnswer",
                                  "Pick {junk ~a =b ~c}",
                                  {"Line 1: \"Pick\": the text \"junk\" before its first answer was dropped."},
                                  1},
                      NoticedCase{
                          "SecondTitleWithoutABlankLine",
                          "::One::Sun? {T}\n::Two::Moon? {F}\n\nEarth? {T}",
                          {"Line 1: \"One\": questions seem to run together here; a blank line ends each question."},
                          1},
                      NoticedCase{"SecondBlockOnALaterLine",
                                  "Sun? {T}\nMoon? {F}\n\nEarth? {T}",
                                  {"Line 1: \"Sun?\": questions seem to run together here; a blank line ends each "
                                   "question."},
                                  1},
                      NoticedCase{"LongTextQuotedShort",
                                  QStringLiteral("Pick {") + QString(100000, u'x') + QStringLiteral(" ~a =b ~c}"),
                                  {QStringLiteral("Line 1: \"Pick\": the text \"") + QString(80, u'x') +
                                   QStringLiteral("...\" before its first answer was dropped.")},
                                  1}),
    [](const auto& info) { return std::string(info.param.name); });

// The first question is named by its text and the second by its title, so the limit has to hold on
// both paths.
TEST(GiftImport, ALongQuestionIsNamedByAtMostEightyCharacters) {
  const QString word(1000000, u'w');
  const GiftImport imported = Import(word + QStringLiteral(" {#4}\n\n::") + word + QStringLiteral("::x {#4}"));
  const QString quoted = QStringLiteral("\"") + QString(80, u'w') + QStringLiteral("...\"");
  ASSERT_EQ(imported.report.leftOut.size(), 2);
  for (const QString& line : imported.report.leftOut) {
    EXPECT_TRUE(line.contains(quoted)) << line.left(200).toStdString();
    EXPECT_LT(line.size(), 200);
  }
  // Seven words are cut after the sixth. The limit by words and the one by characters work side by
  // side: a single word of a million characters is cut at 80.
  EXPECT_EQ(FirstWords(QStringLiteral("one two three four five six seven")),
            QStringLiteral("one two three four five six..."));
}

// The blank between the block and "a" must survive the removal of tags, or the gap would touch the
// next word. The link's text "star" stays in the question and just the link itself is counted as
// dropped. Image tags count in any letter case, and also without a source, which makes two here.
TEST(GiftImport, HtmlTextKeepsTheBlankAfterItsBlockAndCountsItsImagesAndLinks) {
  const GiftImport imported =
      Import(QStringLiteral("[html]The <b>Sun</b> {=is} a <a href=\"s.html\">star</a>.<IMG src=\"sun.png\"><img/>"));
  ASSERT_TRUE(imported.quizText);
  EXPECT_TRUE(imported.quizText->contains(QStringLiteral("\r\n1. The Sun [         ] a star.\r\n")))
      << imported.quizText->toStdString();
  EXPECT_EQ(imported.report.dropped, QStringList({"Dropped: 2 images of HTML text.", "Dropped: 1 link of HTML text."}));
  EXPECT_EQ(imported.exitCode(), kConvertedPart);
}

// A GIFT file's folder with pictures beside it, one outside it and a link
// from inside to the one outside.
class GiftPictureFolder {
 public:
  GiftPictureFolder() {
    for (const char* name : {"gift/sun.bmp", "gift/my sun.bmp", "gift/img/moon.png", "outside.bmp"})
      files_.writeBytes(QString::fromLatin1(name), "picture");
    // The first argument is the existing file, the second the name of the link to it.
    QFile::link(files_.path(QStringLiteral("outside.bmp")), files_.path(QStringLiteral("gift/link.bmp")));
  }
  QString giftFolder() const { return files_.path(QStringLiteral("gift")); }
  // Attaches each picture under the name it has in the GIFT file's folder.
  GiftPictures pictures() const {
    // The folder is where sources are looked up. The function is given a picture's name relative
    // to that folder and returns the name for the "mm." line, or no value when the picture cannot
    // be attached.
    return {giftFolder(), [](const QString& inGiftFolder) { return std::optional(inGiftFolder); }};
  }

 private:
  TempQuizFolder files_;
};

// The source of an image tag and the attachment it should give. A "%1" in the source stands for
// the absolute path of the GIFT file's folder, which is known only once the test runs.
struct PictureCase {
  const char* name;
  QString source;
  QString attached;  // the "mm." line's file; empty: the picture stays dropped
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class GiftPictureTest : public ::testing::TestWithParam<PictureCase> {};

// The source comes from the GIFT text, so it must not reach a file outside the folder. A refused
// picture does not cost the question: it is carried with an empty "mm." line and the picture is
// counted.
TEST_P(GiftPictureTest, OnlyAFileInsideTheGiftFilesFolderBecomesTheAttachment) {
  const GiftPictureFolder folder;
  // The check for "%1" is needed because QString::arg() replaces the lowest numbered marker it
  // finds. Without it the "%20" of "my%20sun.bmp" would be taken for a marker and replaced by the
  // folder's path.
  const QString source = GetParam().source.contains(QStringLiteral("%1")) ? GetParam().source.arg(folder.giftFolder())
                                                                          : GetParam().source;
  const GiftImport imported =
      ImportGift(QStringLiteral("[html]<p>Sun?</p><img alt=\"x\" src=\"%1\"> {T}").arg(source), {folder.pictures()});
  ASSERT_TRUE(imported.quizText);
  EXPECT_TRUE(imported.quizText->contains(QStringLiteral("\r\nmm. %1\r\n").arg(GetParam().attached)))
      << imported.quizText->toStdString();
  // An attached picture is no loss, so it must not appear among the dropped ones.
  EXPECT_EQ(imported.report.dropped,
            GetParam().attached.isEmpty() ? QStringList{"Dropped: 1 image of HTML text."} : QStringList());
}

// Sources are decoded before they are judged: "&#46;" is a point and "%20" a blank. Backslashes
// count as separators, and "./img/../img/moon.png" is reduced to "img/moon.png". Refused are paths
// that climb out of the folder, even by way of a subfolder, a link that leads out of it, web
// addresses and data URIs. An absolute path is refused although the file it names lies inside the
// folder. The doubled backslashes are halved by C++, so the GIFT text still holds two for each one
// meant.
INSTANTIATE_TEST_SUITE_P(Sources, GiftPictureTest,
                         ::testing::Values(PictureCase{"BesideTheFile", "sun.bmp", "sun.bmp"},
                                           PictureCase{"InASubfolder", "./img/../img/moon.png", "img/moon.png"},
                                           PictureCase{"EntitiesDecoded", "sun&#46;bmp", "sun.bmp"},
                                           PictureCase{"PercentEncoded", "my%20sun.bmp", "my sun.bmp"},
                                           PictureCase{"BackslashParts", "img\\\\moon.png", "img/moon.png"},
                                           PictureCase{"BackslashAbsolute", "\\\\\\\\server\\\\sun.bmp", ""},
                                           PictureCase{"LeavesTheFolder", "../outside.bmp", ""},
                                           PictureCase{"LeavesThroughASubfolder", "img/../../outside.bmp", ""},
                                           PictureCase{"LinkOutOfTheFolder", "link.bmp", ""},
                                           PictureCase{"AbsolutePathInsideTheFolder", "%1/sun.bmp", ""},
                                           PictureCase{"WebAddress", "https://example.com/sun.bmp", ""},
                                           PictureCase{"DataUri", "data:image/bmp;base64,Qk0=", ""},
                                           PictureCase{"Missing", "rain.bmp", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GiftImport, TheFirstPictureGoesIntoTheAttachmentOfEachKindThatHasOne) {
  const GiftPictureFolder folder;
  // The four image tags also differ in form: single quotes, no quotes with capital letters, and
  // double quotes.
  const GiftImport imported = ImportGift(Lines({
                                             "[html]Which? <img src='sun.bmp'><img src='img/moon.png'> {=a ~b ~c}",
                                             "",
                                             "[html]Pick <IMG SRC=img/moon.png> {=a ~b ~c ~d}",
                                             "",
                                             "[html]<img src=\"sun.bmp\">Fill {=in}",
                                             "",
                                             "[html]No picture <img src=\"gone.bmp\"> {F}",
                                         }),
                                         {folder.pictures()});
  ASSERT_TRUE(imported.quizText);
  // A removed tag leaves no trace in the text, whether it stood at the start, as in "Fill", or
  // before the answer block. The question with four answers opens the choice section, which comes
  // last, behind fill-in-the-blank.
  EXPECT_EQ(*imported.quizText, CrLfLines({"|multiple choice|",
                                           "1. Which?",
                                           "     a. a",
                                           "     b. b",
                                           "     c. c",
                                           "   a",
                                           "url. ",
                                           "mm. sun.bmp",
                                           "",
                                           "",
                                           "|end|",
                                           "",
                                           "|true false|",
                                           "1. No picture",
                                           "false",
                                           "url. ",
                                           "mm. ",
                                           "",
                                           "",
                                           "|end|",
                                           "",
                                           "|fill in the blank|",
                                           "1. Fill [         ]",
                                           "[in]",
                                           "",
                                           "|end|",
                                           "",
                                           "|choice|",
                                           "1. Pick",
                                           "     a. a",
                                           "     b. b",
                                           "     c. c",
                                           "     d. d",
                                           "   a",
                                           "url. ",
                                           "mm. img/moon.png",
                                           "",
                                           "",
                                           "|end|"}));
  // The second picture of the first question, the blank's (its kind has no
  // attachment) and the missing one.
  EXPECT_EQ(imported.report.dropped, QStringList{"Dropped: 3 images of HTML text."});
}

TEST(GiftImport, APictureThatCannotBeAttachedStaysDropped) {
  const GiftPictureFolder folder;
  GiftPictures refusing = folder.pictures();
  // The picture exists and lies inside the folder, so the refusal comes from the attach function
  // alone. The import must take an empty result as "not attached" and go on.
  refusing.attach = [](const QString&) { return std::optional<QString>(); };
  const GiftImport imported = ImportGift(QStringLiteral("[html]Sun? <img src=\"sun.bmp\"> {T}"), {refusing});
  ASSERT_TRUE(imported.quizText);
  EXPECT_TRUE(imported.quizText->contains(QStringLiteral("\r\nmm. \r\n")));
  EXPECT_EQ(imported.report.dropped, QStringList{"Dropped: 1 image of HTML text."});
  // Without a folder nothing is looked for.
  EXPECT_EQ(ImportGift(QStringLiteral("[html]Sun? <img src=\"sun.bmp\"> {T}")).report.dropped,
            QStringList{"Dropped: 1 image of HTML text."});
}

TEST(GiftImport, HtmlTextBecomesPlainText) {
  // The "<br>" becomes a blank so that "Moon" and "shine" do not run together, while "<b>" and
  // "<p>" vanish and "&amp;" is decoded.
  const GiftImport imported = Import(QStringLiteral("[html]<p>The <b>Sun</b> &amp; the Moon<br>shine.</p>{T}"));
  ASSERT_TRUE(imported.quizText);
  EXPECT_TRUE(imported.quizText->contains(QStringLiteral("\r\n1. The Sun & the Moon shine.\r\ntrue\r\n")))
      << imported.quizText->toStdString();
}

// Each kind appears with its special cases: a question without a right answer, a true/false answer
// shortened to "t", a gap at the start, at the end and missing, and an essay question without
// text. The lines between questions that the import writes are left out, as the reader does not
// need them.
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
  // Braces and colons are escaped, since GIFT gives them a meaning, but the "+" between the braces
  // is not. The answer block replaces the gap, and a sentence without a gap gets its block at the
  // end. A matching section has no text of its own, so a fixed sentence introduces the pairs.
  EXPECT_EQ(*exported.giftText,
            Lines({"What is 2 \\{+\\} 2? {~3 =4 ~5}", "", "Water boils at 100 degrees\\: at sea level. {T}", "",
                   "{=Paris} is the capital of France.", "", "The capital of Italy is {=Rome}", "",
                   "Capital of Spain\\: {=Madrid}", "", "Why? {}", "", "Match each term with its definition. {",
                   "=cat -> meow", "=dog -> woof", "}", ""}));
  // A left-out question is named by its kind and number, followed by its text when it has any. The
  // two dropped pages belong to multiple-choice question 1 and essay question 1.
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
  // The block stands in the middle of the sentence, where the gap was, with the text going on
  // after it.
  EXPECT_EQ(*exported.giftText, QStringLiteral("Sugar {~melts =dissolves ~boils} in tea.\n\n"));
  const GiftImport imported = Import(*exported.giftText);
  ASSERT_TRUE(imported.quizText);
  // On import the block inside the sentence turns into the gap again, which keeps the place of the
  // missing word.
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
  // The blank between the tab and "~" separates the two answers and is not part of "one". Trimming
  // tabs as well would change the first two answers.
  EXPECT_EQ(*exported.giftText, QStringLiteral("Which? {=one\t ~\ttwo ~three}\n\n"));
}

TEST(GiftExport, AQuizWithoutQuestionsOrUnreadableGivesStatusTwo) {
  TempQuizFolder folder;
  // The first file can be read but has no section, the second does not exist. Both must give a
  // reason in `failure`, since there is no GIFT text to show.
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
  // Goes through arrays and objects to any depth, because the attachments sit inside the single
  // questions. A plain value is returned as it is, which ends the recursion.
  if (value.isArray()) {
    QJsonArray array;
    for (const QJsonValue& item : value.toArray()) array.append(WithoutAttachments(item));
    return array;
  }
  if (!value.isObject()) return value;
  QJsonObject object;
  const QJsonObject source = value.toObject();
  // Drops the two attachment fields by name and filters the values of the others in turn. If the
  // dump names its attachment fields differently one day, the round-trip tests start to fail here.
  for (auto it = source.begin(); it != source.end(); ++it)
    if (it.key() != u"infoUrl" && it.key() != u"mediaFile") object.insert(it.key(), WithoutAttachments(it.value()));
  return object;
}

QJsonValue DumpWithoutAttachments(const QString& path) {
  // The sections found by the scan are passed on to the dump, so both calls need the same path.
  return WithoutAttachments(DumpQuiz(path, ScanQuizSections(path)));
}

// Every explanation and extra answer of the quiz, one line each.
QStringList FeedbackLines(const QString& quizPath) {
  // Works from a path, so imported text has to be written to a file before its feedback can be
  // listed.
  const QuizFeedback feedback = ReadQuizFeedback(quizPath);
  QStringList lines;
  // Starts at kWholeSection, which shows as number 0 in the lines, so that the one explanation of
  // a matching section is included, and runs up to and including the last slot. The order of the
  // lines is that of AllSectionKinds(), not that of the sections in the quiz.
  for (const SectionKindInfo& info : AllSectionKinds())
    for (int n = kWholeSection; n <= info.slotCount; ++n) {
      const SectionFeedback& section = feedback.of(info.kind);
      if (!section.explanation(n).isEmpty())
        lines.append(QStringLiteral("%1 %2 why: %3").arg(info.name).arg(n).arg(section.explanation(n)));
      for (const QString& extra : section.extraAnswers(n))
        lines.append(QStringLiteral("%1 %2 also: %3").arg(info.name).arg(n).arg(extra));
    }
  return lines;
}

// Exports a quiz, imports the result and expects the same questions and feedback. Nothing may be
// left out in either direction and the import has to be complete. What the export drops is not
// checked, because attachments are bound to be lost there. A failed ASSERT ends just this function
// and not the test that called it, so a loop over several quizzes goes on.
void ExpectRoundTrip(const QString& quizPath) {
  const GiftExport exported = ExportGift(quizPath);
  ASSERT_TRUE(exported.giftText) << exported.failure.toStdString();
  EXPECT_TRUE(exported.report.leftOut.isEmpty()) << exported.report.leftOut.join('\n').toStdString();
  const GiftImport imported = Import(*exported.giftText);
  ASSERT_TRUE(imported.quizText);
  EXPECT_TRUE(imported.report.complete()) << imported.report.lines().join('\n').toStdString();
  TempQuizFolder folder;
  const QString back = folder.write(QStringLiteral("back.thq"), *imported.quizText);
  // The quizzes are compared by what the reader makes of them and not as text, as the import may
  // lay out lines and blanks in its own way.
  EXPECT_EQ(DumpWithoutAttachments(back), DumpWithoutAttachments(quizPath)) << exported.giftText->toStdString();
  EXPECT_EQ(FeedbackLines(back), FeedbackLines(quizPath)) << exported.giftText->toStdString();
}

TEST(GiftRoundTrip, EverySampleQuizComesBackWithTheSameQuestions) {
  // SOURCE_DIR has to be defined by the build as a string literal, because it is joined with
  // "/samples" at compile time.
  const QDir samples(QStringLiteral(SOURCE_DIR "/samples"));
  const QStringList quizzes = samples.entryList({QStringLiteral("*.thq")}, QDir::Files);
  // Without this check an empty or moved folder would let the test pass without converting a
  // single quiz.
  ASSERT_FALSE(quizzes.isEmpty());
  for (const QString& quiz : quizzes) {
    // Names the quiz in each failure message, including those raised inside ExpectRoundTrip.
    SCOPED_TRACE(quiz.toStdString());
    ExpectRoundTrip(samples.filePath(quiz));
  }
}

TEST(GiftRoundTrip, GiftsSpecialCharactersComeBackAsWritten) {
  TempQuizFolder folder;
  // Puts GIFT's own marks into texts, choices, answers and pairs. The hard places are the edges: a
  // choice that begins with "~" could be taken for the next answer, and the term "C:\" ends in a
  // backslash that would escape the character after it unless it is escaped itself.
  ExpectRoundTrip(
      folder.write(QStringLiteral("special.thq"),
                   CrLfLines({"|multiple choice|", "1. Which is {a} set: ~, = or #?", "a. ~x", "b. a=b", "c. \\ and #",
                              "c", "|end|", "|fill in the blank|", "1. [         ] = 4 : 2 {exactly}", "[2#]", "|end|",
                              "|matching|", "1. C:\\", "2. x = y", "a. {root}", "b. ~equal", "|end|"})));
}

TEST(GiftRoundTrip, TextsThatLookLikeWeightsPairsCommentsOrFormatsComeBackAsWritten) {
  TempQuizFolder folder;
  // These texts are ordinary words to the quiz but would mean something at the start of a GIFT
  // part: "//" opens a comment, "%50%" is a weight, "[html]" sets the format and "->" splits a
  // pair. The export has to write them so that the import takes them literally.
  // "[html]<b>kept</b>" must keep its tags, and the term "a -> b" must be split at the arrow of
  // the pair and not at its own.
  ExpectRoundTrip(folder.write(QStringLiteral("lookalikes.thq"), CrLfLines({"|multiple choice|",
                                                                            "1. // not a comment",
                                                                            "a. %50% off",
                                                                            "b. %0%",
                                                                            "c. x -> y",
                                                                            "b",
                                                                            "2. [html]<b>kept</b> as written",
                                                                            "a. [html]<i>a</i>",
                                                                            "b. [plain]b",
                                                                            "c. c",
                                                                            "a",
                                                                            "|end|",
                                                                            "|fill in the blank|",
                                                                            "1. // [         ]",
                                                                            "[%25%]",
                                                                            "2. Arrow? [         ]",
                                                                            "[a->b]",
                                                                            "|end|",
                                                                            "|matching|",
                                                                            "1. [markdown]*one*",
                                                                            "2. a -> b",
                                                                            "a. %10% first",
                                                                            "b. // second",
                                                                            "|end|"})));
}

TEST(GiftImport, FeedbackBecomesTheExplanationAndRightShortAnswersAcceptedAnswers) {
  // A question has one explanation, so one feedback text has to be chosen. The general feedback
  // after "####" wins where it exists, as for "Sun?"; otherwise that of the right answer is taken,
  // as for "Pick" and "Colour?".
  const GiftImport imported = Import(Lines({
      "Pick {=a#Because a. ~b#No ~c}",
      "",
      "Sun? {T#wrong#right####The Sun is a star.}",
      "",
      "Colour? {=colour#UK =color =%50%colr =[x] =c1 =c2 =c3 =c4 =c5 =c6 =c7 =c8 =c9}",
      "",
      "Match {=A -> 1#pair =B -> 2 ####Both.}",
      "",
      "Tell. {####A good answer says why.}",
  }));
  ASSERT_TRUE(imported.quizText);
  TempQuizFolder folder;
  const QString quiz = folder.write(QStringLiteral("fed.thq"), *imported.quizText);
  // "Colour?" has twelve answers after the first. The nine kept are "color" and c1 to c8, which
  // fills the table, so c9 finds no place.
  EXPECT_EQ(
      FeedbackLines(quiz),
      QStringList({"MultipleChoice 1 why: Because a.", "Matching 0 why: Both.", "Essay 1 why: A good answer says why.",
                   "TrueFalse 1 why: The Sun is a star.", "FillInBlank 1 why: UK", "FillInBlank 1 also: color",
                   "FillInBlank 1 also: c1", "FillInBlank 1 also: c2", "FillInBlank 1 also: c3",
                   "FillInBlank 1 also: c4", "FillInBlank 1 also: c5", "FillInBlank 1 also: c6",
                   "FillInBlank 1 also: c7", "FillInBlank 1 also: c8"}))
      << FeedbackLines(quiz).join(u"|").toStdString();
  // The four feedback texts are "No", "wrong", "right" and "pair". The half-right "colr" counts
  // twice, for its weight and as one of the three further answers beside "[x]" and c9. The
  // matching text "Match" is a loss because the section has no place for it, whereas the fixed
  // sentence the export writes is not counted.
  EXPECT_EQ(imported.report.dropped,
            QStringList({"Dropped: 4 feedback texts.", "Dropped: 1 answer weight.",
                         "Dropped: 3 further accepted answers.", "Dropped: 1 matching question text."}))
      << imported.report.dropped.join(u"|").toStdString();
}

TEST(GiftRoundTrip, ExplanationsAndExtraAnswersComeBack) {
  TempQuizFolder folder;
  // The explanations hold marks that GIFT would read as its own: "#" and braces in the text, "//"
  // at the start of a second line, "[html]" at the very start, and a further answer that looks
  // like a weight. The two "why." lines of the first question come back as one text, which
  // compares equal because the reader joins them with a blank. The second fill-in-the-blank
  // question has neither line and must not pick up those of the first.
  ExpectRoundTrip(folder.write(QStringLiteral("explained.thq"), CrLfLines({"|multiple choice|",
                                                                           "1. Sky?",
                                                                           "a. red",
                                                                           "b. blue",
                                                                           "c. green",
                                                                           "b",
                                                                           "why. Light # scatters {so}.",
                                                                           "why. // And more.",
                                                                           "|end|",
                                                                           "|true false|",
                                                                           "1. Sun?",
                                                                           "true",
                                                                           "why. [html] a star",
                                                                           "|end|",
                                                                           "|fill in the blank|",
                                                                           "1. Colour: [         ]",
                                                                           "[colour]",
                                                                           "why. Both spellings.",
                                                                           "also. color",
                                                                           "also. %5% off",
                                                                           "2. Plain? [         ]",
                                                                           "[yes]",
                                                                           "|end|",
                                                                           "|essay|",
                                                                           "1. Tell.",
                                                                           "why. Say why.",
                                                                           "|end|",
                                                                           "|matching|",
                                                                           "1. A",
                                                                           "2. B",
                                                                           "a. one",
                                                                           "b. two",
                                                                           "why. Pairs.",
                                                                           "|end|"})));
}

}  // namespace
