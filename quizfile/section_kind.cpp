/*
 * Holds the table that describes each section kind and the functions that find, test and write
 * section markers. Other code loops over the table with AllSectionKinds or picks an entry with
 * InfoFor, so a kind's keys, reader and layout are set in one place. ScanQuizSections looks
 * through a whole text for the kinds it holds, while SeekSection moves a line reader to the body
 * of one kind. The layout helpers build the text of a section from the same markers.
 */
#include "quizfile/section_kind.h"

#include <QCoreApplication>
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

// InfoFor indexes this table by kind, so an entry's place matters. The fields must be named in the
// order SectionKindInfo declares them; those left out take its defaults. The titles are only
// marked for translation here, and KindTitle translates them when asked.
constexpr std::array<SectionKindInfo, kKindCount> kSectionKinds = {{
    {.kind = SectionKind::MultipleChoice,
     .marker = u"|multiple choice|",
     .name = "MultipleChoice",
     .jsonKey = "multipleChoice",
     .slotCount = MultipleChoiceSection::kMaxQuestions,
     .dump = &DumpSectionOf<&ReadMultipleChoiceSection>,
     .layout = &MultipleChoiceLayout,
     .skeleton = &MultipleChoiceSkeleton,
     .answerLine = 4,
     .gift = &kMultipleChoiceGift,
     .title = QT_TRANSLATE_NOOP("quizfile::QuizResults", "Multiple choice")},
    {.kind = SectionKind::Matching,
     .marker = u"|matching|",
     .name = "Matching",
     .jsonKey = "matching",
     .slotCount = kMaxMatchingItems,
     .dump = &DumpSectionOf<&ReadMatchingSection>,
     .layout = &MatchingLayout,
     .skeleton = &MatchingSkeleton,
     .answerLine = 0,
     .gift = &kMatchingGift,
     .title = QT_TRANSLATE_NOOP("quizfile::QuizResults", "Matching"),
     .explainedAsWhole = true},
    {.kind = SectionKind::Essay,
     .marker = u"|essay|",
     .name = "Essay",
     .jsonKey = "essay",
     .slotCount = kMaxEssayQuestions,
     .dump = &DumpSectionOf<&ReadEssaySection>,
     .layout = &EssayLayout,
     .skeleton = &EssaySkeleton,
     .answerLine = 0,
     .gift = &kEssayGift,
     .title = QT_TRANSLATE_NOOP("quizfile::QuizResults", "Essay"),
     .scored = false},
    {.kind = SectionKind::TrueFalse,
     .marker = u"|true false|",
     .name = "TrueFalse",
     .jsonKey = "trueFalse",
     .slotCount = TrueFalseSection::kMaxQuestions,
     .dump = &DumpSectionOf<&ReadTrueFalseSection>,
     .layout = &TrueFalseLayout,
     .skeleton = &TrueFalseSkeleton,
     .answerLine = 1,
     .gift = &kTrueFalseGift,
     .title = QT_TRANSLATE_NOOP("quizfile::QuizResults", "True or false")},
    {.kind = SectionKind::FillInBlank,
     .marker = u"|fill in the blank|",
     .name = "FillInBlank",
     .jsonKey = "fillInBlank",
     .slotCount = FillInBlankSection::kMaxQuestions,
     .dump = &DumpSectionOf<&ReadFillInBlankSection>,
     .layout = &FillInBlankLayout,
     .skeleton = &FillInBlankSkeleton,
     .answerLine = 1,
     .gift = &kFillInBlankGift,
     .title = QT_TRANSLATE_NOOP("quizfile::QuizResults", "Fill in the blank"),
     .takesExtraAnswers = true},
    {.kind = SectionKind::Choice,
     .marker = u"|choice|",
     .name = "Choice",
     .jsonKey = "choice",
     .slotCount = ChoiceSection::kMaxQuestions,
     .dump = &DumpSectionOf<&ReadChoiceSection>,
     .layout = &ChoiceLayout,
     .skeleton = &ChoiceSkeleton,
     .answerLine = 0,
     .gift = &kChoiceGift,
     .title = QT_TRANSLATE_NOOP("quizfile::QuizResults", "Choice questions"),
     .listedOnlyWhenPresent = true},
}};
// Stops the build when an entry is out of place, before InfoFor could return another kind's entry.
static_assert(InScanOrder(kSectionKinds));

