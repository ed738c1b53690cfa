#include "platform/window_caption.h"

#include <QWidget>
#include <QWindow>

namespace platform {

void ShowEmptyCaption(QWidget& window) {
  window.setWindowTitle(QString());
  // The native window must exist to carry a title of its own; once it does,
  // the widget hands its title on only when it changes.
  window.winId();
  if (QWindow* handle = window.windowHandle()) handle->setTitle(QStringLiteral(" "));
}

}  // namespace platform
