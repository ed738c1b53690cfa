// The Edit menu on a real editor, with a menu built as the creator window
// builds it and the dialogs answered from a script.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

#include "creator/edit_commands.h"
#include "creator/editor.h"
#include "creator/text_edits.h"
#include "doubles/scripted_dialogs.h"

namespace {

using creator::EditCommands;
using creator::QuizEditor;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using testing_doubles::DialogKind;
using testing_doubles::ScriptedDialogs;

const QString kTitle = QStringLiteral("Brightquill Creator");

// Drives the Edit menu without showing it: a test sets up the text, the selection and the
// clipboard, scripts the answers to the dialogs, triggers an item by its object name, and then
// looks at the editor and the recorded boxes.
class EditCommandsTest : public ::testing::Test {
 protected:
  EditCommandsTest() {
    // A null caption marks the separator. It gets an object name like the others.
    const std::pair<const char*, const char*> items[] = {
        {"mnuCut", "&Cut"},  {"mnuCopy", "C&opy"}, {"mnuPaste", "&Paste"},    {"mnuDelete", "&Delete"},
        {"mnuBar", nullptr}, {"mnuFind", "&Find"}, {"mnuNext", "Find &Next"}, {"mnuReplace", "&Replace"},
    };
    menu.setObjectName(QStringLiteral("mnuEdit"));
    for (const auto& [name, caption] : items) {
      QAction* action = caption ? menu.addAction(QString::fromLatin1(caption)) : menu.addSeparator();
      action->setObjectName(QString::fromLatin1(name));
    }
    commands = new EditCommands(&menu, &editor, dialogs, &menu);
  }

  // Gives null for a name that the constructor did not set, and the callers use the result at
  // once, so the names must match exactly.
  QAction* item(const char* name) { return menu.findChild<QAction*>(QString::fromLatin1(name)); }
  // Sends the signal that a menu emits before it shows, so the enabling is brought up to date with
  // no popup on the screen.
  void openMenu() { Q_EMIT menu.aboutToShow(); }
  void trigger(const char* name) {
    // Opening first lets the items follow the present selection and clipboard, as they do when a
    // user picks from the menu.
    openMenu();
    item(name)->trigger();
  }
  static void setClipboard(const QString& text) {
    // An empty text clears the clipboard instead of placing an empty string on it.
    if (text.isEmpty())
      QGuiApplication::clipboard()->clear();
    else
      QGuiApplication::clipboard()->setText(text);
  }
  // A length of 0 stands for a bare caret at `start`.
  void expectSelection(int start, int length) {
    EXPECT_EQ(editor.selectionStart(), start);
    EXPECT_EQ(editor.selectionLength(), length);
  }
  void find(const QString& answer) {
    // The answer has to be queued first, since the box is asked while the item is being triggered.
    dialogs.expectInput(answer);
    trigger("mnuFind");
  }

  // Members are destroyed in reverse order, so the menu goes first, while the editor and the
  // dialogs still exist.
  ScriptedDialogs dialogs;
  QuizEditor editor;
  QMenu menu;
  EditCommands* commands = nullptr;
};

TEST_F(EditCommandsTest, EnablingFollowsSelectionAndClipboardEachTimeTheMenuOpens) {
  struct Row {
    bool selected;
    const char* clipboard;
    bool cutCopyDelete;
    bool paste;
  };
  // All four combinations are tried, to show that Cut, Copy and Delete follow the selection alone
  // and Paste the clipboard alone.
  const Row rows[] = {
      {false, "", false, false},
      {true, "", true, false},
      {false, "text", false, true},
      {true, "text", true, true},
  };
  editor.setText(QStringLiteral("Question one"));
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "selected " << row.selected << ", clipboard \"" << row.clipboard << "\"");
    editor.select(0, row.selected ? 8 : 0);
    setClipboard(QString::fromLatin1(row.clipboard));
    openMenu();
    for (const char* name : {"mnuCut", "mnuCopy", "mnuDelete"})
      EXPECT_EQ(item(name)->isEnabled(), row.cutCopyDelete) << name;
    EXPECT_EQ(item("mnuPaste")->isEnabled(), row.paste);
    for (const char* name : {"mnuFind", "mnuNext", "mnuReplace"}) EXPECT_TRUE(item(name)->isEnabled()) << name;
  }
}

