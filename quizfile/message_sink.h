#pragma once
// How readers and checks report what they find. The windows show each message
// in a message box; the command line collects them.
//
// A quiz from anywhere can hold millions of faults, so neither may flood: the
// windows offer with the sixth box of a section to show no more for it, and a
// collection keeps the first kCollectedMessageLimit of each section and then
// one line telling how many more there were.

#include <QString>
#include <QStringList>

namespace quizfile {

inline constexpr int kCollectedMessageLimit = 1000;

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Shows one message and returns once the user has seen it.
  virtual void showMessage(const QString& text) = 0;
  // Another section's reading or check begins here; what limits the messages
  // of one section starts again. A sink used for one reading needs no call.
  virtual void beginSection() {}
};

// The line that stands for the messages past the limit of a section.
QString MoreMessagesLine(qsizetype count);

class CollectingMessageSink : public MessageSink {
 public:
  void showMessage(const QString& text) override;
  void beginSection() override;
  QStringList messages;

 private:
  qsizetype inSection_ = 0;
  qsizetype moreLine_ = -1;  // index of the section's "more" line, once there is one
};

}  // namespace quizfile
