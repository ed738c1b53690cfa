/*
 * Counts the messages shown since the last beginSection and, after a Yes to the offer, drops the
 * rest until the next beginSection.
 */
#include "platform/dialog_message_sink.h"

#include <QCoreApplication>

namespace platform {

QString ShowNoMoreOffer() {
  return QCoreApplication::translate("platform::DialogMessageSink", "Show no more messages for this quiz section");
}

void DialogMessageSink::showMessage(const QString& text) {
  if (silenced_) return;
  // Equality, so only message 5 + 1 = 6 carries the offer; after a No, the seventh shows plainly.
  if (++shownInSection_ != kMessagesBeforeOffer + 1) {
    dialogs_.showMessage(text, title_);
    return;
  }
  const QString offer = QStringLiteral("%1\n\n%2").arg(text, ShowNoMoreOffer());
  silenced_ = dialogs_.showMessage(offer, title_, MessageButtons::YesNo) == MessageAnswer::Yes;
}

void DialogMessageSink::beginSection() {
  shownInSection_ = 0;
  silenced_ = false;
}

}  // namespace platform
