#pragma once
// The time of day as the time limit sees it, and the beat at which it looks
// again. The program uses the system clock; tests hand in a clock they move.

#include <QDateTime>
#include <QObject>
#include <QTimer>

namespace player {

class QuizClock : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  virtual QDateTime now() const = 0;

 signals:
  // The time has moved on: whatever shows it looks again.
  void ticked();
};

// The system's clock, ticking once a second.
class SystemClock : public QuizClock {
  Q_OBJECT
 public:
  explicit SystemClock(QObject* parent = nullptr);
  QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }

 private:
  QTimer beat_;
};

}  // namespace player
