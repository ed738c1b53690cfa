#pragma once
// What every registry of kinds must hold: each kind once, in scan order.

#include <vector>

#include "quizfile/section_kind.h"

namespace testing_doubles {

// Every kind of the enum, in its order, which is the scan order.
inline std::vector<quizfile::SectionKind> KindsInScanOrder() {
  std::vector<quizfile::SectionKind> kinds;
  for (std::size_t i = 0; i < quizfile::kKindCount; ++i) kinds.push_back(static_cast<quizfile::SectionKind>(i));
  return kinds;
}

// The kinds of a registry's entries, in the registry's order.
template <typename Registry>
std::vector<quizfile::SectionKind> KindsOf(const Registry& registry) {
  std::vector<quizfile::SectionKind> kinds;
  for (const auto& entry : registry) kinds.push_back(entry.kind);
  return kinds;
}

}  // namespace testing_doubles
