#include "platform/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPainter>
#include <QScrollArea>

namespace platform {

namespace {
constexpr int kRingWidth = 3;  // two black pixels outside, one white inside
}

FocusRing::FocusRing(QWidget* window) : QWidget(window), window_(window) {
  setObjectName(QStringLiteral("focusRing"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusRing::follow(QWidget* focused) {
  if (target_) target_->removeEventFilter(this);
  const bool ours = focused && focused != window_ && focused->window() == window_ && focused->parentWidget();
  target_ = ours ? focused : nullptr;
  if (!target_) {
    hide();
    return;
  }
  target_->installEventFilter(this);
  QWidget* host = ringHost(target_);
  if (parentWidget() != host) setParent(host);
  fitAround();
}

// A control that lies inside another control (the scroll bar of a scrolling
// label) is ringed from the window's central area, which does not clip the
// ring at its parent's edges.
QWidget* FocusRing::ringHost(QWidget* target) const {
  const auto* main = qobject_cast<QMainWindow*>(window_);
  QWidget* central = main ? main->centralWidget() : nullptr;
  // Contents that scroll carry the ring along with the control.
  if (auto* scroller = qobject_cast<QScrollArea*>(central)) central = scroller->widget();
  return central && central->isAncestorOf(target) ? central : target->parentWidget();
}

void FocusRing::fitAround() {
  if (!target_ || !target_->isVisible()) {
    hide();
    return;
  }
  const QRect place(target_->mapTo(parentWidget(), QPoint(0, 0)), target_->size());
  setGeometry(place.adjusted(-kRingWidth, -kRingWidth, kRingWidth, kRingWidth));
  show();
  raise();
  update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide: fitAround(); break;
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 2));
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
}

}  // namespace platform
