/*
 * Runs a quiz's time limit from the question that starts it to the moment answers are closed.
 * openQuiz reads the settings and either resumes a kept attempt, asks to start a new one, or goes
 * untimed; from then on the clock's ticks drive update, which refreshes the labels, gives the
 * warnings and ends the time once. Question windows join through attach, which also brings late
 * ones up to date. The time left is worked out from the stored start and not counted down, so
 * missed ticks do no harm.
 */
#include "player/time_limit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStatusBar>

#include "platform/accessible_names.h"
#include "platform/design.h"
#include "player/matching_window.h"
#include "player/question_window.h"
#include "quizfile/quiz_settings.h"

namespace player {

namespace {

void ShowCalm(QLabel* label) { platform::SetColours(label, platform::kWhite, platform::kBlack); }
void ShowWarning(QLabel* label) { platform::SetColours(label, platform::kTitleRed, platform::kWhite); }

// The matching answers are plain labels, told apart from captions by their object names, so
// renaming those labels would leave them enabled when time is up.
bool IsMatchingAnswer(const QLabel* label) {
  const QString name = label->objectName();
  return name.startsWith(QLatin1String(kLblHolder)) || name.startsWith(QLatin1String(kLblDefOrder));
}

QString StartQuestion(qint64 minutes) {
  return minutes == 1 ? TimeLimit::tr("This quiz has a time limit of 1 minute. Start?")
                      : TimeLimit::tr("This quiz has a time limit of %1 minutes. Start?").arg(minutes);
}

// 53 bits, so that the seed in a results file stays exact in every JSON
// reader (JavaScript's numbers among them).
quint64 NewSeed() { return QRandomGenerator::system()->generate64() >> 11; }

}  // namespace

// Shows hours only when there are any: 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5
// seconds, "1:02:05", while 125 seconds give "2:05". Minutes are padded to two digits only after
// an hour.
QString TimeLeftText(qint64 secondsLeft) {
  const qint64 hours = secondsLeft / 3600;
  const QString minutesAndSeconds =
      QStringLiteral("%1:%2")
          .arg(hours > 0 ? (secondsLeft / 60 % 60) : secondsLeft / 60, hours > 0 ? 2 : 1, 10, QLatin1Char('0'))
          .arg(secondsLeft % 60, 2, 10, QLatin1Char('0'));
  const QString clock = hours > 0 ? QString::number(hours) + u':' + minutesAndSeconds : minutesAndSeconds;
  return TimeLimit::tr("Time left: %1").arg(clock);
}

void StopTakingAnswers(QWidget* window) {
  // Acts on the widgets that exist at the time of the call, so it must run after the window has
  // been filled.
  for (ChoiceLabel* choice : window->findChildren<ChoiceLabel*>()) choice->setEnabled(false);
  // The choice window's answers, one (radio buttons) or a set (check boxes).
  for (QRadioButton* answer : window->findChildren<QRadioButton*>()) answer->setEnabled(false);
  for (QCheckBox* answer : window->findChildren<QCheckBox*>()) answer->setEnabled(false);
  for (QLabel* label : window->findChildren<QLabel*>())
    if (IsMatchingAnswer(label)) label->setEnabled(false);
  // Read-only, the answers can still be selected, copied and printed.
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) box->setReadOnly(true);
  for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) box->setReadOnly(true);
}

TimeLimit::TimeLimit(PlayerServices& services, QuizClock& clock, ExtraTime extra, QLabel* mainLabel, QWidget* owner,
                     const QString& recordFolder)
    : QObject(owner),
      services_(services),
      clock_(clock),
      extra_(extra),
      mainLabel_(mainLabel),
      owner_(owner),
      recordFolder_(recordFolder) {
  ShowCalm(mainLabel_);
  platform::SpeakAsAlert(mainLabel_, TimeLimit::tr("Time left"));
  mainLabel_->hide();
  // Ticks that arrive while no timed attempt is running change nothing, because update returns
  // when secondsLeft has no value.
  connect(&clock_, &QuizClock::ticked, this, &TimeLimit::update);
}

