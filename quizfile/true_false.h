#pragma once
// The true/false section: its records and its reader.

#include <QJsonObject>
#include <QString>
#include <QStringView>
#include <array>

#include "quizfile/message_sink.h"

namespace quizfile {

// One slot of the true/false table. Every field is empty until the file sets it.
struct TrueFalseQuestion {
  QString text;       // the statement shown to the student
  QString answer;     // "true" or "false"; empty when the file gave none it could read
  QString infoUrl;    // as written after "url."
  QString mediaFile;  // as written after "mm.", relative to the quiz folder
};

enum class TrueFalseOutcome { Read, NoSection, Failed };

struct TrueFalseSection {
  static constexpr int MAX_QUESTIONS = 30;

  TrueFalseOutcome outcome = TrueFalseOutcome::NoSection;
  // Question lines read (never above MAX_QUESTIONS); 0 unless the outcome is Read.
  int questionCount = 0;

  // Slots are numbered 1 to MAX_QUESTIONS, as the file numbers its statements.
  static bool IsSlot(int number) { return number >= 1 && number <= MAX_QUESTIONS; }
  TrueFalseQuestion& slot(int number) { return questions_.at(number - 1); }
  const TrueFalseQuestion& slot(int number) const { return questions_.at(number - 1); }

 private:
  std::array<TrueFalseQuestion, MAX_QUESTIONS> questions_{};
};

// The answer rule shared by the player and the creator's check: the first five
// characters of the (trimmed) answer line, trimmed and lower-cased, must be
// "true" or "t" (giving "true") or "false" or "f" (giving "false"). Anything
// else gives an empty string.
QString TrueFalseAnswer(QStringView answerLine);

// Reads the first "|true false|" section of the quiz at `quizPath`, reporting
// what is wrong with it through `sink`.
TrueFalseSection ReadTrueFalseSection(const QString& quizPath, MessageSink& sink);

// What the player reads from the section, for `quizplay --dump`.
QJsonObject DumpTrueFalseSection(const QString& quizPath);

}  // namespace quizfile
