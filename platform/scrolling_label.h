#pragma once
// A designed label whose text may be longer than its designed size holds.

#include <QLabel>

#include "platform/design.h"

class QScrollBar;

namespace platform {

// Looks and acts as a plain word-wrapping label while its text fits. A text
// that needs more height than the label has gets a scroll bar inside the
// label's frame: the bar takes the focus and the arrow keys, the mouse wheel
// over the label turns it, and the label keeps its place, size, colours,
// clicks and name, so the window's design and fixed size stay.
class ScrollingLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ScrollingLabel(QWidget* parent);

  // Shows `text` and decides whether it must scroll. It hides QLabel's own
  // setText, which is not virtual: texts that may be long are set through a
  // ScrollingLabel.
  void setText(const QString& text);
  void clear() { setText(QString()); }

  // Shown only while the text does not fit.
  QScrollBar* textScrollBar() const { return bar_; }
  // The text as it is drawn while it scrolls, moved up by the bar's value.
  QLabel* scrolledText() const { return shown_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  bool overflows() const;
  void fit();

  QWidget* viewport_;
  QLabel* shown_;
  QScrollBar* bar_;
};

// A designed ScrollingLabel that shows its text as written, never as markup.
ScrollingLabel* ScrollingTextLabel(QWidget* parent, const DesignedControl& design,
                                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

}  // namespace platform