// False means that the student declined to start; untimed quizzes and resumed attempts give true
// without a question.
bool TimeLimit::openQuiz(const QString& quizPath) {
  started_ = {};
  // The flags make each warning and the end happen once per attempt, so a new quiz must clear
  // them.
  firstWarned_ = lastWarned_ = timeUp_ = false;
  seed_ = 0;
  attemptStarted_ = {};
  ShowCalm(mainLabel_);
  platform::SpeakAsAlert(mainLabel_, TimeLimit::tr("Time left"));
  mainLabel_->hide();
  quizfile::CollectingMessageSink ignored;  // the creator's Test reports the mistakes
  settings_ = quizfile::ReadQuizSettings(quizPath, ignored);
  // AllowedSeconds may itself give none, and a quiz with a limit then runs untimed.
  allowedSeconds_ = settings_.timeLimitMinutes ? AllowedSeconds(*settings_.timeLimitMinutes, extra_) : std::nullopt;
  record_.emplace(quizPath, recordFolder_);
  if (!allowedSeconds_) {
    keepSeed();
    return true;
  }
  // A kept attempt resumes with its original start, so the time the quiz was closed counts too,
  // and with its seed, so a drawn order stays the same. The update may end the time at once.
  if (const std::optional<Attempt> kept = record_->load()) {
    started_ = kept->started;
    keep(*kept);
    update();
    return true;
  }
  return askToStart();
}

void TimeLimit::keepSeed() {
  // Without a clock the attempt is still kept when the quiz draws an order.
  if (!settings_.shuffleChoices && !settings_.shuffleQuestions) return;
  // Reopening the quiz must give the same order, so a kept seed wins over a new one.
  if (const std::optional<Attempt> kept = record_->load()) {
    keep(*kept);
    return;
  }
  keep({clock_.now(), NewSeed()});
  record_->save({attemptStarted_, seed_});
}

void TimeLimit::keep(const Attempt& attempt) {
  attemptStarted_ = attempt.started;
  seed_ = attempt.seed;
}

quizfile::ResultsSettings TimeLimit::inForce() const {
  quizfile::ResultsSettings inForce;
  inForce.timeLimitMinutes = settings_.timeLimitMinutes;
  // Rounds the extra time up to whole minutes: a 30-minute limit with 2250 seconds allowed gives
  // (2250 - 1800 + 59) / 60 = 8.
  if (settings_.timeLimitMinutes && allowedSeconds_)
    inForce.extraTimeMinutes = static_cast<int>((*allowedSeconds_ - *settings_.timeLimitMinutes * 60 + 59) / 60);
  // The seed is reported only when the quiz draws an order and an attempt has begun; otherwise it
  // would describe nothing.
  if ((settings_.shuffleChoices || settings_.shuffleQuestions) && attemptStarted_.isValid())
    inForce.shuffleSeed = static_cast<qint64>(seed_);
  inForce.passMarkPercent = settings_.passMarkPercent;
  return inForce;
}

bool TimeLimit::askToStart() {
  // Rounded up as well: 2250 seconds are announced as 38 minutes.
  const qint64 minutes = (*allowedSeconds_ + 59) / 60;
  const platform::MessageAnswer answer = services_.dialogs.showMessage(
      StartQuestion(minutes), kPlayerTitle, platform::MessageButtons::YesNo, platform::MessageIcon::Question);
  // Declining saves no attempt, so the next opening asks again.
  if (answer != platform::MessageAnswer::Yes) return false;
  // Read after the answer, so the time spent on the question is not counted.
  started_ = clock_.now();
  keep({started_, NewSeed()});
  record_->save({started_, seed_});
  update();
  return true;
}

