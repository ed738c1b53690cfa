// A matching section and GIFT's one matching question: its pairs, without the
// distractors.

#include <QCoreApplication>

#include "quizfile/gift/gift_kind.h"
#include "quizfile/gift/gift_mapping.h"
#include "quizfile/matching.h"

namespace quizfile {

namespace {

// Returns the reason for a refusal, or nullopt once the pairs are carried. The refusals all come
// before the first write to section or drops, so a refused question leaves both as they were.
std::optional<QString> Carry(const GiftQuestion& question, ImportedSection& section, DropCounts& drops) {
  if (section.carried > 0)
    return QCoreApplication::translate("quizfile::GiftReport", "the quiz already holds its one matching section");
  SectionItems pairs;
  int distractors = 0;
  for (const GiftAnswer& answer : question.answers) {
    // An answer without a question side is a distractor and takes no place among the pairs: five
    // answers, one of them such, make four pairs to hold against the limit.
    if (answer.text.isEmpty())
      ++distractors;
    else
      pairs.append({answer.text, answer.matchTarget});
  }
  if (pairs.isEmpty())
    return QCoreApplication::translate("quizfile::GiftReport", "it has no pair with a question side");
  if (pairs.size() > kMaxMatchingItems)
    return QCoreApplication::translate("quizfile::GiftReport",
                                       "a matching section holds at most %1 pairs, this question has %2")
        .arg(kMaxMatchingItems)
        .arg(pairs.size());
  section.items = pairs;
  section.carried = 1;
  drops.distractors += distractors;
  for (const GiftAnswer& answer : question.answers) {
    if (!answer.feedback.isEmpty()) ++drops.feedback;
    if (answer.weight) ++drops.weights;
  }
  // Export writes kMatchingQuestionText itself, so finding it again here is no loss; another
  // non-empty text is counted as dropped.
  if (!question.text.isEmpty() && question.text != kMatchingQuestionText) ++drops.matchingTexts;
  return std::nullopt;
}

void Export(GiftExporter& out) {
  const std::optional<MatchingSection> read =
      out.readSection(&ReadMatchingSection, kMatchingGift, ReadOutcome::TooManyTerms);
  if (!read) return;
  const MatchingSection& section = *read;
  out.countAttachments(section.infoUrl);
  std::vector<GiftAnswer> pairs;
  // Terms are numbered from 1, and the cap keeps the export within kMaxMatchingItems even when
  // termCount is larger.
  for (int n = 1; n <= std::min(section.termCount, kMaxMatchingItems); ++n) {
    const QString term = section.term(n).trimmed();
    const QString definition = section.definition(n).trimmed();
    if (term.isEmpty() && definition.isEmpty()) continue;  // an untouched skeleton line
    if (term.isEmpty() || definition.isEmpty()) {
      // A half-filled pair is reported under whichever side still has text.
      out.leaveOut(kMatchingGift, n, term.isEmpty() ? definition : term,
                   term.isEmpty() ? QCoreApplication::translate("quizfile::GiftReport", "its term is empty")
                                  : QCoreApplication::translate("quizfile::GiftReport", "its definition is empty"));
      continue;
    }
    pairs.push_back(RightOrWrongAnswer(term, true, definition));
  }
  // The whole section counts as one question, even when its pairs were all left out and nothing is
  // added below.
  if (section.termCount > 0) out.countQuestion();
  if (pairs.empty()) return;
  out.add(SectionKind::Matching, GiftKind::Matching, kMatchingQuestionText, kWholeSection).answers = pairs;
}

}  // namespace

// QT_TRANSLATE_NOOP only marks the strings for translation; they stay in the source language here
// and need translating where they are shown, under the same context.
const GiftKindMapping kMatchingGift{
    GiftKind::Matching,
    QT_TRANSLATE_NOOP("quizfile::GiftReport", "matching"),
    QT_TRANSLATE_NOOP("quizfile::GiftReport", "Matching"),
    QT_TRANSLATE_NOOP("quizfile::GiftReport", "%1 matching"),
    4,
    &Carry,
    &Export,
};

}  // namespace quizfile
