#include "platform/dialog_service.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <functional>
#include <QPointer>
#include <QPushButton>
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
                        platform::MessageButtons::YesNo, platform::MessageIcon::Question, std::nullopt);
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

namespace {

// Runs `open`, which shows a modal box, and gives back that box's width once
// it is on the screen; the box is then closed.
int WidthOfModalBox(const std::function<void()>& open) {
  int width = -1;
  QTimer::singleShot(0, [&width] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    width = box->width();
    if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
  });
  open();
  return width;
}

int TitleTextWidth(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title);
}

// A one-word message or prompt must not make its box narrower than the title
// above it, or the window manager shortens the title.
TEST(QtDialogBoxSize, ShortBoxesAreWideEnoughForTheirTitle) {
  platform::QtDialogService qtDialogs;
  platform::DialogService& dialogs = qtDialogs;
  const QString title = QStringLiteral("Brightquill Creator");
  const int message = WidthOfModalBox([&] { dialogs.showMessage(QStringLiteral("Text not found"), title); });
  const int yesNo = WidthOfModalBox(
      [&] { dialogs.showMessage(QStringLiteral("Undo Replacements?"), title, platform::MessageButtons::YesNo); });
  const int input = WidthOfModalBox([&] { dialogs.inputBox(QStringLiteral("Find what:"), title, QString()); });
  for (int width : {message, yesNo, input}) EXPECT_GT(width, TitleTextWidth(title) + 60);
}

TEST(QtDialogBoxSize, CancelledInputBoxGivesNoAnswerAndConfirmedEmptyBoxAnEmptyOne) {
  platform::QtDialogService dialogs;
  std::optional<QString> answer = QStringLiteral("unset");
  WidthOfModalBox(
      [&] { answer = dialogs.inputBox(QStringLiteral("Find what:"), QStringLiteral("T"), QStringLiteral("cat")); });
  EXPECT_EQ(answer, std::nullopt);

  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
      box->setTextValue(QString());
      box->accept();
    }
  });
  answer = dialogs.inputBox(QStringLiteral("Find what:"), QStringLiteral("T"), QStringLiteral("cat"));
  EXPECT_EQ(answer, QString());
}

// Presses `key` in the next message box.
void PressInNextBox(int key) {
  QTimer::singleShot(0, [key] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      QTest::keyClick(box, static_cast<Qt::Key>(key));
  });
}

TEST(QtDialogButtons, EnterPressesTheGivenDefaultAndEscapeCancels) {
  platform::QtDialogService dialogs;
  using platform::MessageAnswer;
  using platform::MessageButtons;
  const struct {
    MessageButtons buttons;
    std::optional<MessageAnswer> defaultButton;
    int key;
    MessageAnswer expected;
  } cases[] = {
      {MessageButtons::YesNo, MessageAnswer::No, Qt::Key_Return, MessageAnswer::No},
      {MessageButtons::YesNo, MessageAnswer::Yes, Qt::Key_Return, MessageAnswer::Yes},
      {MessageButtons::YesNoCancel, MessageAnswer::Yes, Qt::Key_Return, MessageAnswer::Yes},
      {MessageButtons::YesNoCancel, MessageAnswer::Yes, Qt::Key_Escape, MessageAnswer::Cancel},
      {MessageButtons::YesNo, MessageAnswer::No, Qt::Key_Escape, MessageAnswer::No},
  };
  for (const auto& c : cases) {
    PressInNextBox(c.key);
    EXPECT_EQ(dialogs.showMessage(QStringLiteral("Quit?"), QStringLiteral("T"), c.buttons,
                                  platform::MessageIcon::Question, c.defaultButton),
              c.expected)
        << static_cast<int>(c.buttons) << " " << c.key;
  }
}

// The box with a second button tells which of its two buttons was pressed.
TEST(QtDialogOptionBox, GivesOtherForTheSecondButtonAndOkForOk) {
  platform::QtDialogService dialogs;
  for (const bool pressOther : {true, false}) {
    QTimer::singleShot(0, [pressOther] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      auto* other = box->findChild<QPushButton*>(QStringLiteral("cmdOther"));
      if (other == nullptr) {
        ADD_FAILURE() << "no second button";
        box->close();
        return;
      }
      EXPECT_EQ(other->text(), QStringLiteral("Show the rest"));
      if (pressOther)
        other->click();
      else
        QTest::keyClick(box, Qt::Key_Return);  // OK is the default button
    });
    const platform::MessageAnswer answer = dialogs.showMessageWithOption(
        QStringLiteral("No answer"), QStringLiteral("T"), QStringLiteral("Show the rest"));
    EXPECT_EQ(answer, pressOther ? platform::MessageAnswer::Other : platform::MessageAnswer::Ok);
  }
}

// A summary of several lines, with the CR LF line ends of the quiz files,
// shows and is read line by line, with no carriage returns read aloud.
TEST_F(QtDialogServiceTest, LinesOfAMessageEndWithoutCarriageReturns) {
  QString shown;
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    shown = box->text();
    box->close();
  });
  service.showMessage(QStringLiteral("Multiple choice: 3\r\nTrue/false: 2\r\n"), QStringLiteral("Brightquill"),
                      platform::MessageButtons::Ok, platform::MessageIcon::None, std::nullopt);
  EXPECT_EQ(shown, QStringLiteral("Multiple choice: 3\nTrue/false: 2\n"));
}

}  // namespace
