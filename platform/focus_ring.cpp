#include "platform/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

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
  fitAround();
}

// The ring lies in the nearest control around the target that holds it
// whole: a button that fills a row of buttons (the media control's) would
// otherwise keep only a sliver of it.
void FocusRing::fitAround() {
  if (!target_ || !target_->isVisible()) {
    hide();
    return;
  }
  QWidget* holder = target_->parentWidget();
  QRect ring = target_->geometry().adjusted(-kRingWidth, -kRingWidth, kRingWidth, kRingWidth);
  while (holder != window_ && holder->parentWidget() && !holder->rect().contains(ring)) {
    ring.translate(holder->pos());
    holder = holder->parentWidget();
  }
  if (parentWidget() != holder) setParent(holder);
  setGeometry(ring);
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
