#pragma once
// Helpers that turn the windows' designed measures into Qt terms.

#include <QColor>
#include <QFont>

#include <QString>
#include <QStringList>
#include <Qt>

class QWidget;
class QLabel;
class QPushButton;

namespace platform {

// Designed positions and sizes are in twips, 1/1440 inch: logical pixels =
// twips x the screen's logical DPI / 1440, which is twips / 15 at 96 DPI. So
// enlarged desktop text (a higher logical DPI) enlarges the windows with
// their fonts, which are in points.
int Twips(int twips);
// The logical DPI that Twips converts with.
double LogicalDpi();

// The designs' palette, by what each colour is for.
inline const QColor kBlack(0, 0, 0);
inline const QColor kWindowGrey(192, 192, 192);
inline const QColor kUnavailableGrey(128, 128, 128);
inline const QColor kQuestionCyan(192, 255, 255);
inline const QColor kChosenYellow(255, 255, 192);
inline const QColor kWhite(255, 255, 255);
inline const QColor kHintBlue(0, 0, 255);
inline const QColor kScoreMagenta(192, 0, 192);
inline const QColor kTrueGreen(0, 128, 0);
inline const QColor kWarningRed(255, 0, 0);
inline const QColor kTitleRed(192, 0, 0);

// A control as a window's design gives it: its name and its place and size
// in twips. Windows list their controls as tables of these.
struct DesignedControl {
  const char* name;
  int left;
  int top;
  int width;
  int height;
};

// The desktop's sans-serif family at the designed size and style.
QFont DesignFont(double pointSize, bool bold = false, bool italic = false);

// Places a child at its designed place and size (in twips).
void PlaceAt(QWidget* widget, int left, int top, int width, int height);

// Names `widget` as designed and puts it at its designed place and size.
void Place(QWidget* widget, const DesignedControl& design);
// Widens (and, with Qt::Vertical, heightens) `widget` where its text would not
// fit: the designs were made for a smaller font.
void GrowToFit(QWidget* widget, Qt::Orientations directions = Qt::Horizontal | Qt::Vertical);
// The width `label` needs to show `text` on one line inside its frame.
int WidthToShow(const QLabel* label, const QString& text);
// Widens `label` until each of `texts` fits, keeping its right edge at or left
// of `rightLimit` by moving it left if need be.
void GrowToFit(QLabel* label, const QStringList& texts, int rightLimit);

// A designed label that shows its text as written, never read as markup.
QLabel* Label(QWidget* parent, const DesignedControl& design,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A designed push button with `caption`, at its designed size.
QPushButton* Button(QWidget* parent, const DesignedControl& design, const QString& caption);

// A designed background always comes with its text colour, so that no text
// falls back to the desktop's palette, which may be dark, over a fixed colour.
void SetColours(QWidget* widget, const QColor& background, const QColor& text = kBlack);
// The text colour alone, for a control that shows its parent's background.
void SetTextColor(QWidget* widget, const QColor& color);

// How far apart two colours are to the eye, from 1 (the same) to 21 (black
// and white): the ratio of their relative luminances, each plus 0.05.
double ContrastRatio(const QColor& first, const QColor& second);
// `colour`, made darker on a light background or lighter on a dark one just
// as far as it takes to stand `ratio` apart from `background`; as it is when
// it does already. 4.5 is what running text needs.
QColor ReadableOn(const QColor& colour, const QColor& background, double ratio = 4.5);

// A label with a single border, as the designs call for.
void SetSingleBorder(QLabel* label);

// Centres a top-level window on the screen it is on.
void CentreOnScreen(QWidget* window);

}  // namespace platform
