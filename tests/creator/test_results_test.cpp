// The Test results panel, the one button that ends the boxes of a run, the
// marks on the lines that the checks reported, and the save question of Test.

#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextBlock>

#include "creator/creator_title.h"
#include "creator/test_results.h"
#include "test_run_fixture.h"

using creator_testing::kNoRight;
using creator_testing::kSaveFirst;
using creator_testing::Rows;
using platform::MessageAnswer;

namespace {

class TestResults : public creator_testing::TestRunWindowTest {};

// Lines of the unfilled skeleton: the answer lines of questions 1 and 2.
constexpr int kFirstAnswerLine = 6;
constexpr int kSecondAnswerLine = 13;

TEST_F(TestResults, TheOneButtonSendsTheRestToTheListOnly) {
  insertTwoQuestions();
  expectSaveTo(folder.path(QStringLiteral("q.thq")));
  dialogs.expectMessage(kNoRight + " 1", MessageAnswer::Other).expectMessage();  // then only the summary
  trigger("mnuTest");
  // The Insert command's input box, the save question and dialog, one finding, the summary.
  ASSERT_EQ(dialogs.records.size(), 5u);
  EXPECT_EQ(dialogs.records[3].otherButton, QStringLiteral("Show the rest in the results list only"));
  EXPECT_TRUE(summaryBox().startsWith(QStringLiteral("There were  2 multiple choice")));
  EXPECT_TRUE(window->testResults()->isVisibleTo(window.get()));
  EXPECT_EQ(Rows(list()).mid(0, 3), (QStringList{"Line 6: " + kNoRight + " 1", "Line 13: " + kNoRight + " 2",
                                                 "There were  2 multiple choice questions in the file."}));
  EXPECT_EQ(list().count(), 2 + 5);
  EXPECT_EQ(editor().markedLines(), (QList<int>{kFirstAnswerLine, kSecondAnswerLine}));
}

// A warning stops nothing: it comes as no box, and the run goes on to the
// summary as it would without it; the list shows it with its line.
TEST_F(TestResults, AWarningGoesToTheListOnly) {
  typeOneEssayTooMany();
  expectSaveTo(folder.path(QStringLiteral("q.thq")));
  dialogs.expectMessage();  // the summary
  trigger("mnuTest");
  ASSERT_EQ(dialogs.records.size(), 3u);  // the save question and dialog, the summary
  EXPECT_TRUE(summaryBox().endsWith(QStringLiteral("There were  21 essay questions in the file.\r\n")));
  EXPECT_EQ(Rows(list()).value(0), creator_testing::kEssayWarning);
  EXPECT_EQ(list().count(), 1 + 5);
  EXPECT_EQ(editor().markedLines(), QList<int>{22});
}

TEST_F(TestResults, WithoutTheButtonEveryBoxComesAndOnlyTheFirstOffersIt) {
  insertTwoQuestions();
  expectSaveTo(folder.path(QStringLiteral("q.thq")));
  dialogs.expectMessages({kNoRight + " 1", kNoRight + " 2", QString()});
  trigger("mnuTest");
  ASSERT_EQ(dialogs.records.size(), 6u);
  EXPECT_FALSE(dialogs.records[3].otherButton.isEmpty());
  EXPECT_TRUE(dialogs.records[4].otherButton.isEmpty());
  EXPECT_TRUE(dialogs.records[5].otherButton.isEmpty());  // the summary
  EXPECT_EQ(list().count(), 2 + 5);
}

TEST_F(TestResults, ChoosingARowSelectsItsLineInTheEditor) {
  insertTwoQuestions();
  expectSaveTo(folder.path(QStringLiteral("q.thq")));
  dialogs.expectMessage(QString(), MessageAnswer::Other).expectMessage();
  trigger("mnuTest");
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

  const QTextBlock second = editor().document()->findBlockByNumber(kSecondAnswerLine - 1);
  QListWidgetItem* row = list().item(1);
  QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, list().visualItemRect(row).center());
  EXPECT_EQ(editor().textCursor().blockNumber(), kSecondAnswerLine - 1);
  EXPECT_EQ(editor().selectionStart(), second.position());
  EXPECT_EQ(editor().selectionLength(), second.length() - 1);

