// Runs every test with a QApplication on the offscreen platform, so window
// tests need no display, and with settings in a temporary folder.

// The user's data folder is a fresh temporary one, so that the essay window's
// drafts neither reach the real home folder nor leak from one run to the next.

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/program_start.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
  QApplication app(argc, argv);
  // The windows remember settings; tests keep theirs in a folder of their own,
  // never the user's.
  const QTemporaryDir settingsFolder;
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
      QSettings::setPath(format, scope, settingsFolder.path());
  // The programs' own names, so that QStandardPaths gives their folders.
  platform::SetApplicationNames("org.brightquill.tests");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
