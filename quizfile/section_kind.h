#pragma once
// The five kinds of section a quiz may hold, and the scan that finds them.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "quizfile/line_reader.h"

namespace quizfile {

// In the order in which the scan tests a line.
enum class SectionKind { MultipleChoice, Matching, Essay, TrueFalse, FillInBlank };

struct SectionKindInfo {
  SectionKind kind;
  const char16_t* marker;         // the exact marker text, e.g. u"|essay|"
  const char* buttonName;         // the player's main-window button
  const char16_t* buttonCaption;  // with its access key
  const char* name;               // as the command line prints it
};

inline constexpr char16_t kEndMarker[] = u"|end|";

// All five, in scan order.
const std::array<SectionKindInfo, 5>& AllSectionKinds();
const SectionKindInfo& InfoFor(SectionKind kind);
QString MarkerOf(SectionKind kind);

// Whether a line holds the marker: a case-sensitive substring test on the
// untrimmed line.
bool HoldsMarker(const QString& line, SectionKind kind);
bool HoldsEnd(const QString& line);

// The kinds whose marker occurs in at least one line, in scan order, or the
// reason the file could not be read.
struct ScanResult {
  std::vector<SectionKind> kinds;
  std::optional<OpenError> error;
  bool contains(SectionKind kind) const;
};
ScanResult ScanQuizSections(const QString& quizPath);

// Reads lines until one holds the kind's marker. Returns false when the end of
// the file is reached first, which includes a marker on the very last line.
bool SeekSection(QuizLineReader& reader, SectionKind kind);

}  // namespace quizfile
