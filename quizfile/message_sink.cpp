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
    messages.append(more);
    findings.append({more, kNoLine});
  } else {
    messages[moreLine_] = more;
    findings[moreLine_] = {more, kNoLine};
  }
}

void CollectingMessageSink::beginSection() {
  inSection_ = 0;
  moreLine_ = -1;
}

}  // namespace quizfile