  // Enter on a row does the same.
  list().setCurrentRow(0);
  list().setFocus();
  QTest::keyClick(&list(), Qt::Key_Return);
  EXPECT_EQ(editor().textCursor().blockNumber(), kFirstAnswerLine - 1);

  // A summary row names no line and leaves the caret where it is.
  QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, list().visualItemRect(list().item(3)).center());
  EXPECT_EQ(editor().textCursor().blockNumber(), kFirstAnswerLine - 1);
}

// Tab is the editor's own, so F6 goes to the list and back; with the list
// hidden the keyboard stays in the editor.
TEST_F(TestResults, F6MovesBetweenTheEditorAndTheList) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  editor().setFocus();
  QTest::keyClick(&editor(), Qt::Key_F6);
  EXPECT_TRUE(editor().hasFocus());

  insertTwoQuestions();
  expectSaveTo(folder.path(QStringLiteral("q.thq")));
  dialogs.expectMessage(QString(), MessageAnswer::Other).expectMessage();
  trigger("mnuTest");
  editor().setFocus();
  QTest::keyClick(&editor(), Qt::Key_F6);
  ASSERT_TRUE(list().hasFocus());
  QTest::keyClick(&list(), Qt::Key_Down);
  QTest::keyClick(&list(), Qt::Key_Return);
  EXPECT_EQ(editor().textCursor().blockNumber(), kSecondAnswerLine - 1);
  ASSERT_TRUE(editor().hasFocus());  // the chosen line is ready for typing
  QTest::keyClick(&editor(), Qt::Key_F6);
  ASSERT_TRUE(list().hasFocus());
  QTest::keyClick(&list(), Qt::Key_F6);
  EXPECT_TRUE(editor().hasFocus());
}

// The checks report section by section; the list reads as the file does.
TEST(TestResultsPanelOrder, RowsFollowTheLinesAndAWholeFileFindingComesFirst) {
  creator::TestResultsPanel panel;
  panel.showResults({{"second section", 40}, {"whole file", quizfile::kNoLine}, {"first a", 6}, {"first b", 6}},
                    QStringLiteral("Summary one\r\nSummary two\r\n"));
  EXPECT_EQ(Rows(*panel.list()), (QStringList{"whole file", "Line 6: first a", "Line 6: first b",
                                              "Line 40: second section", "Summary one", "Summary two"}));
}

// A finding shown at the very top of the editor hides the question it is in.
TEST_F(TestResults, GoingToALineKeepsAFewLinesAboveItInView) {
  QStringList lines;
  for (int i = 1; i <= 200; ++i) lines << QStringLiteral("line %1").arg(i);
  editor().setText(lines.join(u'\n'));
  window->resize(800, 600);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // Where the line lies above the view, it comes to stand kContextLines lines
  // below the top; below the view, it is shown at the bottom, with more above.
  const struct {
    int from;  // the first line in view before
    int line;
    int firstShownAtMost;
  } cases[] = {{190, 50, 50 - creator::QuizEditor::kContextLines},
               {1, 150, 150 - creator::QuizEditor::kContextLines},
               {100, 2, 1}};
  for (const auto& c : cases) {
    editor().verticalScrollBar()->setValue(c.from - 1);
    editor().goToLine(c.line);
    const int first = editor().cursorForPosition(QPoint(1, 1)).blockNumber() + 1;
    EXPECT_LE(first, c.firstShownAtMost) << c.line;
    EXPECT_GE(first, c.line == 50 ? c.firstShownAtMost : 1) << c.line;
    EXPECT_EQ(editor().textCursor().blockNumber(), c.line - 1);
  }
}

