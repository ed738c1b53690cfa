#pragma once
// The MultipleChoice section: its records and its reader.

#include <QJsonObject>
#include <QString>
#include <array>

#include "quizfile/message_sink.h"

namespace quizfile {

// One question of the section, stored in the slot its number names.
struct MultipleChoiceQuestion {
  QString text;         // after the question line's first point, trimmed
  QString choiceA;      // the whole trimmed choice line, "a." included
  QString choiceB;
  QString choiceC;
  QString rightLetter;  // "a", "b" or "c"; empty when the file gave no valid letter
  QString infoUrl;      // the "url." line's value, trimmed
  QString mediaFile;    // the "mm." line's value, trimmed

  bool operator==(const MultipleChoiceQuestion&) const = default;
};

// The window's question table: slots 1 to MAX_QUESTIONS and the number of
// question lines read.
struct MultipleChoiceSection {
  static constexpr int MAX_QUESTIONS = 30;

  std::array<MultipleChoiceQuestion, MAX_QUESTIONS> questions;  // slot N at index N - 1
  int questionCount = 0;

  static bool isSlot(int number) { return number >= 1 && number <= MAX_QUESTIONS; }
  // `number` must be a slot (1 to MAX_QUESTIONS).
  const MultipleChoiceQuestion& slot(int number) const { return questions[static_cast<size_t>(number - 1)]; }
  MultipleChoiceQuestion& slot(int number) { return questions[static_cast<size_t>(number - 1)]; }
};

enum class MultipleChoiceOutcome {
  Read,       // the section was read, possibly after messages
  NoSection,  // the file holds no section of this kind
  Failed,     // a layout error (or an unreadable file) stopped the reading
};

struct MultipleChoiceReading {
  MultipleChoiceOutcome outcome = MultipleChoiceOutcome::NoSection;
  // Empty, with questionCount 0, unless the outcome is Read.
  MultipleChoiceSection section;
};

// Reads the first multiple-choice section of `quizPath`. Every message goes to
// `sink`.
//
// Besides the format's own messages the reader reports, and skips, what would
// name no slot of the table: a question number outside 1 to 30 (its block is
// read through but stored nowhere, and the "url." and "mm." lines after it are
// ignored), and every question line after the 30th. A "url." or "mm." line
// before the first question is ignored without a message. A file that ends
// before a question's four choice and answer lines are complete stops the
// reading; that last question is left out and reported, and the outcome stays
// Read with the questions before it.
MultipleChoiceReading ReadMultipleChoiceSection(const QString& quizPath, MessageSink& sink);

QString OutcomeName(MultipleChoiceOutcome outcome);

// What the player reads from the section, for `quizplay --dump`.
QJsonObject DumpMultipleChoiceSection(const QString& quizPath);

}  // namespace quizfile
