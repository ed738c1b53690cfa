#include "quizfile/section_kind.h"

#include <algorithm>

#include "quizfile/essay.h"
#include "quizfile/fill_in_blank.h"
#include "quizfile/matching.h"
#include "quizfile/multiple_choice.h"
#include "quizfile/section_read.h"
#include "quizfile/true_false.h"

namespace quizfile {

namespace {

constexpr std::array<SectionKindInfo, kKindCount> kSectionKinds = {{
    {SectionKind::MultipleChoice, u"|multiple choice|", "MultipleChoice", "multipleChoice",
     MultipleChoiceSection::kMaxQuestions, &DumpSectionOf<&ReadMultipleChoiceSection>},
    {SectionKind::Matching, u"|matching|", "Matching", "matching", kMaxMatchingItems,
     &DumpSectionOf<&ReadMatchingSection>},
    {SectionKind::Essay, u"|essay|", "Essay", "essay", kMaxEssayQuestions, &DumpSectionOf<&ReadEssaySection>},
    {SectionKind::TrueFalse, u"|true false|", "TrueFalse", "trueFalse", TrueFalseSection::kMaxQuestions,
     &DumpSectionOf<&ReadTrueFalseSection>},
    {SectionKind::FillInBlank, u"|fill in the blank|", "FillInBlank", "fillInBlank", FillInBlankSection::kMaxQuestions,
     &DumpSectionOf<&ReadFillInBlankSection>},
}};
static_assert(InScanOrder(kSectionKinds));

}  // namespace

const std::array<SectionKindInfo, kKindCount>& AllSectionKinds() { return kSectionKinds; }

const SectionKindInfo& InfoFor(SectionKind kind) { return kSectionKinds[KindIndex(kind)]; }

QString MarkerOf(SectionKind kind) { return QString::fromUtf16(InfoFor(kind).marker); }

bool HoldsMarker(QStringView line, SectionKind kind) {
  return line.contains(QStringView(InfoFor(kind).marker), Qt::CaseSensitive);
}

bool HoldsEnd(QStringView line) { return line.contains(QStringView(kEndMarker), Qt::CaseSensitive); }

bool ScanResult::contains(SectionKind kind) const { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }

ScanResult ScanQuizSections(const QString& quizPath) {
  ScanResult result;
  QuizLineReader reader;
  OpenError error;
  if (!reader.open(quizPath, &error)) {
    result.error = error;
    return result;
  }
  std::array<bool, kKindCount> found{};
  while (!reader.atEnd()) {
    const QStringView line = reader.readLineView();
    // Every marker begins with a bar, and most lines hold none.
    if (!line.contains(u'|')) continue;
    for (const SectionKindInfo& info : kSectionKinds)
      if (HoldsMarker(line, info.kind)) found[KindIndex(info.kind)] = true;
  }
  for (const SectionKindInfo& info : kSectionKinds)
    if (found[KindIndex(info.kind)]) result.kinds.push_back(info.kind);
  return result;
}

bool SeekSection(QuizLineReader& reader, SectionKind kind) {
  while (!reader.atEnd()) {
    if (HoldsMarker(reader.readLineView(), kind)) return !reader.atEnd();
  }
  return false;
}

}  // namespace quizfile
