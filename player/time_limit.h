#pragma once
// The quiz's time limit as the student meets it: asked before the clock
// starts, the time left in the main window and in every question window's
// status area, read out at 5 minutes and at 1 minute left, a visible warning
// at 1 minute, and at the end one message and no more answers. The start of
// the attempt is kept (AttemptRecord), so that a restart goes on with the
// same clock; "Start again" begins a new attempt.

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>

#include "player/attempt_record.h"
#include "player/extra_time.h"
#include "player/player_services.h"
#include "player/quiz_clock.h"
#include "quizfile/quiz_results.h"
#include "quizfile/quiz_settings.h"

class QLabel;
class QMainWindow;

namespace player {

// The warnings, in seconds left.
inline constexpr qint64 kFirstWarningSeconds = 5 * 60;
inline constexpr qint64 kLastWarningSeconds = 60;

// What the time left is as text: "Time left: 19:59", with hours past 59 minutes.
QString TimeLeftText(qint64 secondsLeft);

// Stops a question window taking answers: the choices (the choice window's
// buttons too) and answer boxes stay on screen (text can still be selected
// and copied), nothing changes them.
void StopTakingAnswers(QWidget* window);

class TimeLimit : public QObject {
  Q_OBJECT
 public:
  // `mainLabel` shows the time left in the main window, `owner` parents the
  // boxes; `recordFolder` is where attempts are kept (the drafts' folder).
  TimeLimit(PlayerServices& services, QuizClock& clock, ExtraTime extra, QLabel* mainLabel, QWidget* owner,
            const QString& recordFolder);

  // The quiz `quizPath` was opened: without a limit nothing runs. A limit
  // already running goes on from its kept start; otherwise the student is
  // asked first. False when the student would not start.
  bool openQuiz(const QString& quizPath);
  // File > Start again: asks, then forgets the attempt, so that opening the
  // quiz again begins a new one. False when the student keeps the attempt.
  bool startAgain();
  // A question window joins: it shows the time left, and takes no answers
  // once the time is up.
  void attach(QMainWindow* window);

  bool limited() const { return allowedSeconds_.has_value(); }
  bool running() const { return started_.isValid(); }
  bool timeIsUp() const { return timeUp_; }
  std::optional<qint64> secondsLeft() const;
  // The attempt's seed, for an order drawn once per attempt; 0 without one.
  quint64 seed() const { return seed_; }
  bool shufflesChoices() const { return settings_.shuffleChoices; }
  bool shufflesQuestions() const { return settings_.shuffleQuestions; }
  // When the kept attempt began (it survives a restart); invalid when the
  // quiz keeps none, having neither a clock nor a drawn order.
  QDateTime attemptStarted() const { return attemptStarted_; }
  // What the results file records as in force: the quiz's settings, the
  // extra time granted, the seed where an order was drawn.
  quizfile::ResultsSettings inForce() const;

 private:
  bool askToStart();
  void keepSeed();
  void keep(const Attempt& attempt);
  void update();
  void warn(qint64 left);
  void showLeft(QLabel* label, qint64 left) const;
  void endTime();

  PlayerServices& services_;
  QuizClock& clock_;
  ExtraTime extra_;
  QLabel* mainLabel_;
  QWidget* owner_;
  QString recordFolder_;
  std::optional<AttemptRecord> record_;
  std::optional<qint64> allowedSeconds_;
  QDateTime started_;
  quint64 seed_ = 0;
  bool firstWarned_ = false;
  bool lastWarned_ = false;
  bool timeUp_ = false;
  quizfile::QuizSettings settings_;
  QDateTime attemptStarted_;
  QList<QPointer<QMainWindow>> windows_;
  QList<QPointer<QLabel>> windowLabels_;
};

}  // namespace player
