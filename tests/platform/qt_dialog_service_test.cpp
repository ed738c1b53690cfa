#include "platform/dialog_service.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class QtDialogServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    first.setWindowTitle(QStringLiteral("program's first window"));
    second.setWindowTitle(QStringLiteral("question window"));
    first.show();
    second.show();
  }

  QWidget* ownerOfNextBox() {
    QPointer<QWidget> owner;
    QTimer::singleShot(0, [&owner] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr) return;
      owner = box->parentWidget();
      box->close();
    });
    service.showMessage(QStringLiteral("Did you print your answers?"), QStringLiteral("Brightquill"),
                        platform::MessageButtons::YesNo, platform::MessageIcon::Question);
    return owner;
  }

  QWidget first;
  QWidget second;
  platform::QtDialogService service{&first};
};

// A box raised from a question window must not bring the first window up
// over the window the student is working in.
TEST_F(QtDialogServiceTest, BoxBelongsToTheActiveWindow) {
  QApplication::setActiveWindow(&second);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
  EXPECT_EQ(ownerOfNextBox(), &second);
}

// The activation may come back only after the next box of the same command
// has been asked for.
TEST_F(QtDialogServiceTest, BoxWithNoActiveWindowKeepsTheOwnerOfTheBoxBefore) {
  QApplication::setActiveWindow(&second);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
  ASSERT_EQ(ownerOfNextBox(), &second);
  QApplication::setActiveWindow(nullptr);
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  EXPECT_EQ(ownerOfNextBox(), &second);
}

TEST_F(QtDialogServiceTest, BoxFallsBackToTheParentOnceTheWindowBeforeHasGone) {
  QApplication::setActiveWindow(&second);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
  ASSERT_EQ(ownerOfNextBox(), &second);
  second.hide();
  QApplication::setActiveWindow(nullptr);
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  EXPECT_EQ(ownerOfNextBox(), &first);
}

}  // namespace
