#include "quizfile/section_kind.h"

#include <algorithm>

namespace quizfile {

const std::array<SectionKindInfo, 5>& AllSectionKinds() {
  static const std::array<SectionKindInfo, 5> kinds = {{
      {SectionKind::MultipleChoice, u"|multiple choice|", "cmdMultiple", u"&Multiple choice", "MultipleChoice"},
      {SectionKind::Matching, u"|matching|", "cmdMatching", u"M&atching", "Matching"},
      {SectionKind::Essay, u"|essay|", "cmdEssay", u"&Essay", "Essay"},
      {SectionKind::TrueFalse, u"|true false|", "cmdTrue", u"&True / False", "TrueFalse"},
      {SectionKind::FillInBlank, u"|fill in the blank|", "cmdFill", u"&Fill in the blank", "FillInBlank"},
  }};
  return kinds;
}

const SectionKindInfo& InfoFor(SectionKind kind) {
  return AllSectionKinds()[static_cast<size_t>(kind)];
}

QString MarkerOf(SectionKind kind) { return QString::fromUtf16(InfoFor(kind).marker); }

bool HoldsMarker(const QString& line, SectionKind kind) {
  return line.contains(MarkerOf(kind), Qt::CaseSensitive);
}

bool HoldsEnd(const QString& line) {
  return line.contains(QStringView(kEndMarker), Qt::CaseSensitive);
}

bool ScanResult::contains(SectionKind kind) const {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

ScanResult ScanQuizSections(const QString& quizPath) {
  ScanResult result;
  QuizLineReader reader;
  OpenError error;
  if (!reader.open(quizPath, &error)) {
    result.error = error;
    return result;
  }
  std::array<bool, 5> found{};
  while (!reader.atEnd()) {
    const QString line = reader.readLine();
    for (const SectionKindInfo& info : AllSectionKinds())
      if (HoldsMarker(line, info.kind)) found[static_cast<size_t>(info.kind)] = true;
  }
  for (const SectionKindInfo& info : AllSectionKinds())
    if (found[static_cast<size_t>(info.kind)]) result.kinds.push_back(info.kind);
  return result;
}

bool SeekSection(QuizLineReader& reader, SectionKind kind) {
  while (!reader.atEnd()) {
    if (HoldsMarker(reader.readLine(), kind)) return !reader.atEnd();
  }
  return false;
}

}  // namespace quizfile
