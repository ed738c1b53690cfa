// A long line of the quiz, or a long finding of a test run, can be read whole
// in the creator's window: the editor wraps it, the results list scrolls to it.

#include <QListWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>

#include "creator/test_results.h"
#include "creator_fixture.h"

namespace {

using creator_testing::CreatorWindowTest;

QString LongLine(const QString& what) { return what + QStringLiteral(" and then a few more words").repeated(60); }

TEST_F(CreatorWindowTest, ALongLineIsWrappedAndItsEndReachable) {
  window->show();
  typeText("|essay|\r\n1. " + LongLine("Question") + " END\r\n|end|\r\n");
  QApplication::processEvents();
  QScrollBar* across = editor().horizontalScrollBar();
  EXPECT_EQ(across->maximum(), 0) << "the line is wrapped, not cut at the edge";
  editor().verticalScrollBar()->setValue(editor().verticalScrollBar()->maximum());
  QTextCursor end(editor().document()->findBlockByNumber(1));
  end.movePosition(QTextCursor::EndOfBlock);
  EXPECT_TRUE(editor().viewport()->rect().contains(editor().cursorRect(end))) << "the line's end can be scrolled to";
}

TEST_F(CreatorWindowTest, ALongFindingCanBeScrolledToItsEnd) {
  window->show();
  const QString text = LongLine("The finding");
  window->testResults()->show();
  window->testResults()->showResults({{text, 3}}, QString());
  QApplication::processEvents();
  QListWidget* list = window->testResults()->list();
  const QRect row = list->visualItemRect(list->item(0));
  const int needed = list->fontMetrics().horizontalAdvance(creator::ResultRowText({text, 3}));
  EXPECT_GE(row.width(), needed) << "the row is not elided";
  EXPECT_GE(list->horizontalScrollBar()->maximum(), row.width() - list->viewport()->width())
      << "the scroll bar reaches the row's end";
}

}  // namespace
