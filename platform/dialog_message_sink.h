#pragma once
// Shows the messages of a reader or a check as message boxes with an OK button.
// The sixth box of a section also asks whether to show no more for it, so
// that a quiz full of faults cannot hold the user in a row of boxes.

#include "platform/dialog_service.h"
#include "quizfile/message_sink.h"

namespace platform {

inline constexpr int kMessagesBeforeOffer = 5;
// The sixth box's question, in the user's language.
QString ShowNoMoreOffer();

class DialogMessageSink : public quizfile::MessageSink {
 public:
  DialogMessageSink(DialogService& dialogs, QString title) : dialogs_(dialogs), title_(std::move(title)) {}
  void showMessage(const QString& text) override;
  void beginSection() override;

 private:
  DialogService& dialogs_;
  QString title_;
  int shownInSection_ = 0;
  bool silenced_ = false;
};

}  // namespace platform
