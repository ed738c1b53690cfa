#pragma once
// The Matching section: its records and its reader.

#include <QJsonObject>
#include <QString>
#include <array>

#include "quizfile/message_sink.h"

namespace quizfile {

inline constexpr int MAX_MATCHING_ITEMS = 9;

// Terms and definitions pair by position: definition k (letter "a." is 1)
// belongs to term k.
struct MatchingSection {
  // Slot N (1 to 9) is held at index N - 1; texts keep the blank that
  // followed "N." or "k." in the file.
  std::array<QString, MAX_MATCHING_ITEMS> terms;
  std::array<QString, MAX_MATCHING_ITEMS> definitions;
  int termCount = 0;  // term lines read, a repeated number counting again
  QString infoUrl;    // trimmed; empty without a "ur" line

  const QString& term(int number) const { return terms[static_cast<size_t>(number - 1)]; }
  const QString& definition(int number) const { return definitions[static_cast<size_t>(number - 1)]; }
};

enum class MatchingOutcome { Read, TooManyTerms };

struct MatchingReadResult {
  MatchingOutcome outcome = MatchingOutcome::Read;
  // With TooManyTerms only infoUrl is kept: the terms were not taken in.
  MatchingSection section;
};

// Reads the first matching section of the quiz. Ten or more term lines are
// refused with a message. A quiz that cannot be opened, or whose section holds
// no term at all, is reported too and read as a section with termCount 0; a
// quiz without the section gives termCount 0 in silence.
MatchingReadResult ReadMatchingSection(const QString& quizPath, MessageSink& sink);

inline const QString kTooManyTermsMessage = QStringLiteral("Error in file. Read in too many terms.");
inline const QString kNoTermsMessage = QStringLiteral("There are no terms in the matching section of this quiz.");

// What the player reads from the section, for `quizplay --dump`.
QJsonObject DumpMatchingSection(const QString& quizPath);

}  // namespace quizfile
