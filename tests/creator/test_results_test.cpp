// The Test results panel, the one button that ends the boxes of a run, the
// marks on the lines that the checks reported, and Play.

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextBlock>

#include "creator/creator_title.h"
#include "creator/test_results.h"
#include "creator_fixture.h"

using creator_testing::CreatorWindowTest;
using platform::MessageAnswer;

namespace {

const QString kSaveFirst = QStringLiteral("I must save file first. OK to save?");
const QString kNoRight = QStringLiteral("No right answer indicated for multiple choice question ");
const QString kPlayAnyway =
    QStringLiteral("The checks found problems in this quiz; the Test results list shows them. Play it anyway?");

QStringList Rows(const QListWidget& list) {
  QStringList rows;
  for (int i = 0; i < list.count(); ++i) rows.append(list.item(i)->text());
  return rows;
}

class TestResults : public CreatorWindowTest {
 protected:
  // A skeleton of two multiple-choice questions, inserted as the teacher would.
  void insertTwoQuestions() {
    dialogs.expectInput(QStringLiteral("2"));
    trigger("mnuMultiple");
  }
  void expectSaveTo(const QString& path) { dialogs.expectMessage(kSaveFirst, MessageAnswer::Yes).expectSave(path); }
  QListWidget& list() const { return *window->testResults()->list(); }
  QString summaryBox() const { return dialogs.last().text; }
};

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

class PlayCommand : public TestResults {
 protected:
  // A window whose program folder holds a player, as an installation does.
  void SetUp() override {
    TestResults::SetUp();
    player = folder.write(QStringLiteral("bin/quizplay"), QStringLiteral("#!/bin/sh\n"));
    QFile::setPermissions(player, QFile::permissions(player) | QFile::ExeOwner);
    window = std::make_unique<creator::CreatorWindow>(dialogs, help, launcher, QStringLiteral("/opt/brightquill"),
                                                      folder.path(QStringLiteral("bin")));
  }
  QString player;
};

TEST_F(PlayCommand, SavesLikeTestThenStartsThePlayerBesideOnTheSavedFile) {
  editor().setText(QStringLiteral("|true false|\n1. The sky is blue.\nT\n|end|"));
  const QString path = folder.path(QStringLiteral("my quiz.thq"));
  expectSaveTo(path);
  trigger("mnuPlay");
  ASSERT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(launcher.starts[0].program, player);
  EXPECT_EQ(launcher.starts[0].argument, path);  // one argument, blanks and all
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(window->currentFile(), path);
}

TEST_F(PlayCommand, WithFindingsItAsksAndPlaysOnlyOnYes) {
  insertTwoQuestions();
  const QString path = folder.path(QStringLiteral("q.thq"));
  expectSaveTo(path);
  dialogs.expectMessage(kPlayAnyway, MessageAnswer::No);
  trigger("mnuPlay");
  EXPECT_TRUE(launcher.starts.empty());
  EXPECT_EQ(list().count(), 2 + 5);  // the findings went to the list, not to boxes

  // Unchanged since that save: the question says so.
  dialogs.expectMessage(QString(), MessageAnswer::Yes).expectSave(path);
  dialogs.expectMessage(QStringLiteral("File already exists. Replace?"), MessageAnswer::Yes)
      .expectMessage(kPlayAnyway, MessageAnswer::Yes);
  trigger("mnuPlay");
  ASSERT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(launcher.starts[0].argument, path);
}

TEST_F(PlayCommand, AFailedStartSaysSo) {
  editor().setText(QStringLiteral("notes"));
  expectSaveTo(folder.path(QStringLiteral("q.thq")));
  launcher.nextResults.push_back({0, 70});
  dialogs.expectMessage(QStringLiteral("Cannot start ") + player + QStringLiteral(": error 70"));
  trigger("mnuPlay");
}

TEST_F(TestResults, PlayWithoutAPlayerAnywhereSaysSo) {
  window = std::make_unique<creator::CreatorWindow>(dialogs, help, launcher, QStringLiteral("/opt/brightquill"),
                                                    QStringLiteral("/nonexistent"));
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", folder.folder().toUtf8());  // a folder without programs
  editor().setText(QStringLiteral("notes"));
  expectSaveTo(folder.path(QStringLiteral("q.thq")));
  dialogs.expectMessage(QStringLiteral("The player, quizplay, was found neither beside this program nor on the PATH."));
  trigger("mnuPlay");
  qputenv("PATH", path);
  EXPECT_TRUE(launcher.starts.empty());
}

TEST(PlayerProgram, BesideTheCreatorFirstThenOnPath) {
  testing_doubles::TempQuizFolder folder;
  const QString beside = folder.write(QStringLiteral("quizplay"), QStringLiteral("#!/bin/sh\n"));
  // Not executable: not a program to start.
  EXPECT_NE(creator::PlayerProgram(folder.folder()), beside);
  QFile::setPermissions(beside, QFile::permissions(beside) | QFile::ExeOwner);
  EXPECT_EQ(QFileInfo(creator::PlayerProgram(folder.folder())), QFileInfo(beside));
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", folder.folder().toUtf8());
  EXPECT_EQ(QFileInfo(creator::PlayerProgram(QStringLiteral("/nonexistent"))), QFileInfo(beside));
  qputenv("PATH", path);
}

TEST_F(TestResults, RecentFilesListsTheLastEightNewestFirstAndOpensThem) {
  QStringList paths;
  for (int i = 1; i <= 9; ++i) {
    paths.append(folder.write(QStringLiteral("q%1.thq").arg(i), QStringLiteral("quiz %1").arg(i)));
    dialogs.expectOpen(paths.last());
    trigger("mnuOpen");
  }
  auto* recent = window->findChild<QMenu*>(QStringLiteral("mnuRecent"));
  ASSERT_NE(recent, nullptr);
  ASSERT_EQ(recent->actions().size(), creator::kRecentFileCount);
  EXPECT_EQ(recent->actions().first()->text(), QStringLiteral("&1 ") + paths[8]);
  EXPECT_EQ(recent->actions().last()->text(), QStringLiteral("&8 ") + paths[1]);

  recent->actions()[2]->trigger();  // q7
  EXPECT_EQ(editor().text(), QStringLiteral("quiz 7"));
  EXPECT_EQ(window->currentFile(), paths[6]);
  EXPECT_TRUE(window->windowTitle().startsWith(creator::kCreatorTitle + " - " + paths[6]));
  // Remembered for the next run, the file just opened first.
  const QStringList remembered = creator::CreatorSettings().value(QStringLiteral("recentFiles")).toStringList();
  EXPECT_EQ(remembered.first(), paths[6]);
  creator::CreatorWindow next(dialogs, help, launcher, QStringLiteral("/opt/brightquill"));
  EXPECT_EQ(next.findChild<QMenu*>(QStringLiteral("mnuRecent"))->actions().size(), creator::kRecentFileCount);
}

TEST_F(TestResults, ARecentFileAsksAboutUnsavedChangesAsOpenDoes) {
  const QString path = folder.write(QStringLiteral("old.thq"), QStringLiteral("old quiz"));
  dialogs.expectOpen(path);
  trigger("mnuOpen");
  typeText(QStringLiteral("new work"));
  dialogs.expectMessage(QStringLiteral("The quiz has changes that are not saved. Save them first?"),
                        MessageAnswer::Cancel);
  action("mnuRecent1")->trigger();
  EXPECT_EQ(editor().text(), QStringLiteral("new work"));
}

TEST_F(TestResults, ViewChoicesAreRememberedForTheNextWindow) {
  EXPECT_FALSE(editor().lineNumbersShown());
  trigger("mnuLineNumbers");
  trigger("mnuFixedFont");
  EXPECT_TRUE(editor().lineNumbersShown());
  // The system's fixed font by its family: fontconfig gives some monospaced
  // families (Noto Sans Mono) no spacing, so QFontInfo::fixedPitch() is no test.
  const QString fixedFamily = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
  EXPECT_EQ(QFontInfo(editor().font()).family(), fixedFamily);
  creator::CreatorWindow next(dialogs, help, launcher, QStringLiteral("/opt/brightquill"));
  EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("mnuLineNumbers"))->isChecked());
  EXPECT_TRUE(next.editor()->lineNumbersShown());
  EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("mnuFixedFont"))->isChecked());
  EXPECT_EQ(QFontInfo(next.editor()->font()).family(), fixedFamily);
  trigger("mnuLineNumbers");
  EXPECT_FALSE(editor().lineNumbersShown());
}

TEST_F(TestResults, UndoRedoAndSelectAllWorkTheEditor) {
  QAction* undo = action("mnuUndo");
  EXPECT_FALSE(undo->isEnabled());
  editor().setCaret(0);
  editor().setSelectedText(QStringLiteral("abc"));
  EXPECT_TRUE(undo->isEnabled());
  trigger("mnuUndo");
  EXPECT_EQ(editor().text(), QString());
  EXPECT_TRUE(action("mnuRedo")->isEnabled());
  trigger("mnuRedo");
  EXPECT_EQ(editor().text(), QStringLiteral("abc"));
  trigger("mnuSelectAll");
  EXPECT_EQ(editor().selectedText(), QStringLiteral("abc"));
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
