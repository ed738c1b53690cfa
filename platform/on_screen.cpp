#include "platform/on_screen.h"

#include <algorithm>
#include <optional>

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {

namespace {

constexpr char kScrollerName[] = "onScreenScroller";

QMargins OwnFrame(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

bool IsFramedWindow(const QWidget* widget) {
  const Qt::WindowType type = widget->windowType();
  return (type == Qt::Window || type == Qt::Dialog) && !widget->windowFlags().testFlag(Qt::FramelessWindowHint);
}

QRect AvailableArea(const QWidget* window) {
  const QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center());
  if (!screen) screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

// The scroll area's size that shows as much of `contents` as `room` allows: a
// scroll bar along one edge takes its width from the other direction.
QSize ScrollerSize(const QSize& contents, const QSize& room, int barExtent) {
  QSize size = contents.boundedTo(room);
  for (int pass = 0; pass < 2; ++pass) {
    const bool horizontalBar = contents.width() > size.width();
    const bool verticalBar = contents.height() > size.height();
    size = QSize(contents.width() + (verticalBar ? barExtent : 0), contents.height() + (horizontalBar ? barExtent : 0))
               .boundedTo(room);
  }
  return size;
}

QScrollArea* NewScroller(QWidget* contents) {
  const QSize designed = contents->size();
  auto* scroller = new QScrollArea;
  scroller->setObjectName(QLatin1String(kScrollerName));
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidget(contents);
  contents->setFixedSize(designed);
  contents->show();
  // The keyboard may reach a control out of sight (an access key, a click on
  // a label that moves the focus): the contents scroll to show it.
  QObject::connect(qApp, &QApplication::focusChanged, scroller, [scroller](QWidget*, QWidget* now) {
    if (now && scroller->widget() && scroller->widget()->isAncestorOf(now)) scroller->ensureWidgetVisible(now);
  });
  return scroller;
}

// The contents of a main window are its central widget: the menu bar stays
// in view above the scroll area. A window without a layout of its own has its
// controls moved, at their places, onto one contents widget. Gives the size
// taken by what stays outside the scroll area, or nothing where the contents
// cannot be moved (a layout arranges them already).
std::optional<QSize> MoveContentsIntoScroller(QWidget* window) {
  if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget()) {
    // Lays the window out at its present size, so that the central widget has
    // the size the design gives it.
    main->layout()->invalidate();
    main->layout()->activate();
    const QSize outside = main->size() - main->centralWidget()->size();
    main->setCentralWidget(NewScroller(main->takeCentralWidget()));
    return outside;
  }
  if (window->layout()) return std::nullopt;
  auto* contents = new QWidget;
  contents->resize(window->size());
  for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isWindow()) continue;
    const bool shown = !control->isHidden();
    control->setParent(contents);
    if (shown) control->show();
  }
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(QMargins());
  layout->addWidget(NewScroller(contents));
  return QSize(0, 0);
}

// A window of a fixed size larger than `room` shows its designed contents,
// at their size, in a scroll area that fits.
void ScrollInside(QWidget* window, const QSize& room) {
  if (window->findChild<QScrollArea*>(QLatin1String(kScrollerName))) return;  // done on an earlier show
  const QSize designed = window->size();
  // Controls taken out of the window lose its focus; the one that had it
  // gets it back.
  QWidget* focused = window->focusWidget();
  const std::optional<QSize> outside = MoveContentsIntoScroller(window);
  if (focused) focused->setFocus();
  if (!outside) return;
  const int barExtent = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
  window->setFixedSize(ScrollerSize(designed - *outside, room - *outside, barExtent) + *outside);
}

// The frame's top-left is the window's position.
void MoveInto(QWidget* window, const QRect& area, const QMargins& frame) {
  const QSize outer = window->size().grownBy(frame);
  const QPoint at = window->pos();
  const QPoint inside(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())),
                      std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
  if (inside != at) window->move(inside);
}

}  // namespace

QMargins FrameAround(const QWidget& window) {
  const QMargins own = OwnFrame(window);
  if (!own.isNull() || !qobject_cast<QApplication*>(QCoreApplication::instance())) return own;
  for (const QWidget* shown : QApplication::topLevelWidgets())
    if (shown != &window && shown->isVisible() && IsFramedWindow(shown) && !OwnFrame(*shown).isNull())
      return OwnFrame(*shown);
  return own;
}

void KeepOnScreen(QWidget* window) {
  window = window->window();
  // A window that the platform has made knows its frame (where the platform
  // draws one before the window is shown).
  window->winId();
  const QRect area = AvailableArea(window);
  if (area.isEmpty()) return;
  const QMargins frame = FrameAround(*window);
  const QSize room = area.size().shrunkBy(frame);
  if (window->size().boundedTo(room) != window->size()) {
    if (window->minimumSize() == window->maximumSize())
      ScrollInside(window, room);
    else
      window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
  }
  MoveInto(window, area, frame);
}

}  // namespace platform
