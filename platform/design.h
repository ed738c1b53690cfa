#pragma once
// Helpers that turn the windows' designed measures into Qt terms.

#include <QColor>
#include <QFont>

class QWidget;
class QLabel;

namespace platform {

// Designed positions and sizes are in twips; 15 twips make one logical pixel.
constexpr int Twips(int twips) { return twips / 15; }

// The desktop's sans-serif family at the designed size and style.
QFont DesignFont(double pointSize, bool bold = false, bool italic = false);

// Places a child at its designed place and size (in twips).
void PlaceAt(QWidget* widget, int left, int top, int width, int height);
// PlaceAt, then wider or taller where the widget's text would not fit: the
// designs were made for a smaller font, and a cut-off caption helps no one.
void PlaceGrown(QWidget* widget, int left, int top, int width, int height);

void SetBackground(QWidget* widget, const QColor& color);
void SetTextColor(QWidget* widget, const QColor& color);

// A label with a single border, as the designs call for.
void SetSingleBorder(QLabel* label);

// Centres a top-level window on the screen it is on.
void CentreOnScreen(QWidget* window);

}  // namespace platform
