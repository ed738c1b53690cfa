// Runs every test with a QApplication on the offscreen platform, so window
// tests need no display.

#include <QApplication>
#include <gtest/gtest.h>

#include "platform/program_start.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The programs' own names, so that QStandardPaths gives their folders.
  platform::SetApplicationNames("org.brightquill.tests");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
