#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

#include "platform/dialog_service.h"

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
TEST(QtDialogServiceTest, ShortBoxesAreWideEnoughForTheirTitle) {
  platform::QtDialogService qtDialogs;
  platform::DialogService& dialogs = qtDialogs;
  const QString title = QStringLiteral("Brightquill Creator");
  const int message = WidthOfModalBox([&] { dialogs.showMessage(QStringLiteral("Text not found"), title); });
  const int yesNo = WidthOfModalBox([&] {
    dialogs.showMessage(QStringLiteral("Undo Replacements?"), title, platform::MessageButtons::YesNo);
  });
  const int input = WidthOfModalBox([&] { dialogs.inputBox(QStringLiteral("Find what:"), title, QString()); });
  for (int width : {message, yesNo, input}) EXPECT_GT(width, TitleTextWidth(title) + 60);
}

TEST(QtDialogServiceTest, CancelledInputBoxGivesAnEmptyAnswer) {
  platform::QtDialogService dialogs;
  QString answer = QStringLiteral("unset");
  WidthOfModalBox(
      [&] { answer = dialogs.inputBox(QStringLiteral("Find what:"), QStringLiteral("T"), QStringLiteral("cat")); });
  EXPECT_EQ(answer, QString());
}

}  // namespace