TEST_F(EditCommandsTest, CtrlBPopsTheMenuUpWithItsEnablingAndAddsNothingToTheText) {
  editor.setText(QStringLiteral("abc"));
  editor.select(0, 2);
  setClipboard(QString());
  // Each flag starts as the opposite of what is expected below, so the test fails if the timer
  // never sees the menu open.
  bool poppedUp = false;
  bool cutEnabled = false;
  bool pasteEnabled = true;
  QTimer closer;
  int ticks = 0;
  // A menu run modally keeps sendEvent from returning until it closes, so its state has to be
  // read, and the menu closed, from a timer that fires meanwhile.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (menu.isVisible()) {
      poppedUp = QApplication::activePopupWidget() == &menu;
      cutEnabled = item("mnuCut")->isEnabled();
      pasteEnabled = item("mnuPaste")->isEnabled();
    }
    // The ticks count only while the menu is not visible. At 10 ms each, closing is also tried
    // after about a second, so that a hidden menu does not hold up the test.
    if (menu.isVisible() || ++ticks > 100) menu.close();
  });
  closer.start(10);
  // Ctrl+B as the keyboard delivers it: key B with the control character 2.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier, QString(QChar(2)));
  QApplication::sendEvent(&editor, &press);
  closer.stop();

  EXPECT_TRUE(poppedUp);
  EXPECT_TRUE(cutEnabled);
  EXPECT_FALSE(pasteEnabled);
  // The control character must not reach the text, where it would have replaced the selected "ab".
  EXPECT_EQ(editor.text(), QStringLiteral("abc"));
}

