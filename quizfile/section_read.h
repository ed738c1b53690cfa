#pragma once
// The one shape every section reader returns, and the one dump built on it.
//
// A reader takes the quiz's path and a MessageSink, reports what is wrong
// through the sink as the window would show it, and returns a SectionRead:
// the outcome and the section's table. Which outcomes a kind can give is
// written beside its reader; whatever the outcome, the section is complete
// (empty slots where nothing was read), so a caller never has to guard it.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <array>
#include <cstddef>

#include "quizfile/message_sink.h"

namespace quizfile {

enum class ReadOutcome {
  Read,          // the section was read, possibly after messages
  NoSection,     // the quiz holds no section of this kind that can be read
  Failed,        // a layout error, or a file that cannot be read, stopped the reading
  TooManyTerms,  // more terms than the matching table holds; only the target is kept
};

// The table every section keeps: `Size` slots of `Item`, numbered from 1 as
// the file numbers them. A slot the file did not fill holds an empty Item.
template <typename Item, int Size>
class SlotTable {
 public:
  static constexpr int kSlots = Size;
  static constexpr bool isSlot(int number) { return number >= 1 && number <= Size; }
  // `number` must be a slot.
  const Item& slot(int number) const { return slots_[static_cast<std::size_t>(number - 1)]; }
  Item& slot(int number) { return slots_[static_cast<std::size_t>(number - 1)]; }
  // Every slot in order, for the dump.
  auto begin() const { return slots_.begin(); }
  auto end() const { return slots_.end(); }

 private:
  std::array<Item, Size> slots_{};
};

// "read", "no section", "failed", "too many terms": as the dump prints them.
QString OutcomeName(ReadOutcome outcome);

template <typename Section>
struct SectionRead {
  ReadOutcome outcome = ReadOutcome::NoSection;
  Section section;
};

template <typename Section>
using SectionReader = SectionRead<Section> (*)(const QString& quizPath, MessageSink& sink);

// What a reader gives for the quiz at `quizPath`, as JSON: "outcome",
// "messages" and the fields of the kind's own SectionJson.
template <typename Section>
QJsonObject DumpSection(SectionReader<Section> read, const QString& quizPath) {
  CollectingMessageSink sink;
  const SectionRead<Section> result = read(quizPath, sink);
  QJsonObject dump = SectionJson(result.section);
  dump.insert(QStringLiteral("outcome"), OutcomeName(result.outcome));
  dump.insert(QStringLiteral("messages"), QJsonArray::fromStringList(sink.messages));
  return dump;
}

// DumpSection for one reader, as a plain function for the kind registry.
template <auto Reader>
QJsonObject DumpSectionOf(const QString& quizPath) {
  return DumpSection(Reader, quizPath);
}

}  // namespace quizfile
