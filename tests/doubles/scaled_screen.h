#pragma once
// Windows measured on a scaled desktop: a child run of the test program on an
// offscreen screen of 1280 by 800 device pixels at a scale of its own. The
// scale of a run is fixed when its QApplication starts, so each scale takes a
// run; under the plain test run the measuring tests skip.

#include <QRect>
#include <QString>
#include <ostream>
#include <string>
#include <vector>

#include "doubles/program_run.h"

class QWidget;

namespace testing_doubles {

// How a desktop is scaled: by the scale factor, or by a higher font DPI.
struct ScreenScale {
  const char* name;  // for the test's name
  const char* variable;
  const char* value;
};

// Scales 1, 1.5 and 2, and 1.5 again as enlarged text.
const std::vector<ScreenScale>& ScreenScales();
std::string ScaleName(const ScreenScale& scale);
// A scale in a test's message, by its name.
void PrintTo(const ScreenScale& scale, std::ostream* out);

// Runs the tests `filter` of this program on the scaled 1280 by 800 screen.
ProgramRun RunOnScaledScreen(const QString& filter, const ScreenScale& scale);

// True inside such a run.
bool OnScaledScreen();

// The screen's size in device pixels (1280 by 800 in a scaled run).
QSize ScreenDeviceSize();

// Where `control` shows on the screen, in logical pixels, cut to what the
// window's scroll areas and the window itself let be seen.
QRect VisibleOnScreen(const QWidget* control);

}  // namespace testing_doubles
