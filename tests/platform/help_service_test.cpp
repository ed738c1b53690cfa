#include "platform/help_service.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QScrollBar>
#include <QTextBrowser>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QString PlayerHelp() { return QStringLiteral(BIN_DIR "/quizplay.hlp"); }

// A window near the screen's right edge has no room beside it: the help must
// still lie whole on the screen, or its lines are cut off.
TEST(HelpWindowServiceTest, ViewerStaysOnTheScreenBesideAWindowAtItsEdge) {
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget owner;
  owner.setGeometry(room.right() - 300, room.top() + 40, 280, 200);
  owner.show();
  platform::HelpWindowService help;
  help.showContents(PlayerHelp(), &owner);
  const QTextBrowser* viewer = help.viewerFor(PlayerHelp());
  ASSERT_NE(viewer, nullptr);
  const QRect placed(viewer->pos(), viewer->size());
  EXPECT_TRUE(room.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                     << placed.height();
}

TEST(HelpWindowServiceTest, ViewerGoesBesideAWindowWithRoomToItsRight) {
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget owner;
  owner.setGeometry(room.left() + 10, room.top() + 10, 40, 40);
  owner.show();
  platform::HelpWindowService help;
  help.showContents(PlayerHelp(), &owner);
  const QTextBrowser* viewer = help.viewerFor(PlayerHelp());
  ASSERT_NE(viewer, nullptr);
  EXPECT_GT(viewer->pos().x(), owner.geometry().right());
}

// A screen reader reads the help as a document, by its title, and not as one
// label that holds the whole text.
TEST(HelpWindowServiceTest, ViewerIsADocumentWhoseTextCanBeRead) {
  platform::HelpWindowService help;
  help.showContents(PlayerHelp(), nullptr);
  QTextBrowser* viewer = help.viewerFor(PlayerHelp());
  ASSERT_NE(viewer, nullptr);
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(viewer);
  ASSERT_NE(spoken, nullptr);
  EXPECT_EQ(spoken->role(), QAccessible::Document);
  EXPECT_EQ(spoken->text(QAccessible::Name), viewer->windowTitle());
  EXPECT_TRUE(spoken->state().readOnly);
  QAccessibleTextInterface* text = spoken->textInterface();
  ASSERT_NE(text, nullptr);
  const QString whole = viewer->toPlainText();
  EXPECT_EQ(text->characterCount(), whole.size());
  EXPECT_EQ(text->text(0, text->characterCount()), whole);
  text->setCursorPosition(5);
  EXPECT_EQ(text->cursorPosition(), 5);
}

// The viewer closes by the keys other help windows close with.
TEST(HelpWindowServiceTest, EscapeAndCtrlWCloseTheViewer) {
  for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), Qt::ControlModifier | Qt::Key_W}) {
    platform::HelpWindowService help;
    help.showContents(PlayerHelp(), nullptr);
    QTextBrowser* viewer = help.viewerFor(PlayerHelp());
    ASSERT_NE(viewer, nullptr);
    viewer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    QTest::keyClick(viewer, keys.key(), keys.keyboardModifiers());
    EXPECT_FALSE(viewer->isVisible()) << QKeySequence(keys).toString().toStdString();
  }
}

// A topic is a section of the file: the viewer opens there.
TEST(HelpWindowServiceTest, ATopicOpensTheFileAtItsSection) {
  platform::HelpWindowService help;
  help.showTopic(PlayerHelp(), QStringLiteral("matching"), nullptr);
  const QTextBrowser* viewer = help.viewerFor(PlayerHelp());
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->source().fragment(), "matching");
  EXPECT_GT(viewer->verticalScrollBar()->value(), 0);
  help.showContents(PlayerHelp(), nullptr);
  EXPECT_EQ(viewer->source().fragment(), "");
}

}  // namespace
