#pragma once
// How readers and checks report what they find. The windows show each message
// in a message box; the command line collects them.
//
// A quiz from anywhere can hold millions of faults, so neither may flood: the
// windows offer with the sixth box of a section to show no more for it, and a
// collection keeps the first kCollectedMessageLimit of each section and then
// one line telling how many more there were.

#include <QList>
#include <QString>
#include <QStringList>

namespace quizfile {

inline constexpr int kCollectedMessageLimit = 1000;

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
  // Another section's reading or check begins here; what limits the messages
  // of one section starts again. A sink used for one reading needs no call.
  virtual void beginSection() {}
  // A warning about line `line`: something the player quietly leaves out,
  // which stops nothing. It is never a box and never one of the messages; a
  // sink that keeps no list of findings drops it.
  virtual void showWarningAt(const QString& text, int line) {
    Q_UNUSED(text);
    Q_UNUSED(line);
  }
};

enum class Severity { Error, Warning };

// One message with the line of the file it is about (kNoLine for none).
struct Finding {
  QString text;
  int line = kNoLine;
  Severity severity = Severity::Error;
  bool operator==(const Finding&) const = default;
};

// The line that stands for the messages past the limit of a section.
QString MoreMessagesLine(qsizetype count);

class CollectingMessageSink : public MessageSink {
 public:
  void showMessage(const QString& text) override { showMessageAt(text, kNoLine); }
  void showMessageAt(const QString& text, int line) override;
  void beginSection() override;
  void showWarningAt(const QString& text, int line) override;
  QStringList messages;     // the texts alone
  QList<Finding> findings;  // the same messages with their lines, and the warnings

 private:
  qsizetype inSection_ = 0;
  qsizetype moreLine_ = -1;     // index in `messages` of the section's "more" line, once there is one
  qsizetype moreFinding_ = -1;  // the same line's index in `findings`
};

}  // namespace quizfile
