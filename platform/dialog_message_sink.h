#pragma once
// Shows the messages of a reader or a check as message boxes with an OK button.

#include "platform/dialog_service.h"
#include "quizfile/message_sink.h"

namespace platform {

class DialogMessageSink : public quizfile::MessageSink {
 public:
  DialogMessageSink(DialogService& dialogs, QString title) : dialogs_(dialogs), title_(std::move(title)) {}
  void showMessage(const QString& text) override { dialogs_.showMessage(text, title_); }

 private:
  DialogService& dialogs_;
  QString title_;
};

}  // namespace platform
