#pragma once
// The settings section: a time limit, shuffled order and a pass mark.
//
//   |settings|
//   time limit: 20
//   shuffle questions: yes
//   shuffle choices: no
//   pass mark: 60
//   |end|
//
// The section stands outside every kind's section, so the scan and the five
// readers pass over it as over any other text, and a player that knows no
// settings plays the quiz as before. Keys are format words, in English in
// every language; their letter case and outer blanks do not count.

#include <QJsonObject>
#include <QString>
#include <optional>

#include "quizfile/message_sink.h"

namespace quizfile {

inline constexpr char16_t kSettingsMarker[] = u"|settings|";

inline constexpr int kMinTimeLimitMinutes = 1;
inline constexpr int kMaxTimeLimitMinutes = 600;
inline constexpr int kMinPassMarkPercent = 0;
inline constexpr int kMaxPassMarkPercent = 100;

struct QuizSettings {
  std::optional<int> timeLimitMinutes;
  bool shuffleQuestions = false;
  bool shuffleChoices = false;
  std::optional<int> passMarkPercent;
  // The line of the section's marker; kNoLine when the quiz has no settings.
  int sectionLine = kNoLine;
  bool present() const { return sectionLine != kNoLine; }
  bool operator==(const QuizSettings&) const = default;
};

// Reads the first settings section of the quiz. A value that is wrong is left
// out (the default stays in force) and reported through `sink` with its line:
// an unknown key, a value out of range or not a number, a repeated key (the
// first counts), a line that is no "key: value", a bar inside the section
// (the section is taken as ended there), a file that ends inside it. A second
// settings section is a warning: it is never read. A quiz that cannot be read
// gives the defaults and the reason.
QuizSettings ReadQuizSettings(const QString& quizPath, MessageSink& sink);
// The same over text in memory.
QuizSettings ReadQuizSettingsText(const QString& text, MessageSink& sink);

// Whether the quiz holds a settings section, whatever it says.
bool QuizSettingsPresent(const QString& quizPath);

// The values in force, as `--dump` and `--check --json` print them:
// "timeLimitMinutes" and "passMarkPercent" (null when not set),
// "shuffleQuestions", "shuffleChoices".
QJsonObject SettingsJson(const QuizSettings& settings);

// The one place that decides a pass, for the player and the results file:
// whether `right` of `scored` answers reach `passMarkPercent`; nothing when
// no pass mark is set or nothing was scored. The share is compared exactly,
// unrounded: 3 of 5 passes a mark of 60, 59 of 100 misses it.
std::optional<bool> PassedByMark(std::optional<int> passMarkPercent, int right, int scored);

}  // namespace quizfile
