// Enlarged desktop text (a higher logical DPI) enlarges the windows with their
// fonts. The windows are measured in a child run of this test program whose
// screen has 144 logical DPI; under this run's 96 DPI that test skips.

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/design.h"
#include "player/player_fixture.h"
#include "player/question_windows.h"

namespace {

class LogicalDpiTest : public player_testing::PlayerWindowTest {};

TEST_F(LogicalDpiTest, WindowsAt144DpiAreHalfAsLargeAgainWithNothingCutOff) {
  if (platform::LogicalDpi() != 144.0) GTEST_SKIP() << "runs in the child at 144 DPI";
  EXPECT_EQ(platform::Twips(1440), 144);
  const struct {
    QWidget* (*create)(player::PlayerServices&);
    QStringList quiz;
    int designedWidth;  // twips
  } windows[] = {
      {player::CreateMultipleChoiceWindow,
       {"|multiple choice|", "1. One?", "a. x", "b. y", "c. z", "a", "|end|"},
       6930},
      {player::CreateTrueFalseWindow, {"|true false|", "1. One.", "t", "|end|"}, 6285},
      {player::CreateFillInBlankWindow, {"|fill in the blank|", "1. A [ ] b.", "[x]", "|end|"}, 6420},
      {player::CreateEssayWindow, {"|essay|", "1. Why?", "|end|"}, 7890},
      {player::CreateMatchingWindow, {"|matching|", "1. One", "a. First", "|end|"}, 8535},
  };
  for (const auto& w : windows) {
    useQuiz(w.quiz);
    QPointer<QWidget> window = w.create(services);
    window->show();
    const std::string name = window->objectName().toStdString();
    EXPECT_GE(window->width(), w.designedWidth / 10) << name;  // 96 DPI would give designedWidth / 15
    for (auto* control : window->findChildren<QWidget*>()) {
      if (!control->isVisible() || control->objectName().isEmpty() || control->objectName() == "focusRing") continue;
      // That hint line is designed wider than its window; its hints end well inside.
      if (name == "frmFillBlank" && control->objectName() == "lblInfo") continue;
      const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
      EXPECT_TRUE(window->rect().contains(inWindow)) << name << " " << control->objectName().toStdString();
      if (auto* button = qobject_cast<QPushButton*>(control)) {
        EXPECT_GE(button->width(), button->sizeHint().width()) << name << " " << control->objectName().toStdString();
      }
    }
    delete window.data();
  }
}

TEST(LogicalDpiRun, TheWindowsAreMeasuredAt144Dpi) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("QT_ENABLE_HIGHDPI_SCALING", "0");  // the DPI is the logical one, not a device scale
  environment.insert("QT_FONT_DPI", "144");
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=LogicalDpiTest.WindowsAt144DpiAreHalfAsLargeAgainWithNothingCutOff"});
  ASSERT_TRUE(child.waitForFinished(60000));
  const QString out = QString::fromUtf8(child.readAllStandardOutput());
  EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
  EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

}  // namespace
