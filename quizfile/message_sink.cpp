#include "quizfile/message_sink.h"

#include <QCoreApplication>

namespace quizfile {

QString MoreMessagesLine(qsizetype count) {
  return QCoreApplication::translate("quizfile::MessageSink", "... and %1 more messages for this quiz section.")
      .arg(count);
}

void CollectingMessageSink::showMessageAt(const QString& text, int line) {
  ++inSection_;
  if (inSection_ <= kCollectedMessageLimit) {
    messages.append(text);
    findings.append({text, line});
    return;
  }
  // One line for all that follow, its count brought up to date each time.
  const QString more = MoreMessagesLine(inSection_ - kCollectedMessageLimit);
  if (moreLine_ < 0) {
    moreLine_ = messages.size();
    moreFinding_ = findings.size();
    messages.append(more);
    findings.append({more, kNoLine});
  } else {
    messages[moreLine_] = more;
    findings[moreFinding_] = {more, kNoLine};
  }
}

void CollectingMessageSink::beginSection() {
  inSection_ = 0;
  moreLine_ = -1;
  moreFinding_ = -1;
}

// Warnings are few (one for each thing the player leaves out, not one for each
// line), so they need no limit of their own.
void CollectingMessageSink::showWarningAt(const QString& text, int line) {
  findings.append({text, line, Severity::Warning});
}

}  // namespace quizfile
