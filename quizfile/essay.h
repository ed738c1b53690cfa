#pragma once
// The essay section: up to twenty open questions, each on one line, each with
// an optional more-information target. The file holds no answers.

#include <QJsonObject>
#include <QString>
#include <array>
#include <optional>

#include "quizfile/message_sink.h"

namespace quizfile {

inline constexpr int MAX_ESSAY_QUESTIONS = 20;

struct EssaySection {
  // Slot N (1 to 20) lies at index N - 1. Texts keep the blank that follows
  // the point in the file ("3. Why?" gives " Why?").
  std::array<QString, MAX_ESSAY_QUESTIONS> questions;
  std::array<QString, MAX_ESSAY_QUESTIONS> infoUrl;
  // Question lines read (a repeated number counts again), at most 20: the
  // window never offers a slot beyond the table.
  int questionCount = 0;

  // Empty for a number outside 1 to 20.
  QString question(int number) const;
  QString infoTarget(int number) const;
};

// A line's head: its text up to and including its first point, trimmed; empty
// when the line holds no point.
QString EssayHead(const QString& line);

// The question number that a head "1." to "20." gives; nullopt for any other
// head ("21.", "01.", "a.", "url.").
std::optional<int> EssayQuestionNumber(const QString& head);

// Reads the first essay section of the quiz at `quizPath`. Reports "error in
// file" through `sink` and gives nullopt when the marker is missing or stands
// on the last line; a file that cannot be opened is reported too and gives
// nullopt. Other lines are passed over in silence.
std::optional<EssaySection> ReadEssaySection(const QString& quizPath, MessageSink& sink);

// What the player reads from the section, for `quizplay --dump`.
QJsonObject DumpEssaySection(const QString& quizPath);

}  // namespace quizfile