// F1 tells about the part of the window it is pressed in.
TEST_F(TestResults, F1ShowsTheHelpOfTheEditorOrOfTheResults) {
  insertTwoQuestions();
  expectSaveTo(folder.path(QStringLiteral("q.thq")));
  dialogs.expectMessage(QString(), MessageAnswer::Other).expectMessage();
  trigger("mnuTest");
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  editor().setFocus();
  QTest::keyClick(&editor(), Qt::Key_F1);
  list().setFocus();
  QTest::keyClick(&list(), Qt::Key_F1);
  EXPECT_EQ(help.topics, (QStringList{QString(), QStringLiteral("results")}));
  EXPECT_EQ(help.shown.size(), 2);
}

TEST_F(TestResults, AMarkStaysUntilItsLineChanges) {
  editor().setText(QStringLiteral("one\ntwo\nthree\nfour"));
  editor().markLines({2, 4});
  EXPECT_EQ(editor().extraSelections().size(), 2);
  QTextCursor cursor(editor().document()->findBlockByNumber(0));
  cursor.insertText(QStringLiteral("new line\n"));  // above: the marks move down with their lines
  EXPECT_EQ(editor().markedLines(), (QList<int>{3, 5}));
  cursor = QTextCursor(editor().document()->findBlockByNumber(2));
  cursor.movePosition(QTextCursor::EndOfBlock);
  cursor.insertText(QStringLiteral("!"));
  EXPECT_EQ(editor().markedLines(), (QList<int>{5}));
  EXPECT_EQ(editor().extraSelections().size(), 1);
  editor().setText(QString());
  EXPECT_TRUE(editor().markedLines().isEmpty());
}

TEST_F(TestResults, TheSaveQuestionSaysWhenTheTextIsUnchangedSinceItsSave) {
  insertTwoQuestions();
  const QString path = folder.path(QStringLiteral("q.thq"));
  expectSaveTo(path);
  dialogs.expectMessage(QString(), MessageAnswer::Other).expectMessage();
  trigger("mnuTest");

  const QString unchanged = kSaveFirst + QStringLiteral("\n\nThe text has not changed since ") + path +
                            QStringLiteral(" was last opened or saved.");
  dialogs.expectMessage(unchanged, MessageAnswer::No)
      .expectMessage(QStringLiteral("I cannot test file until it is saved."));
  trigger("mnuTest");

  editor().setCaret(0);
  editor().setSelectedText(QStringLiteral(" "));
  dialogs.expectMessage(kSaveFirst, MessageAnswer::No)
      .expectMessage(QStringLiteral("I cannot test file until it is saved."));
  trigger("mnuTest");
}

}  // namespace

namespace {

// The run's first box offers the results list; a section's sixth box offers
// to show no more for it; the two never fall on one box, and the next check
// starts with boxes again.
TEST(TestRunSinkFlood, TheSixthBoxOfASectionOffersToShowNoMore) {
  testing_doubles::ScriptedDialogs dialogs;
  creator::TestRunSink sink(dialogs, true);
  sink.beginSection();
  for (int i = 0; i < 5; ++i) dialogs.expectMessage();
  dialogs.expectMessage(QString(), platform::MessageAnswer::Yes);
  for (int i = 1; i <= 10; ++i) sink.showMessageAt(QStringLiteral("fault %1").arg(i), i);
  ASSERT_EQ(dialogs.records.size(), 6u);
  EXPECT_EQ(dialogs.records[0].otherButton, creator::kListOnlyButton);
  EXPECT_EQ(dialogs.records[5].text, "fault 6\n\nShow no more messages for this quiz section");
  EXPECT_EQ(dialogs.records[5].buttons, platform::MessageButtons::YesNo);
  EXPECT_TRUE(dialogs.records[5].otherButton.isEmpty());
  EXPECT_EQ(sink.findings().size(), 10);  // the results list keeps them all

  sink.beginSection();
  dialogs.expectMessages({"next 1", "next 2"});
  for (int i = 1; i <= 2; ++i) sink.showMessageAt(QStringLiteral("next %1").arg(i), i);
  ASSERT_EQ(dialogs.records.size(), 8u);
  EXPECT_TRUE(dialogs.records[6].otherButton.isEmpty());
  EXPECT_EQ(dialogs.records[7].buttons, platform::MessageButtons::Ok);
}

}  // namespace
