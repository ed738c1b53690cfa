#pragma once
// How readers and checks report what they find. The windows show each message
// in a message box; the command line collects them.

#include <QString>
#include <QStringList>

namespace quizfile {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Shows one message and returns once the user has seen it.
  virtual void showMessage(const QString& text) = 0;
};

class CollectingMessageSink : public MessageSink {
 public:
  void showMessage(const QString& text) override { messages.append(text); }
  QStringList messages;
};

}  // namespace quizfile
