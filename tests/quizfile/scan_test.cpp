/*
 * Checks how the reader is moved to a section's marker, and that the table of section kinds is
 * complete and consistent.
 */
#include <gtest/gtest.h>

#include "doubles/kind_registry.h"
#include "doubles/temp_quiz.h"
#include "quizfile/line_reader.h"
#include "quizfile/section_kind.h"

using namespace quizfile;

namespace {

TEST(SeekSection, AMarkerOnTheLastLineOpensNoSection) {
  QuizLineReader reader;
  // No line end follows the marker, so there is no line after it to read and the search reports
  // nothing.
  reader.openText("intro\r\n|essay|");
  EXPECT_FALSE(SeekSection(reader, SectionKind::Essay));
  // Opening a new text starts the same reader afresh. After a hit, the next line read is the one
  // below the marker.
  reader.openText("|essay|\r\n1. Why?\r\n");
  EXPECT_TRUE(SeekSection(reader, SectionKind::Essay));
  EXPECT_EQ(reader.readLine(), "1. Why?");
}

TEST(KindRegistry, HoldsEveryKindOnceInScanOrder) {
  EXPECT_EQ(testing_doubles::KindsOf(AllSectionKinds()), testing_doubles::KindsInScanOrder());
  for (const SectionKindInfo& info : AllSectionKinds()) {
    EXPECT_TRUE(HoldsMarker(MarkerOf(info.kind), info.kind)) << info.name;
    EXPECT_GT(info.slotCount, 0) << info.name;
    EXPECT_NE(info.dump, nullptr) << info.name;
  }
}

}  // namespace
