#include "player/hint_line.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace player {

HintLine::HintLine(QLabel* line, QWidget* background) : QObject(background), line_(line), background_(background) {
  background_->setMouseTracking(true);
  background_->installEventFilter(this);
}

void HintLine::addHint(QWidget* control, const QString& text) {
  control->setMouseTracking(true);
  control->installEventFilter(this);
  hints_.insert(control, text);
}

bool HintLine::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == background_) {
    // Moves over a control with no hint of its own reach the background too;
    // only the bare background empties the line.
    if (type == QEvent::MouseMove && !background_->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
      line_->clear();
  } else if ((type == QEvent::Enter || type == QEvent::MouseMove) && hints_.contains(watched)) {
    line_->setText(hints_.value(watched));
  }
  return false;
}

}  // namespace player
