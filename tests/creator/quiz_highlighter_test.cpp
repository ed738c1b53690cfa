// The format of each kind of quiz line, and colours that follow the palette.

#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include "creator/quiz_highlighter.h"
#include "platform/design.h"

namespace {

using creator::QuizFormat;

// The format the highlighter gave the character at `column` of `line` (from
// 0); nothing when it gave none.
std::optional<QTextCharFormat> FormatAt(const QTextDocument& document, int line, int column) {
  // A syntax highlighter keeps its formats in each block's layout and leaves the document's own
  // character formats alone, so the layout is the place to look.
  const QTextBlock block = document.findBlockByNumber(line);
  for (const QTextLayout::FormatRange& range : block.layout()->formats())
    if (column >= range.start && column < range.start + range.length) return range.format;
  return std::nullopt;
}

// One character to look up: line and column count from 0 within text, and expected is the kind
// whose format it must carry.
struct FormatCase {
  const char* name;
  const char* text;  // lines joined by '\n'
  int line;
  int column;
  std::optional<QuizFormat> expected;  // nullopt: plain text
};

// Instantiated runs are listed as LineKinds/HighlighterFormats. The plain TESTs further down use
// the bare suite name and do not go through this fixture.
class HighlighterFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(HighlighterFormats, EachLineKindHasItsOwnFormat) {
  QTextDocument document;
  document.setPlainText(QString::fromUtf8(GetParam().text));
  // The text is set first and no event loop runs before the formats are read, so the highlighter
  // has to have formatted the document by the time its constructor returns.
  const creator::QuizHighlighter highlighter(&document, QApplication::palette());
  const std::optional<QTextCharFormat> format = FormatAt(document, GetParam().line, GetParam().column);
  // Plain text must carry no format range at all; a range that merely looks like plain text would
  // fail.
  if (!GetParam().expected) {
    EXPECT_FALSE(format.has_value());
    return;
  }
  ASSERT_TRUE(format.has_value());
  // Compared with the highlighter's own format for the kind, so a change of colours does not touch
  // these cases.
  EXPECT_EQ(*format, highlighter.format(*GetParam().expected));
}

// Lines from 0: the marker, the question, choices a to c on 2 to 4, the answer letter on 5, url on
// 6, mm on 7 and the end marker on 8. Adding or removing a line shifts the numbers in the cases
// below.
const char* const kMultipleChoice =
    "|multiple choice|\n1. Sky?\n     a. red\n     b. blue\n     c. green\n   b\nurl. x\nmm. y\n|end|";

const char* const kSettings = "|settings|\ntime limit: 20\n1. pass mark: 5\n|end|\n|true false|\n1. Blue?\nT\n|end|";

// Many cases come in pairs that probe both sides of a border. In "1. Sky?" column 1 is the full
// stop of the head and column 4 is the k of the plain text; in "time limit: 20" column 2 lies in
// the key and column 13 is the 0 of the value. The same line without a settings section has to
// stay plain. The name of a case becomes part of the test's name, so googletest needs it to be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    LineKinds, HighlighterFormats,
    ::testing::Values(FormatCase{"Marker", kMultipleChoice, 0, 3, QuizFormat::Marker},
                      FormatCase{"EndMarker", kMultipleChoice, 8, 1, QuizFormat::Marker},
                      FormatCase{"QuestionHead", kMultipleChoice, 1, 1, QuizFormat::QuestionHead},
                      FormatCase{"QuestionTextIsPlain", kMultipleChoice, 1, 4, std::nullopt},
                      FormatCase{"ChoiceLetter", kMultipleChoice, 2, 5, QuizFormat::ChoiceLetter},
                      FormatCase{"ChoiceTextIsPlain", kMultipleChoice, 2, 8, std::nullopt},
                      FormatCase{"MultipleChoiceAnswer", kMultipleChoice, 5, 3, QuizFormat::Answer},
                      FormatCase{"UrlLine", kMultipleChoice, 6, 5, QuizFormat::Attachment},
                      FormatCase{"MmLine", kMultipleChoice, 7, 0, QuizFormat::Attachment},
                      FormatCase{"TrueFalseAnswer", "|true false|\n1. Blue?\nT\n|end|", 2, 0, QuizFormat::Answer},
                      FormatCase{"NoAnswerOutsideASection", "1. Blue?\nT", 1, 0, std::nullopt},
                      FormatCase{"MatchingDefinitionLetter", "|matching|\n1. cat\n\na. animal\n|end|", 3, 0,
                                 QuizFormat::ChoiceLetter},
                      FormatCase{"MatchingLineAfterATermIsNoAnswer", "|matching|\n1. cat\n2. dog\n|end|", 2, 0,
                                 QuizFormat::QuestionHead},
                      FormatCase{"GapInAQuestion", "|fill in the blank|\n1.    [         ]  sky\n[blue]\n|end|", 1, 8,
                                 QuizFormat::Gap},
                      FormatCase{"TextBesideAGapIsPlain", "|fill in the blank|\n1.    [         ]  sky\n[blue]\n|end|",
                                 1, 20, std::nullopt},
                      FormatCase{"GapOnTheAnswerLine", "|fill in the blank|\n1. The [ ] is blue.\n[sky]\n|end|", 2, 2,
                                 QuizFormat::Gap},
                      FormatCase{"EssayQuestion", "|essay|\n1. Why?\nurl. \n\n|end|", 1, 0, QuizFormat::QuestionHead},
                      FormatCase{"WhyHead", "|essay|\n1. Q\n  why. Because.\n|end|", 2, 3, QuizFormat::Feedback},
                      FormatCase{"WhyTextIsPlain", "|essay|\n1. Q\n  why. Because.\n|end|", 2, 9, std::nullopt},
                      FormatCase{"AlsoHeadIsNoAnswer", "|fill in the blank|\n1. [ ]\n[a]\nalso. b\n|end|", 3, 0,
                                 QuizFormat::Feedback},
                      FormatCase{"SettingsMarker", kSettings, 0, 2, QuizFormat::Marker},
                      FormatCase{"SettingKey", kSettings, 1, 2, QuizFormat::QuestionHead},
                      FormatCase{"SettingValue", kSettings, 1, 13, QuizFormat::Answer},
                      FormatCase{"SettingsEnd", kSettings, 3, 1, QuizFormat::Marker},
                      FormatCase{"TrueFalseAnswerAfterSettings", kSettings, 6, 0, QuizFormat::Answer},
                      FormatCase{"AColonOutsideSettingsIsPlain", "time limit: 20", 0, 13, std::nullopt}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(HighlighterFormats, EveryKindDiffersAndAGapSetsItsTextColourWithItsBackground) {
  QTextDocument document;
  const creator::QuizHighlighter highlighter(&document, QApplication::palette());
  // Listed by hand, here and again in the contrast test below: a further kind is checked only once
  // it is added to both.
  const QuizFormat kinds[] = {QuizFormat::Marker,  QuizFormat::QuestionHead, QuizFormat::ChoiceLetter,
                              QuizFormat::Answer,  QuizFormat::Attachment,   QuizFormat::Gap,
                              QuizFormat::Feedback};
  for (const QuizFormat a : kinds)
    for (const QuizFormat b : kinds)
      if (a != b) {
        // Unequal formats are enough here; whether they are easy to tell apart by eye is not
        // measured.
        EXPECT_NE(highlighter.format(a), highlighter.format(b));
      }
  for (const QuizFormat kind : kinds)
    if (highlighter.format(kind).hasProperty(QTextFormat::BackgroundBrush)) {
      // A background without a text colour of its own would be drawn under whatever colour the
      // theme gives the text, which might not show on it.
      EXPECT_TRUE(highlighter.format(kind).hasProperty(QTextFormat::ForegroundBrush));
    }
}

// On a dark base the colours are light, and the other way round, so that
// every format stays readable.
TEST(HighlighterFormats, ColoursFollowTheLightnessOfThePalette) {
  // Only Base and Text are set by the test, so the lightness has to be judged from these two roles
  // or from the palette's defaults.
  QPalette light;
  light.setColor(QPalette::Base, Qt::white);
  light.setColor(QPalette::Text, Qt::black);
  QPalette dark;
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  QTextDocument document;
  creator::QuizHighlighter highlighter(&document, light);
  // Taken as copies before setPalette, which gives the formats new colours.
  const QColor markerOnLight = highlighter.format(QuizFormat::Marker).foreground().color();
  const QColor gapOnLight = highlighter.format(QuizFormat::Gap).background().color();
  highlighter.setPalette(dark);
  const QColor markerOnDark = highlighter.format(QuizFormat::Marker).foreground().color();
  const QColor gapOnDark = highlighter.format(QuizFormat::Gap).background().color();
  // QColor's lightness runs from 0 to 255, so 128 is the middle. Marker text must lie on the far
  // side of it from the base, while the gap's background stays on the same side as the base.
  EXPECT_LT(markerOnLight.lightness(), 128);
  EXPECT_GT(markerOnDark.lightness(), 128);
  EXPECT_GT(gapOnLight.lightness(), 128);
  EXPECT_LT(gapOnDark.lightness(), 128);
  // Text in a gap keeps the theme's own text colour; only the ground behind it changes.
  EXPECT_EQ(highlighter.format(QuizFormat::Gap).foreground().color(), dark.color(QPalette::Text));
}

// Every highlighted text stands at least 4.5 to 1 from what it is drawn on,
// also where a theme's placeholder colour is nearly its base (a dark theme's
// 19, 21, 22 on 27, 30, 32).
TEST(HighlighterFormats, EveryFormatReadsOnItsBackgroundInALightAndADarkPalette) {
  struct Theme {
    const char* name;
    QColor base, text, placeholder;
  };
  const Theme themes[] = {
      {"light", QColor(255, 255, 255), QColor(0, 0, 0), QColor(235, 235, 235)},
      {"dark", QColor(27, 30, 32), QColor(220, 220, 220), QColor(19, 21, 22)},
  };
  QTextDocument document;
  // Starts from the default palette, so both themes arrive through setPalette and the test also
  // covers a change of theme while the editor is open.
  creator::QuizHighlighter highlighter(&document, QPalette());
  for (const Theme& theme : themes) {
    QPalette palette;
    palette.setColor(QPalette::Base, theme.base);
    palette.setColor(QPalette::Text, theme.text);
    // Nearly the base colour in both themes, so a format that took it over unchanged would miss
    // the 4.5.
    palette.setColor(QPalette::PlaceholderText, theme.placeholder);
    highlighter.setPalette(palette);
    for (const QuizFormat kind : {QuizFormat::Marker, QuizFormat::QuestionHead, QuizFormat::ChoiceLetter,
                                  QuizFormat::Answer, QuizFormat::Attachment, QuizFormat::Gap, QuizFormat::Feedback}) {
      const QTextCharFormat& format = highlighter.format(kind);
      // Text is measured against what lies directly behind it: the format's own background if it
      // has one, as a gap does, otherwise the theme's base.
      const QColor ground = format.hasProperty(QTextFormat::BackgroundBrush) ? format.background().color() : theme.base;
      // 4.5 to 1 is the WCAG minimum for normal text at level AA.
      EXPECT_GE(platform::ContrastRatio(format.foreground().color(), ground), 4.5)
          << theme.name << " format " << static_cast<int>(kind);
    }
  }
}

TEST(HighlighterFormats, ContrastIsMeasuredAsTheEyeSeesIt) {
  // The WCAG formula gives black on white (1 + 0.05) / (0 + 0.05) = 21, the largest ratio there
  // is.
  EXPECT_NEAR(platform::ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  // The dark theme's placeholder on its base: about 1.09, next to the 1.0 of two equal colours, so
  // hardly visible.
  EXPECT_NEAR(platform::ContrastRatio(QColor(19, 21, 22), QColor(27, 30, 32)), 1.1, 0.05);
  // A colour that reads already is kept.
  EXPECT_EQ(platform::ReadableOn(QColor(0, 0, 128), Qt::white), QColor(0, 0, 128));
}

}  // namespace
