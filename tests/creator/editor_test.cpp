/*
 * Runs a QuizEditor through searching, loading, saving and tab removal, and compares the text,
 * selection and position that come out. The search tests share one table and one body, which sets
 * the text, then the selection, then calls find, because the selection can decide where the search
 * runs. The other tests load text and compare the editor's own form, with LF breaks, with the file
 * form, with CR LF.
 */
#include <gtest/gtest.h>

#include "creator/editor.h"
#include "creator/text_edits.h"

using creator::QuizEditor;

namespace {

struct SearchCase {
  const char* name;
  const char* text;
  int selStart, selLength;  // the selection before the search
  const char* needle;
  // An empty value means the call gives no such bound; the selection or caret, or an edge of the
  // text, then takes its place.
  std::optional<int> start, end;
  int expected;                 // the position returned
  int afterStart, afterLength;  // the selection after the search
};

class EditorSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(EditorSearch, FollowsTheSelectionAndRangeRule) {
  const SearchCase& c = GetParam();
  QuizEditor editor;
  editor.setText(QString::fromUtf8(c.text));
  editor.select(c.selStart, c.selLength);
  EXPECT_EQ(editor.find(QString::fromUtf8(c.needle), c.start, c.end), c.expected);
  EXPECT_EQ(editor.selectionStart(), c.afterStart);
  EXPECT_EQ(editor.selectionLength(), c.afterLength);
}

// Text "one cat\nConcatenate\ncat" : "cat" at 4, inside "Concatenate" at 11, at 20.
const char* const kText = "one cat\nConcatenate\ncat";

// A match has to lie wholly inside the range. With 5 characters selected from 8, the range ends at
// 13, but the "cat" at 11 ends at 14, so find returns -1; an end of 13 fails in the same way. A
// start of 12 passes over the match at 11 and finds the one at 20. A failed search leaves the
// selection as it was.
INSTANTIATE_TEST_SUITE_P(
    Rules, EditorSearch,
    ::testing::Values(SearchCase{"NeitherNoSelectionSearchesWholeText", kText, 23, 0, "cat", {}, {}, 4, 4, 3},
                      SearchCase{"NeitherWithSelectionSearchesOnlyInside", kText, 8, 11, "cat", {}, {}, 11, 11, 3},
                      SearchCase{"NeitherWithSelectionMissesOutside", kText, 0, 3, "cat", {}, {}, -1, 0, 3},
                      SearchCase{"MatchMustEndInsideTheSelection", kText, 8, 5, "cat", {}, {}, -1, 8, 5},
                      SearchCase{"StartOnlyRunsToTheEnd", kText, 0, 0, "cat", 5, {}, 11, 11, 3},
                      SearchCase{"StartOnlyIgnoresTheSelection", kText, 0, 3, "cat", 12, {}, 20, 20, 3},
                      SearchCase{"StartPastLastMatchFindsNothing", kText, 2, 0, "cat", 21, {}, -1, 2, 0},
                      SearchCase{"EndOnlyRunsFromTheCaret", kText, 5, 0, "cat", {}, 23, 11, 11, 3},
                      SearchCase{"EndOnlyStopsAtTheEnd", kText, 5, 0, "cat", {}, 13, -1, 5, 0},
                      SearchCase{"LetterCaseIsIgnored", kText, 0, 0, "CONCAT", {}, {}, 8, 8, 6},
                      SearchCase{"MatchesInsideWords", "Concatenate", 0, 0, "cat", {}, {}, 3, 3, 3},
                      SearchCase{"LineBreakCountsAsOnePosition", "a\nb\nc", 0, 0, "c", {}, {}, 4, 4, 1},
                      SearchCase{"NotFoundLeavesTheSelection", kText, 1, 2, "dog", {}, {}, -1, 1, 2}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

TEST(Editor, FileTextWritesCrLfAndLoadingAcceptsEveryLineEnd) {
  QuizEditor editor;
  // The input holds one CR LF, one lone CR and one lone LF, so a break kind that loading missed
  // would show in both comparisons.
  editor.setFileText(QStringLiteral("a\r\nb\rc\nd"));
  EXPECT_EQ(editor.text(), QStringLiteral("a\nb\nc\nd"));
  EXPECT_EQ(editor.fileText(), QStringLiteral("a\r\nb\r\nc\r\nd"));
}

// The one pass that converts line breaks, at the edges a pass could miss.
TEST(Editor, NormaliseLineBreaksMakesEachBreakOneLf) {
  // "\r\r\n" is a lone CR followed by a CR LF pair, so two breaks come out, and "\n\r" is also two
  // because only CR before LF forms a pair. U+2028 and U+00A0 must pass through unchanged.
  const std::pair<QString, QString> cases[] = {
      {"", ""},
      {"a", "a"},
      {"\r", "\n"},
      {"a\r", "a\n"},
      {"\r\n", "\n"},
      {"\r\r\n", "\n\n"},
      {"\n\r", "\n\n"},
      {"a\r\nb\rc\nd", "a\nb\nc\nd"},
      {"\u2028", "\u2028"},
      {"\u00a0", "\u00a0"},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(creator::NormaliseLineBreaks(text), expected) << text.toStdString();
}

// quizmake --check relies on this to check what a save would write.
TEST(Editor, SavedFileTextIsWhatTheEditorSavesAfterLoading) {
  for (const QString& loaded :
       {QStringLiteral("a\r\nb\rc\nd"), QStringLiteral("|multiple\u00a0choice|\n\t1. x\n"),
        QStringLiteral("x\u2028y\u2029z\r\n\r\n"), QStringLiteral("caf\u00e9"), QStringLiteral("ends in CR\r"),
        QStringLiteral("\r\r\n\n\r"), QString(), QStringLiteral("\u00a0\r\n\u00a0")}) {
    // The expected value comes from a real load and save, so the two paths cannot drift apart
    // unnoticed.
    QuizEditor editor;
    editor.setFileText(loaded);
    EXPECT_EQ(creator::SavedFileText(loaded), editor.fileText()) << loaded.toStdString();
  }
}

// One blank replaces one tab whatever the column, so "a\t\t\tb" keeps its length of five.
TEST(RemoveTabs, PutsOneBlankInEachTabsPlace) {
  const struct {
    const char* name;
    QString text;
    QString expected;
  } cases[] = {
      {"InsideALine", "line\twith tab", "line with tab"},
      {"AtTheStartOfALine", "\t1. a\n\tb", " 1. a\n b"},
      {"SeveralInARow", "a\t\t\tb", "a   b"},
      {"AtTheEnd", "a\t", "a "},
      {"NoTab", "a b", "a b"},
  };
  for (const auto& c : cases) {
    QuizEditor editor;
    editor.setText(c.text);
    creator::RemoveTabs(editor);
    EXPECT_EQ(editor.text().toStdString(), c.expected.toStdString()) << c.name;
  }
}

}  // namespace
