#pragma once
// Keeps the windows, placed at their designed positions and sizes, inside the
// part of the screen that the desktop leaves to windows. A scaled desktop
// (QT_SCALE_FACTOR, a higher font DPI) makes the designs larger against the
// screen: a window that fits is moved back onto it; one that is larger shows
// its designed contents, unchanged, in a scroll area of the screen's size.

#include <QMargins>

class QWidget;

namespace platform {

// Moves (and, where it does not fit, shrinks) the top-level `window` so that
// it and its frame lie inside its screen's available area. A window that
// cannot shrink keeps its designed contents at their size and scrolls them.
// Call it before the window is shown, and again on each later show.
void KeepOnScreen(QWidget* window);

// What the window manager draws around `window`: known once it has been
// framed; before that, a shown window of the program stands in for it, as the
// same window manager frames them all alike.
QMargins FrameAround(const QWidget& window);

}  // namespace platform
