// A scrolling label looks like a plain label until its text outgrows it.

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "platform/accessible_names.h"
#include "platform/scrolling_label.h"

namespace {

class ScrollingLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(300, 200);
    label = platform::ScrollingTextLabel(&window, {"lblText", 0, 0, 3000, 900});
    platform::SetSingleBorder(label);
    window.show();
  }
  QScrollBar* bar() const { return label->textScrollBar(); }

  QWidget window;
  platform::ScrollingLabel* label = nullptr;
};

TEST_F(ScrollingLabelTest, OnlyAnOverlongTextScrollsAndANewTextStartsAtTheTop) {
  label->setText("Short.");
  // isHidden() reads the bar's own hidden flag, so the answer does not depend on whether the
  // window is on the screen.
  EXPECT_TRUE(bar()->isHidden());
  EXPECT_EQ(label->text(), "Short.");

  label->setText(QString("Many words, ").repeated(60));
  ASSERT_FALSE(bar()->isHidden());
  // contentsRect() leaves out the border, so the bar must lie inside the frame and not over it.
  EXPECT_TRUE(label->contentsRect().contains(bar()->geometry()));
  // The range is the part of the text that does not fit: a text 500 high in a parent 60 high would
  // give 440.
  EXPECT_EQ(bar()->maximum(), label->scrolledText()->height() - label->scrolledText()->parentWidget()->height());
  bar()->setValue(bar()->maximum());
  EXPECT_EQ(label->scrolledText()->y(), -bar()->maximum());

  // Set while the bar is at its maximum. The new text is long as well, so the 0 comes from a reset
  // and not from a range that shrank to nothing.
  label->setText(QString("Other words, ").repeated(60));
  EXPECT_EQ(bar()->value(), 0);
  label->setText("Short again.");
  EXPECT_TRUE(bar()->isHidden());
  EXPECT_TRUE(label->scrolledText()->parentWidget()->isHidden());
}

TEST_F(ScrollingLabelTest, TheWheelOverTheTextAndTheKeysOnTheBarScrollIt) {
  label->setText(QString("Many words, ").repeated(60));
  const QPointF centre = QRectF(label->rect()).center();
  // One wheel notch towards the user: an angle of -120 and no pixel distance.
  QWheelEvent down(centre, label->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(label, &down);
  EXPECT_GT(bar()->value(), 0);

  EXPECT_TRUE(bar()->focusPolicy() & Qt::TabFocus);
  QTest::keyClick(bar(), Qt::Key_End);
  EXPECT_EQ(bar()->value(), bar()->maximum());
  QTest::keyClick(bar(), Qt::Key_Home);
  EXPECT_EQ(bar()->value(), 0);
}

}  // namespace

namespace {

// Every text a screen reader finds at or below `node`.
QStringList SpokenTexts(QAccessibleInterface* node) {
  QStringList texts{node->text(QAccessible::Name)};
  for (int i = 0; i < node->childCount(); ++i) texts += SpokenTexts(node->child(i));
  return texts;
}

}  // namespace

// While the text scrolls, a screen reader still hears it once, from the
// named label, and finds the scroll bar inside it.
TEST_F(ScrollingLabelTest, AScreenReaderHearsAScrolledTextOnce) {
  // Takes the place of the fixture's label; bar() follows because it reads `label` at each call.
  label = platform::ScrollingTextLabel(&window, {"lblNamed", 0, 0, 3000, 900});
  // Named before it has its text, so the spoken name has to follow the later setText().
  platform::NameByText(label, "Question");
  const QString text = QString("Many words, ").repeated(60);
  label->setText(text);
  ASSERT_FALSE(bar()->isHidden());
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(label);
  ASSERT_NE(spoken, nullptr);
  // filter() matches any part of a string, so a name with words before the text counts too.
  EXPECT_EQ(SpokenTexts(spoken).filter(text.trimmed()).size(), 1);
  ASSERT_EQ(spoken->childCount(), 1);
  EXPECT_EQ(spoken->child(0)->role(), QAccessible::ScrollBar);
  EXPECT_EQ(spoken->indexOfChild(spoken->child(0)), 0);
}
