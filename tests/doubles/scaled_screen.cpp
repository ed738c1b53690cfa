/*
 * Runs chosen tests of this same program again in a child process whose environment sets up an
 * offscreen screen and one scale. A marker variable in that environment tells the child's tests
 * that they are in such a run. The measuring functions work on whatever screen the current process
 * has, so they give the scaled sizes only inside the child.
 */
#include "doubles/scaled_screen.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>

namespace testing_doubles {

namespace {

constexpr char kMarker[] = "BRIGHTQUILL_TEST_SCALED_SCREEN";

// The offscreen platform takes its screens from a configuration file; the
// frame margins it draws around windows stay on, as a window manager's would.
constexpr char kScreenConfiguration[] = R"({
  "windowFrameMargins": true,
  "screens": [{"name": "Scaled", "x": 0, "y": 0, "width": 1280, "height": 800,
               "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]
})";

}  // namespace

const std::vector<ScreenScale>& ScreenScales() {
  // The last entry reaches 1.5 through the font: 144 dpi over the configuration's base of 96.
  static const std::vector<ScreenScale> scales = {{"Scale1", "QT_SCALE_FACTOR", "1"},
                                                  {"Scale1_5", "QT_SCALE_FACTOR", "1.5"},
                                                  {"Scale2", "QT_SCALE_FACTOR", "2"},
                                                  {"FontDpi144", "QT_FONT_DPI", "144"}};
  return scales;
}

std::string ScaleName(const ScreenScale& scale) { return scale.name; }

void PrintTo(const ScreenScale& scale, std::ostream* out) { *out << scale.variable << '=' << scale.value; }

ProgramRun RunOnScaledScreen(const QString& filter, const ScreenScale& scale) {
  const QTemporaryDir folder;
  QFile configuration(folder.filePath(QStringLiteral("screen.json")));
  // The early return carries the default exit code of -1, so a configuration that cannot be
  // written looks like a failed run.
  if (!configuration.open(QIODevice::WriteOnly) || configuration.write(kScreenConfiguration) < 0) return {};
  // Closing writes out the buffered text before the child reads the file; the temporary folder
  // lives until the child has ended.
  configuration.close();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // A scale setting inherited from the desktop would act together with the chosen one, so all of
  // them go before one is set.
  for (const char* other : {"QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING"})
    environment.remove(QLatin1String(other));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                     QStringLiteral("offscreen:configfile=") + configuration.fileName());
  environment.insert(QLatin1String(scale.variable), QLatin1String(scale.value));
  environment.insert(QLatin1String(kMarker), QStringLiteral("1"));
  QProcess child;
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
  const bool ended = child.waitForFinished(90000) && child.exitStatus() == QProcess::NormalExit;
  return {ended ? child.exitCode() : -1, child.readAllStandardOutput(), child.readAllStandardError()};
}

bool OnScaledScreen() { return qEnvironmentVariableIsSet(kMarker); }

QSize ScreenDeviceSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Geometry is in whole logical pixels, so the product can miss by a fraction: 853 by 533 at 1.5
  // gives 1279.5 by 799.5, which lround brings to 1280 by 800.
  const QSizeF size = QSizeF(screen->geometry().size()) * screen->devicePixelRatio();
  return {static_cast<int>(std::lround(size.width())), static_cast<int>(std::lround(size.height()))};
}

QRect VisibleOnScreen(const QWidget* control) {
  QRect seen(control->mapToGlobal(QPoint(0, 0)), control->size());
  // Each parent up to and including the window cuts the rectangle further. A control scrolled
  // wholly out of sight ends as an empty rectangle, and one that is itself a window is not cut.
  for (const QWidget* outer = control; !outer->isWindow();) {
    outer = outer->parentWidget();
    seen &= QRect(outer->mapToGlobal(QPoint(0, 0)), outer->size());
  }
  return seen;
}

}  // namespace testing_doubles
