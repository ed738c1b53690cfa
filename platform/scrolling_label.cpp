#include "platform/scrolling_label.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/accessible_names.h"

namespace platform {

ScrollingLabel::ScrollingLabel(QWidget* parent)
    : QLabel(parent),
      viewport_(new QWidget(this)),
      shown_(new QLabel(viewport_)),
      bar_(new QScrollBar(Qt::Vertical, this)) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  // Clicks and hovering belong to the label itself, wherever its text lies.
  viewport_->setAttribute(Qt::WA_TransparentForMouseEvents);
  shown_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // A screen reader hears the label's text once, from the label.
  SpokenByParent(viewport_);
  shown_->setTextFormat(Qt::PlainText);
  shown_->setWordWrap(true);
  bar_->setFocusPolicy(Qt::StrongFocus);
  connect(bar_, &QScrollBar::valueChanged, shown_, [this](int value) { shown_->move(0, -value); });
  viewport_->hide();
  bar_->hide();
}

void ScrollingLabel::setText(const QString& text) {
  QLabel::setText(text);
  bar_->setValue(0);  // a new text is read from its beginning
  fit();
}

bool ScrollingLabel::overflows() const { return wordWrap() && !text().isEmpty() && heightForWidth(width()) > height(); }

void ScrollingLabel::fit() {
  if (!overflows()) {
    viewport_->hide();
    bar_->hide();
    update();
    return;
  }
  const QRect area = contentsRect();
  const int barWidth = bar_->sizeHint().width();
  bar_->setGeometry(area.right() + 1 - barWidth, area.top(), barWidth, area.height());
  viewport_->setGeometry(area.adjusted(0, 0, -barWidth, 0));
  // Drawn as the label would draw it, from the top so that it reads downwards.
  shown_->setAlignment((alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
  shown_->setIndent(indent() >= 0 || frameWidth() == 0 ? std::max(0, indent())
                                                       : fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
  shown_->setMargin(margin());
  shown_->setText(text());
  const int textHeight = shown_->heightForWidth(viewport_->width());
  shown_->setGeometry(0, -bar_->value(), viewport_->width(), textHeight);
  // A range that no longer holds the value moves the text through the bar's signal.
  bar_->setRange(0, textHeight - viewport_->height());
  bar_->setPageStep(viewport_->height());
  bar_->setSingleStep(fontMetrics().lineSpacing());
  viewport_->show();
  bar_->show();
  update();
}

void ScrollingLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  fit();
}

void ScrollingLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fit();
}

void ScrollingLabel::paintEvent(QPaintEvent* event) {
  if (bar_->isHidden()) {
    QLabel::paintEvent(event);
    return;
  }
  // The text is drawn by the scrolled copy; the label draws its frame only.
  QPainter painter(this);
  drawFrame(&painter);
}

void ScrollingLabel::wheelEvent(QWheelEvent* event) {
  if (bar_->isHidden()) {
    QLabel::wheelEvent(event);
    return;
  }
  QCoreApplication::sendEvent(bar_, event);
}

ScrollingLabel* ScrollingTextLabel(QWidget* parent, const DesignedControl& design, Qt::Alignment alignment) {
  auto* label = new ScrollingLabel(parent);
  label->setAlignment(alignment);
  Place(label, design);
  return label;
}

}  // namespace platform