// The markers with their lengths, so that no test of a line measures them again.
const std::array<QStringView, kKindCount> kMarkers = [] {
  std::array<QStringView, kKindCount> markers{};
  // The views point into string literals, which live as long as the program.
  for (std::size_t i = 0; i < kKindCount; ++i) markers[i] = QStringView(kSectionKinds[i].marker);
  return markers;
}();
// Less one for the closing null character: with it in the view, the search would look for a null
// after the bar.
const QStringView kEnd(kEndMarker, std::size(kEndMarker) - 1);

}  // namespace

const std::array<SectionKindInfo, kKindCount>& AllSectionKinds() { return kSectionKinds; }

const SectionKindInfo& InfoFor(SectionKind kind) { return kSectionKinds[KindIndex(kind)]; }

QString MarkerOf(SectionKind kind) { return QString::fromUtf16(InfoFor(kind).marker); }

QString MarkerLine(SectionKind kind) { return MarkerOf(kind) + kCrLf; }

// Appends to `text` in place: the label "1" and the item "Why?" add "1. Why?" and a line end.
void AddLabelledLine(QString& text, const QString& label, const QString& item) {
  text += label;
  text += QStringLiteral(". ");
  text += item;
  text += kCrLf;
}

QString EndLine() { return QString::fromUtf16(kEndMarker) + kCrLf; }

// Writes a whole section, from marker to end line. An empty list still gives both, with the two
// blank lines between them.
QString LetteredBlocksLayout(SectionKind kind, const QList<LetteredBlock>& blocks) {
  QString text = MarkerLine(kind);
  int number = 0;
  for (const LetteredBlock& block : blocks) {
    // Raised before use, so the first question is number 1.
    AddLabelledLine(text, QString::number(++number), block.question);
    // The letter follows from the position: answer 0 gets "a", answer 2 gets "c".
    for (qsizetype i = 0; i < block.answers.size(); ++i)
      AddLabelledLine(text, QStringLiteral("     ") + QChar(u'a' + static_cast<int>(i)), block.answers.at(i));
    // The key stands on a line of its own, indented and without a label.
    text += QStringLiteral("   ") + block.key + kCrLf;
    // Both lines are written for every block, with nothing after the label.
    text += QStringLiteral("url. ") + kCrLf + QStringLiteral("mm. ") + kCrLf;
  }
  text += kCrLf + kCrLf + EndLine();
  return text;
}

// The marker counts wherever it stands in the line, not only at its start.
bool HoldsMarker(QStringView line, SectionKind kind) { return IndexOfText(line, kMarkers[KindIndex(kind)]) >= 0; }

bool HoldsEnd(QStringView line) { return IndexOfText(line, kEnd) >= 0; }

bool ScanResult::contains(SectionKind kind) const { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }

// A text that can't be read gives its error and no kinds.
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
  // Goes on from the next character and not from behind a match, so a closing bar is tried as
  // well: in "||essay|" the first bar fits no marker and the second finds the essay.
  for (qsizetype bar = text.indexOf(u'|'); bar >= 0; bar = text.indexOf(u'|', bar + 1))
    for (std::size_t i = 0; i < kKindCount; ++i)
      if (!found[i] && text.sliced(bar).startsWith(kMarkers[i])) found[i] = true;
  // Collected in table order, not in the order of the text, and each kind once however many
  // sections it has.
  for (const SectionKindInfo& info : kSectionKinds)
    if (found[KindIndex(info.kind)]) result.kinds.push_back(info.kind);
  return result;
}

// On success the reader stands on the first line after the marker. A marker on the last line has
// no body and counts as not found. The reader has moved on in either case, so a search from the
// top needs it opened again.
bool SeekSection(QuizLineReader& reader, SectionKind kind) {
  return reader.skipPastLineHolding(kMarkers[KindIndex(kind)]) && !reader.atEnd();
}

}  // namespace quizfile