TEST_F(EditCommandsTest, ClipboardCommandsWorkOnTheSelection) {
  editor.setText(QStringLiteral("one two three"));
  // The steps build on each other's text and clipboard. These four characters are "two " with its
  // blank, so a single blank is left between the other words.
  editor.select(4, 4);
  trigger("mnuCut");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("two "));
  EXPECT_EQ(editor.text(), QStringLiteral("one three"));

  editor.select(0, 3);
  trigger("mnuCopy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("one"));
  EXPECT_EQ(editor.text(), QStringLiteral("one three"));

  // Here "three" is selected and the paste replaces it. Below, with only a caret, the same paste
  // inserts.
  editor.select(4, 5);
  trigger("mnuPaste");
  EXPECT_EQ(editor.text(), QStringLiteral("one one"));
  editor.setCaret(0);
  trigger("mnuPaste");
  EXPECT_EQ(editor.text(), QStringLiteral("oneone one"));

  editor.select(3, 3);
  trigger("mnuDelete");
  EXPECT_EQ(editor.text(), QStringLiteral("one one"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("one"));
}

TEST_F(EditCommandsTest, PastedLineBreaksCountOncePerLine) {
  setClipboard(QStringLiteral("a\r\nb\rc"));
  trigger("mnuPaste");
  EXPECT_EQ(editor.text(), QStringLiteral("a\nb\nc"));
  // CR LF and a lone CR each become one line break: three letters and two breaks make 5.
  EXPECT_EQ(editor.textLength(), 5);
}

TEST_F(EditCommandsTest, FindSearchesFromTheTopWhereverTheCaretIs) {
  editor.setText(QStringLiteral("cat dog cat"));
  // From the caret at 11 there is nothing left to find, and of the matches at 0 and 8 the first
  // must be taken.
  editor.setCaret(editor.textLength());
  find(QStringLiteral("cat"));
  expectSelection(0, 3);
  const auto& box = dialogs.records.at(0);
  EXPECT_EQ(box.text, QStringLiteral("Find what:"));
  EXPECT_EQ(box.title, kTitle);
  EXPECT_EQ(box.proposed, QString());
}

TEST_F(EditCommandsTest, FindMatchesInsideWordsWhateverTheLetterCase) {
  editor.setText(QStringLiteral("Concatenate"));
  find(QStringLiteral("CAT"));
  expectSelection(3, 3);
  EXPECT_EQ(editor.selectedText(), QStringLiteral("cat"));
}

TEST_F(EditCommandsTest, FindProposesTheLastSearchAndAnEmptyAnswerEmptiesIt) {
  editor.setText(QStringLiteral("one cat"));
  find(QStringLiteral("cat"));
  // An empty answer is still an answer and replaces the remembered search, so the third box
  // proposes nothing.
  find(QString());  // OK with an empty box
  EXPECT_EQ(dialogs.records.at(1).proposed, QStringLiteral("cat"));
  EXPECT_EQ(commands->lastSearch(), QString());
  find(QStringLiteral("one"));
  EXPECT_EQ(dialogs.records.at(2).proposed, QString());
}

TEST_F(EditCommandsTest, FindCancelledLeavesTheCaretTheSelectionAndTheLastSearch) {
  editor.setText(QStringLiteral("one two one"));
  find(QStringLiteral("one"));
  editor.select(4, 2);
  // No value stands for Cancel, unlike the empty string, which stands for OK with an empty box.
  dialogs.expectInput(std::nullopt);
  trigger("mnuFind");
  expectSelection(4, 2);
  EXPECT_EQ(commands->lastSearch(), QStringLiteral("one"));
  // Cancelling is tried again with a bare caret, which must not turn into a selection.
  editor.setCaret(6);
  dialogs.expectInput(std::nullopt);
  trigger("mnuFind");
  expectSelection(6, 0);
}

TEST_F(EditCommandsTest, FindOfAMissingTextSaysSoAndKeepsTheSelection) {
  editor.setText(QStringLiteral("one two"));
  editor.select(4, 2);
  dialogs.expectInput(QStringLiteral("three")).expectMessage(QStringLiteral("Text not found"));
  trigger("mnuFind");
  expectSelection(4, 2);
  const auto& box = dialogs.last();
  EXPECT_EQ(box.title, kTitle);
  EXPECT_EQ(box.buttons, MessageButtons::Ok);
  EXPECT_EQ(box.icon, MessageIcon::None);
}

TEST_F(EditCommandsTest, FindNextStartsOneCharacterPastTheSelection) {
  editor.setText(QStringLiteral("aaaa"));
  find(QStringLiteral("aa"));
  expectSelection(0, 2);
  // The search resumes at start + length + 1, here 0 + 2 + 1 = 3. One letter is left there, too
  // short for "aa", and the caret stays at that point.
  trigger("mnuNext");  // from the fourth letter on: nothing, and no message
  expectSelection(3, 0);
}

TEST_F(EditCommandsTest, FindNextWithoutSelectionSkipsAMatchAtTheCaret) {
  editor.setText(QStringLiteral("ab ab ab"));
  find(QStringLiteral("ab"));
  // With nothing selected the search starts at 3 + 0 + 1 = 4, so the match at 3 is passed over and
  // the one at 6 is found.
  editor.setCaret(3);
  trigger("mnuNext");
  expectSelection(6, 2);
  // 6 + 2 + 1 = 9 lies beyond the 8 characters of the text, so the caret stops at 8.
  trigger("mnuNext");  // past the end of the text
  expectSelection(8, 0);
}

TEST_F(EditCommandsTest, ReplaceTakesBothCasesReportsTheCountAndUndoesExactly) {
  // A no-break space and tabs must come back as they were, too.
  const QString original = QStringLiteral("Bob's\u00a0bread,\tBAKED\nby Bea");
  editor.setText(original);
  editor.select(2, 3);
  // The six matches are both letters of "Bob" and the first letters of "bread", "BAKED", "by" and
  // "Bea".
  dialogs.expectInput(QStringLiteral("b"))
      .expectInput(QStringLiteral("p"))
      .expectMessage(QStringLiteral(" 6 replacements) made"))
      .expectMessage(QStringLiteral("Undo Replacements?"), MessageAnswer::Yes);
  trigger("mnuReplace");

  ASSERT_EQ(dialogs.records.size(), 4u);
  EXPECT_EQ(dialogs.records[0].text, QStringLiteral("Find what:"));
  EXPECT_EQ(dialogs.records[1].text, QStringLiteral("Replace with what:"));
  for (int i : {0, 1}) {
    EXPECT_EQ(dialogs.records[i].proposed, QString());
    EXPECT_EQ(dialogs.records[i].title, kTitle);
  }
  for (int i : {2, 3}) {
    EXPECT_EQ(dialogs.records[i].title, kTitle);
    EXPECT_EQ(dialogs.records[i].icon, MessageIcon::None);
  }
  EXPECT_EQ(dialogs.records[3].buttons, MessageButtons::YesNo);
  // The raw text is compared because plain text turns no-break spaces into ordinary ones. Raw text
  // separates lines with the paragraph separator, so the original is converted to match.
  EXPECT_EQ(editor.document()->toRawText(), QString(original).replace(u'\n', QChar::ParagraphSeparator));
  expectSelection(2, 3);
}

TEST_F(EditCommandsTest, ReplaceKeptIsOneStepOfTheEditorsOwnUndo) {
  editor.setText(QStringLiteral("Bob's bread"));
  dialogs.expectInput(QStringLiteral("b"))
      .expectInput(QStringLiteral("p"))
      .expectMessage(QStringLiteral(" 3 replacements) made"))
      .expectMessage(QStringLiteral("Undo Replacements?"), MessageAnswer::No);
  trigger("mnuReplace");
  EXPECT_EQ(editor.text(), QStringLiteral("pop's pread"));
  // A single undo must bring back all three replaced letters.
  editor.undo();
  EXPECT_EQ(editor.text(), QStringLiteral("Bob's bread"));
}

TEST_F(EditCommandsTest, ReplaceWithoutAMatchReportsZeroAndAsksNothingMore) {
  struct Row {
    const char* needle;
    const char* replacement;
  };
  // An empty search text counts as no match. In both rows the question about undoing is not
  // scripted, as there is nothing to undo.
  for (const Row& row : {Row{"z", "y"}, Row{"", "x"}}) {
    SCOPED_TRACE(row.needle);
    editor.setText(QStringLiteral("abc"));
    dialogs.expectInput(QString::fromLatin1(row.needle))
        .expectInput(QString::fromLatin1(row.replacement))
        .expectMessage(QStringLiteral(" 0 replacements) made"));
    trigger("mnuReplace");
    EXPECT_EQ(editor.text(), QStringLiteral("abc"));
  }
}

TEST_F(EditCommandsTest, ReplaceWhoseReplacementHoldsTheSearchTextComesToAnEnd) {
  editor.setText(QStringLiteral("cat, Cat and concatenate"));
  // The replacement contains the search text when case is ignored, so a search that went back into
  // replaced text would go on forever.
  dialogs.expectInput(QStringLiteral("cat"))
      .expectInput(QStringLiteral("big CAT"))
      .expectMessage(QStringLiteral(" 3 replacements) made"))
      .expectMessage(QStringLiteral("Undo Replacements?"), MessageAnswer::No);
  trigger("mnuReplace");
  EXPECT_EQ(editor.text(), QStringLiteral("big CAT, big CAT and conbig CATenate"));
}

// The one-pass replacement must give what replacing match after match with
// the editor's own search gives.
int ReplaceStepByStep(QuizEditor& editor, const QString& needle, const QString& replacement) {
  // An empty needle is answered here, before the loop, with the same count of 0 that the menu
  // reports for it.
  if (needle.isEmpty()) return 0;
  // If the replacement holds the needle, the search goes on behind it. Otherwise it starts again
  // at the replacement's first character, so that the replacement can form a new match with what
  // follows: "abb" with "ab" to "a" becomes "ab" and then "a", a count of 2. Text before that
  // point is not searched again, so "aab" with "ab" to "b" stops at "ab".
  const bool resumeAfter = replacement.contains(needle, Qt::CaseInsensitive);
  int count = 0;
  int start = 0;
  // A match found is also selected, which is why setSelectedText replaces exactly that match. A
  // negative position ends the loop.
  while ((start = editor.find(needle, start)) >= 0) {
    editor.setSelectedText(replacement);
    ++count;
    if (resumeAfter) start += static_cast<int>(replacement.size());
  }
  return count;
}

TEST(ReplaceAllTest, GivesTheResultOfReplacingMatchAfterMatch) {
  struct Row {
    QString text, needle, replacement;
  };
  // Among the other rows, "aaaa" shrinks by way of "aaa" and "aa" to "a", a count of 3, while
  // "aaa" with "a" to "aA" must stop after 3. Some rows match across a line break, ignore the case
  // of a letter outside ASCII, delete by an empty replacement, or insert a line break.
  const Row rows[] = {
      {"Banana bread", "b", "p"},
      {"abb", "ab", "a"},  // the replacement joins the next letter into a new match
      {"baa", "ba", "b"},
      {"aaaa", "aa", "a"},
      {"abab", "ab", "b"},
      {"aaa", "a", "aA"},
      {"cat Cat", "cat", "CONCAT"},
      {"xyz", "q", "r"},
      {"line one\nline two", "e\nl", "E L"},
      {"\u00c4BC \u00e4bc", "\u00e4", "a"},
      {"a\tb\t", "\t", ""},
      {"one two", "o", "x\ny"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE((row.text + " / " + row.needle + " / " + row.replacement).toStdString());
    QuizEditor expected;
    expected.setText(row.text);
    const int expectedCount = ReplaceStepByStep(expected, row.needle, row.replacement);
    QuizEditor editor;
    editor.setText(row.text);
    EXPECT_EQ(creator::ReplaceAll(editor, row.needle, row.replacement), expectedCount);
    EXPECT_EQ(editor.text().toStdString(), expected.text().toStdString());
    // Where nothing was replaced, the two ways need not leave the caret in the same place.
    if (expectedCount > 0) {
      EXPECT_EQ(editor.selectionStart(), expected.selectionStart());
    }
  }
}

TEST(RemoveTabsTest, LeavesNoTabAndKeepsEverythingElse) {
  QuizEditor editor;
  editor.setText(QStringLiteral("\tQ1\t\tx\n\tline two\tend"));
  creator::RemoveTabs(editor);
  // Each tab becomes one blank, so two tabs in a row leave two blanks and the length does not
  // change.
  EXPECT_EQ(editor.text(), QStringLiteral(" Q1  x\n line two end"));
  // The caret stands where the last tab was.
  EXPECT_EQ(editor.selectionStart(), editor.textLength() - 4);
  // All five tabs come back with one undo.
  editor.undo();
  EXPECT_EQ(editor.text(), QStringLiteral("\tQ1\t\tx\n\tline two\tend"));
}

}  // namespace
