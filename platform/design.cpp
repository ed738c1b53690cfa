/*
 * Places controls designed in twips as Qt widgets and picks colours that can be read. Lengths go
 * through Twips, which scales them by the screen's DPI, and Label and Button return widgets
 * already placed that way. The GrowToFit functions start from a widget's current size, so they
 * belong after placing. ReadableOn measures with ContrastRatio and shifts only a colour's
 * lightness.
 */
#include "platform/design.h"

#include <algorithm>
#include <cmath>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace platform {

double LogicalDpi() {
  // primaryScreen needs a QGuiApplication; under a plain QCoreApplication, or with none, 96 DPI is
  // assumed.
  const QScreen* screen =
      qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
  return screen ? screen->logicalDotsPerInch() : 96.0;
}

// At 96 DPI, 1500 twips give 100 pixels and 20 give 1 (1.33 rounded down); -20 gives -2. The tiny
// addend keeps a product that lands just below a whole number from losing a pixel.
int Twips(int twips) {
  // Exact integers at 96 DPI (twips / 15, as the designs were measured); at
  // other DPIs the nearest pixel at or below.
  return static_cast<int>(std::floor(twips * LogicalDpi() / 1440.0 + 1e-9));
}

QFont DesignFont(double pointSize, bool bold, bool italic) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// Each value is rounded by itself, so edges can differ by a pixel: at 96 DPI left 25 and width 25
// end at 1 + 1 = 2, though 50 twips make 3.
void PlaceAt(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

void Place(QWidget* widget, const DesignedControl& design) {
  widget->setObjectName(QLatin1String(design.name));
  PlaceAt(widget, design.left, design.top, design.width, design.height);
}

// Never shrinks the widget, and leaves a direction not asked for as it is.
void GrowToFit(QWidget* widget, Qt::Orientations directions) {
  const QSize hint = widget->sizeHint();
  widget->resize(directions & Qt::Horizontal ? std::max(widget->width(), hint.width()) : widget->width(),
                 directions & Qt::Vertical ? std::max(widget->height(), hint.height()) : widget->height());
}

int WidthToShow(const QLabel* label, const QString& text) {
  return label->fontMetrics().horizontalAdvance(text) + 2 * label->frameWidth() + 6;
}

// Fits the widest of the texts, so the label need not change size between them. Past the limit it
// moves left and keeps its width: left 100, width 80 and limit 150 give left 71, as QRect's right
// edge is left + width - 1.
void GrowToFit(QLabel* label, const QStringList& texts, int rightLimit) {
  int needed = label->width();
  for (const QString& text : texts) needed = std::max(needed, WidthToShow(label, text));
  QRect place = label->geometry();
  place.setWidth(needed);
  if (place.right() > rightLimit) place.moveRight(rightLimit);
  label->setGeometry(place);
}

QLabel* Label(QWidget* parent, const DesignedControl& design, Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  // Keeps text that looks like markup from being rendered as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment);
  Place(label, design);
  return label;
}

QPushButton* Button(QWidget* parent, const DesignedControl& design, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  Place(button, design);
  return button;
}

// Widgets differ in which palette role they paint with, so both of each pair are set. Without
// auto-fill a plain child widget would let its parent show through.
void SetColours(QWidget* widget, const QColor& background, const QColor& text) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::Text, color);
  widget->setPalette(palette);
}

namespace {

// Undoes the sRGB gamma before weighting; the weights add up to 1, so the result runs from 0
// (black) to 1 (white).
double RelativeLuminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

}  // namespace

// The order of the colours does not matter; the result runs from 1 for equal luminance to 1.05 /
// 0.05 = 21 for black and white.
double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = RelativeLuminance(first), b = RelativeLuminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor& colour, const QColor& background, double ratio) {
  // Black and white stand equally far from a luminance of about 0.18; on
  // either side of it the farther end gives the most room.
  const bool towardsBlack = RelativeLuminance(background) > 0.179;
  QColor readable = colour.toHsl();
  // A colour with enough contrast keeps its lightness. Otherwise it moves in steps of 5, such as
  // 128, 123 and on to 3, then 0; the break at the end stops the loop when the ratio cannot be
  // reached, so the result may fall short of it.
  for (int lightness = readable.lightness(); ContrastRatio(readable, background) < ratio;) {
    if (lightness == (towardsBlack ? 0 : 255)) break;
    lightness = towardsBlack ? std::max(0, lightness - 5) : std::min(255, lightness + 5);
    readable.setHsl(readable.hslHue(), readable.hslSaturation(), lightness, readable.alpha());
  }
  return readable.toRgb();
}

void SetSingleBorder(QLabel* label) {
  label->setFrameShape(QFrame::Box);
  label->setFrameShadow(QFrame::Plain);
  label->setLineWidth(1);
}

// Uses the whole screen, including space taken by panels, and the window's size with its frame as
// known at the call.
void CentreOnScreen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->geometry();
  const QSize size = window->frameGeometry().size();
  window->move(available.left() + (available.width() - size.width()) / 2,
               available.top() + (available.height() - size.height()) / 2);
}

}  // namespace platform
