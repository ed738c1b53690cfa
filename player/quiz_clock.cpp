/*
 * Passes a one-second timer's timeouts on as ticked, starting at construction.
 */
#include "player/quiz_clock.h"

namespace player {

SystemClock::SystemClock(QObject* parent) : QuizClock(parent) {
  beat_.setInterval(1000);
  connect(&beat_, &QTimer::timeout, this, &QuizClock::ticked);
  beat_.start();
}

}  // namespace player
