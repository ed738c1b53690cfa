#pragma once
// A frame around whichever control of a window has the keyboard focus. Some
// controls (labels, scroll bars) draw no focus of their own, and the designs'
// fixed colours can hide the style's; the ring is drawn black and white
// around the control, so it shows on any colour.

#include <QPointer>
#include <QWidget>

namespace platform {

class FocusRing : public QWidget {
  Q_OBJECT
 public:
  // Follows the focus among the controls of `window`, which owns the ring.
  explicit FocusRing(QWidget* window);

  // The control the ring is drawn around; null while it is hidden.
  QWidget* target() const { return target_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow(QWidget* focused);
  void fitAround();
  QWidget* ringHost(QWidget* target) const;

  QWidget* window_;
  QPointer<QWidget> target_;
};

}  // namespace platform
