#pragma once
// How readers and checks report what they find. The windows show each message
// in a message box; the command line collects them.

#include <QList>
#include <QString>
#include <QStringList>

namespace quizfile {

// The line of a message that names no line of the file (a missing section,
// a file that cannot be opened). Lines of the file count from 1.
inline constexpr int kNoLine = 0;

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Shows one message and returns once the user has seen it.
  virtual void showMessage(const QString& text) = 0;
  // The same, for a message about line `line` of the file. Sinks that show no
  // line numbers show the text alone.
  virtual void showMessageAt(const QString& text, int line) {
    Q_UNUSED(line);
    showMessage(text);
  }
};

// One message with the line of the file it is about (kNoLine for none).
struct Finding {
  QString text;
  int line = kNoLine;
  bool operator==(const Finding&) const = default;
};

class CollectingMessageSink : public MessageSink {
 public:
  void showMessage(const QString& text) override { showMessageAt(text, kNoLine); }
  void showMessageAt(const QString& text, int line) override {
    messages.append(text);
    findings.append({text, line});
  }
  QStringList messages;     // the texts alone
  QList<Finding> findings;  // the same messages with their lines
};

}  // namespace quizfile
