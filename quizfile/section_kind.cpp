#include "quizfile/section_kind.h"

#include <algorithm>
#include <iterator>

#include "quizfile/choice.h"
#include "quizfile/essay.h"
#include "quizfile/fill_in_blank.h"
#include "quizfile/matching.h"
#include "quizfile/multiple_choice.h"
#include "quizfile/section_read.h"
#include "quizfile/text_rules.h"
#include "quizfile/true_false.h"

namespace quizfile {

namespace {

constexpr std::array<SectionKindInfo, kKindCount> kSectionKinds = {{
    {SectionKind::MultipleChoice, u"|multiple choice|", "MultipleChoice", "multipleChoice",
     MultipleChoiceSection::kMaxQuestions, &DumpSectionOf<&ReadMultipleChoiceSection>, &MultipleChoiceLayout,
     &MultipleChoiceSkeleton, 4, &kMultipleChoiceGift},
    {SectionKind::Matching, u"|matching|", "Matching", "matching", kMaxMatchingItems,
     &DumpSectionOf<&ReadMatchingSection>, &MatchingLayout, &MatchingSkeleton, 0, &kMatchingGift},
    {SectionKind::Essay, u"|essay|", "Essay", "essay", kMaxEssayQuestions, &DumpSectionOf<&ReadEssaySection>,
     &EssayLayout, &EssaySkeleton, 0, &kEssayGift},
    {SectionKind::TrueFalse, u"|true false|", "TrueFalse", "trueFalse", TrueFalseSection::kMaxQuestions,
     &DumpSectionOf<&ReadTrueFalseSection>, &TrueFalseLayout, &TrueFalseSkeleton, 1, &kTrueFalseGift},
    {SectionKind::FillInBlank, u"|fill in the blank|", "FillInBlank", "fillInBlank", FillInBlankSection::kMaxQuestions,
     &DumpSectionOf<&ReadFillInBlankSection>, &FillInBlankLayout, &FillInBlankSkeleton, 1, &kFillInBlankGift},
    {SectionKind::Choice, u"|choice|", "Choice", "choice", ChoiceSection::kMaxQuestions,
     &DumpSectionOf<&ReadChoiceSection>, &ChoiceLayout, &ChoiceSkeleton, 0, &kChoiceGift, true},
}};
static_assert(InScanOrder(kSectionKinds));

// The markers with their lengths, so that no test of a line measures them again.
const std::array<QStringView, kKindCount> kMarkers = [] {
  std::array<QStringView, kKindCount> markers{};
  for (std::size_t i = 0; i < kKindCount; ++i) markers[i] = QStringView(kSectionKinds[i].marker);
  return markers;
}();
const QStringView kEnd(kEndMarker, std::size(kEndMarker) - 1);

}  // namespace

const std::array<SectionKindInfo, kKindCount>& AllSectionKinds() { return kSectionKinds; }

const SectionKindInfo& InfoFor(SectionKind kind) { return kSectionKinds[KindIndex(kind)]; }

QString MarkerOf(SectionKind kind) { return QString::fromUtf16(InfoFor(kind).marker); }

QString MarkerLine(SectionKind kind) { return MarkerOf(kind) + kCrLf; }

void AddLabelledLine(QString& text, const QString& label, const QString& item) {
  text += label;
  text += QStringLiteral(". ");
  text += item;
  text += kCrLf;
}

QString EndLine() { return QString::fromUtf16(kEndMarker) + kCrLf; }

bool HoldsMarker(QStringView line, SectionKind kind) { return IndexOfText(line, kMarkers[KindIndex(kind)]) >= 0; }

bool HoldsEnd(QStringView line) { return IndexOfText(line, kEnd) >= 0; }

bool ScanResult::contains(SectionKind kind) const { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }

ScanResult ScanQuizSections(const QString& quizPath) {
  ScanResult result;
  QuizText read = ReadQuizText(quizPath);
  if (read.error) {
    result.error = read.error;
    return result;
  }
  // No marker holds a line end, so a marker lies in some line exactly when it
  // lies in the text. Every marker begins with a bar: the text is looked
  // through once, for bars, and each bar is tried against every marker.
  const QStringView text(read.text);
  std::array<bool, kKindCount> found{};
  for (qsizetype bar = text.indexOf(u'|'); bar >= 0; bar = text.indexOf(u'|', bar + 1))
    for (std::size_t i = 0; i < kKindCount; ++i)
      if (!found[i] && text.sliced(bar).startsWith(kMarkers[i])) found[i] = true;
  for (const SectionKindInfo& info : kSectionKinds)
    if (found[KindIndex(info.kind)]) result.kinds.push_back(info.kind);
  return result;
}

bool SeekSection(QuizLineReader& reader, SectionKind kind) {
  return reader.skipPastLineHolding(kMarkers[KindIndex(kind)]) && !reader.atEnd();
}

}  // namespace quizfile
