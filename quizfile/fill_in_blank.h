#pragma once
// The FillInBlank section: its records and its reader.

#include <QJsonObject>
#include <QString>
#include <array>

#include "quizfile/message_sink.h"

namespace quizfile {

// One sentence with its gap and the one answer accepted for it.
struct FillInBlankQuestion {
  QString text;    // the sentence, gap included; empty if never set
  QString answer;  // in the letter case of the file; empty if never set
};

// The window's question table: slots 1 to MAX_QUESTIONS and the number of
// question lines read.
struct FillInBlankSection {
  static constexpr int MAX_QUESTIONS = 30;
  static bool isSlot(int number) { return number >= 1 && number <= MAX_QUESTIONS; }

  std::array<FillInBlankQuestion, MAX_QUESTIONS> questions;  // slot N at index N - 1
  int questionCount = 0;

  // `number` must be a slot (1 to MAX_QUESTIONS).
  const FillInBlankQuestion& slot(int number) const { return questions[static_cast<size_t>(number - 1)]; }
  FillInBlankQuestion& slot(int number) { return questions[static_cast<size_t>(number - 1)]; }
};

enum class FillInBlankOutcome { Read, Failed };

struct FillInBlankRead {
  FillInBlankOutcome outcome = FillInBlankOutcome::Failed;
  // After a failed read every slot is empty and the count is 0.
  FillInBlankSection section;
};

// The answer on a trimmed answer line: its first "[" and its first "]" each
// become one blank and the result is trimmed; everything else stays.
// "[Paris] (capital)" gives "Paris  (capital)".
QString FillInBlankAnswer(const QString& answerLine);

// Reads the first "|fill in the blank|" section of the quiz at `quizPath`.
// A missing section, a line without a point and more than MAX_QUESTIONS
// question lines fail the read. A question numbered outside 1 to
// MAX_QUESTIONS is counted, but lands in no slot.
FillInBlankRead ReadFillInBlankSection(const QString& quizPath, MessageSink& sink);

// What the player reads from the section, for `quizplay --dump`.
QJsonObject DumpFillInBlankSection(const QString& quizPath);

}  // namespace quizfile
