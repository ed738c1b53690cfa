#include "platform/design.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace platform {

QFont DesignFont(double pointSize, bool bold, bool italic) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

void PlaceAt(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

void PlaceGrown(QWidget* widget, int left, int top, int width, int height) {
  PlaceAt(widget, left, top, width, height);
  widget->resize(widget->size().expandedTo(widget->sizeHint()));
}

void SetBackground(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, color);
  palette.setColor(QPalette::Base, color);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::Text, color);
  widget->setPalette(palette);
}

void SetSingleBorder(QLabel* label) {
  label->setFrameShape(QFrame::Box);
  label->setFrameShadow(QFrame::Plain);
  label->setLineWidth(1);
}

void CentreOnScreen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->geometry();
  const QSize size = window->frameGeometry().size();
  window->move(available.left() + (available.width() - size.width()) / 2,
               available.top() + (available.height() - size.height()) / 2);
}

}  // namespace platform
