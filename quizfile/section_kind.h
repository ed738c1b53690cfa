#pragma once
// The kinds of section a quiz may hold, the registry of their format facts,
// and the scan that finds them.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "quizfile/line_reader.h"

class QJsonObject;

namespace quizfile {

// In the order in which the scan tests a line. `Count` is no kind: it stays
// last, so that kKindCount grows with every kind placed before it.
enum class SectionKind { MultipleChoice, Matching, Essay, TrueFalse, FillInBlank, Choice, Count };

inline constexpr std::size_t kKindCount = static_cast<std::size_t>(SectionKind::Count);

// Where a kind's entry lies in a registry (one entry per kind, in scan order).
constexpr std::size_t KindIndex(SectionKind kind) { return static_cast<std::size_t>(kind); }

// One count per kind, e.g. the questions the creator's checks found or those
// a conversion carried over.
class KindCounts {
 public:
  int& operator[](SectionKind kind) { return counts_[KindIndex(kind)]; }
  int operator[](SectionKind kind) const { return counts_[KindIndex(kind)]; }
  bool operator==(const KindCounts&) const = default;

 private:
  std::array<int, kKindCount> counts_{};
};

// The items of a section as a writer lays them out: one list of texts per
// item, numbered from 1 in their order. Which texts an item holds is written
// beside the kind's layout writer; a text that is missing is written empty.
using SectionItems = QList<QStringList>;

// How the kind is carried to and from GIFT (quizfile/gift/gift_kind.h).
struct GiftKindMapping;

// What the format says about one kind. The programs keep their own facts
// (buttons, menu items, checks) in registries of their own.
struct SectionKindInfo {
  SectionKind kind;
  const char16_t* marker;  // the exact marker text, e.g. u"|essay|"
  const char* name;        // as the command line prints it, e.g. "Essay"
  const char* jsonKey;     // the kind's key in the dump and in the check report, e.g. "essay"
  int slotCount;           // the size of the kind's table (questions, or terms for matching)
  // Reads the kind's section of a quiz and gives it as JSON, for `quizplay --dump`.
  QJsonObject (*dump)(const QString& quizPath);
  // The whole section, marker to "|end|", as the creator lays it out, each
  // line ended by CR LF; `skeleton` is the same for `count` untouched items.
  QString (*layout)(const SectionItems& items);
  QString (*skeleton)(int count);
  // Which line after a question line holds its answer (1 the next one), or 0
  // for a kind whose questions have no answer line.
  int answerLine;
  const GiftKindMapping* gift;
  // The kind's name as people read it ("True or false"), translated in the
  // context "quizfile::QuizResults" (KindTitle).
  const char* title;
  // A kind that came after the dump and the check report were first laid out
  // is listed in them only when the quiz holds its marker, so that a quiz
  // without it gives them as before.
  bool listedOnlyWhenPresent = false;
  // Whether an answer is right or wrong; an essay is written, never scored.
  bool scored = true;
  // Whether a "why." line explains the whole section (matching) rather than
  // the question read last.
  bool explainedAsWhole = false;
  // Whether "also." lines give a question more accepted answers.
  bool takesExtraAnswers = false;
};

inline constexpr char16_t kEndMarker[] = u"|end|";

// Every kind once, in scan order: the registry.
const std::array<SectionKindInfo, kKindCount>& AllSectionKinds();
const SectionKindInfo& InfoFor(SectionKind kind);
QString MarkerOf(SectionKind kind);

// The pieces of every layout: the marker's line, an item's line under its
// label ("3. " or "c. " and the text), added to the layout's `text` in place,
// and the "|end|" line, each ended by CR LF.
QString MarkerLine(SectionKind kind);
void AddLabelledLine(QString& text, const QString& label, const QString& item);
QString EndLine();

// A section of lettered question blocks, as multiple choice and choice
// questions are laid out: per block its numbered question line, its answers
// lettered from "a", its key line, and empty "url." and "mm." lines.
struct LetteredBlock {
  QString question;
  QStringList answers;
  QString key;
};
QString LetteredBlocksLayout(SectionKind kind, const QList<LetteredBlock>& blocks);

// Whether every registry entry stands at its kind's index, so that a registry
// with a kind missing, repeated or out of place is refused when it is built.
template <typename Entry>
constexpr bool InScanOrder(const std::array<Entry, kKindCount>& registry) {
  for (std::size_t i = 0; i < kKindCount; ++i)
    if (KindIndex(registry[i].kind) != i) return false;
  return true;
}

// Whether a line holds the marker: a case-sensitive substring test on the
// untrimmed line.
bool HoldsMarker(QStringView line, SectionKind kind);
bool HoldsEnd(QStringView line);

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