bool TimeLimit::startAgain() {
  const platform::MessageAnswer answer = services_.dialogs.showMessage(
      TimeLimit::tr("Start this quiz again? The clock starts again from the beginning."), kPlayerTitle,
      platform::MessageButtons::YesNo, platform::MessageIcon::Question, platform::MessageAnswer::No);
  if (answer != platform::MessageAnswer::Yes) return false;
  // Removes just the kept attempt. The start, seed and warnings in memory last until openQuiz runs
  // again, which then finds nothing to resume.
  if (record_) record_->remove();
  return true;
}

void TimeLimit::attach(QMainWindow* window) {
  if (!allowedSeconds_) return;
  auto* label = new QLabel(window);
  label->setObjectName(QStringLiteral("lblTimeLeft"));
  label->setAutoFillBackground(true);
  ShowCalm(label);
  platform::SpeakAsAlert(label, TimeLimit::tr("Time left"));
  // The status area comes below the designed controls, not over them.
  const int height = window->height();
  // The first statusBar() call creates the bar, so the height was read before it. A window 400
  // high with a bar of 20 grows to 420.
  window->statusBar()->addPermanentWidget(label, 1);
  const int grown = height + window->statusBar()->sizeHint().height();
  // A window of fixed height would ignore a plain resize, so its fixed height is raised instead.
  if (window->minimumHeight() == window->maximumHeight())
    window->setFixedHeight(grown);
  else
    window->resize(window->width(), grown);
  windows_.append(window);
  windowLabels_.append(label);
  // A window opened in mid-attempt shows the time without waiting for a tick, and one opened after
  // the end takes no answers.
  if (const std::optional<qint64> left = secondsLeft()) showLeft(label, *left);
  if (timeUp_) StopTakingAnswers(window);
}

std::optional<qint64> TimeLimit::secondsLeft() const {
  if (!allowedSeconds_ || !running()) return std::nullopt;
  // Kept at 0 from the end on, however late the quiz is reopened; update tests for exactly 0.
  return std::max<qint64>(0, *allowedSeconds_ - started_.secsTo(clock_.now()));
}

void TimeLimit::showLeft(QLabel* label, qint64 left) const {
  label->setText(left > 0 ? TimeLeftText(left) : TimeLimit::tr("Time is up."));
  if (left <= kLastWarningSeconds) ShowWarning(label);
}

void TimeLimit::update() {
  const std::optional<qint64> left = secondsLeft();
  if (!left) return;
  mainLabel_->show();
  showLeft(mainLabel_, *left);
  // Entries that have become null are skipped.
  for (QLabel* label : windowLabels_)
    if (label) showLeft(label, *left);
  warn(*left);
  // Comes after the labels, because endTime shows a message that waits for the student, and "Time
  // is up." should already be visible behind it.
  if (*left == 0 && !timeUp_) endTime();
}

void TimeLimit::warn(qint64 left) {
  // Each is read out once, when its time comes; after a restart past it, the
  // one still ahead alone.
  if (left <= kLastWarningSeconds) {
    // At 0 there is no warning, as endTime gives its own message. Comparing with <= and a flag
    // still catches the moment when a tick is missed.
    if (lastWarned_ || left == 0) return;
    lastWarned_ = firstWarned_ = true;
    platform::SpeakAsAlert(mainLabel_, TimeLimit::tr("1 minute left"));
    platform::Announce(mainLabel_);
  } else if (left <= kFirstWarningSeconds && !firstWarned_) {
    firstWarned_ = true;
    platform::SpeakAsAlert(mainLabel_, TimeLimit::tr("5 minutes left"));
    platform::Announce(mainLabel_);
  }
}

void TimeLimit::endTime() {
  // Set before the message opens: ticks keep arriving while it is shown, and the flag stops them
  // from ending the time again.
  timeUp_ = true;
  // Closed before the message too, so that no answer can be given while it waits.
  for (QMainWindow* window : windows_)
    if (window) StopTakingAnswers(window);
  services_.dialogs.showMessage(
      TimeLimit::tr("The time is up. Your answers stay on screen, but no more answers can be given."), kPlayerTitle,
      platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

}  // namespace player
