// An essay section and GIFT's essay questions.

#include <QCoreApplication>

#include "quizfile/essay.h"
#include "quizfile/gift/gift_kind.h"

namespace quizfile {

namespace {

std::optional<QString> Carry(const GiftQuestion& question, ImportedSection& section, DropCounts&) {
  // The item is the question text alone. A block at the end of the question leaves no gap, as
  // gapAtEnd stays false.
  return section.take(kEssayGift, kMaxEssayQuestions, {TextWithGap(question)});
}

void Export(GiftExporter& out) {
  const std::optional<EssaySection> section = out.readSection(&ReadEssaySection, kEssayGift, ReadOutcome::NoSection);
  if (!section) return;
  for (int n = 1; n <= section->questionCount; ++n) {
    // The section keeps the blank after the number's point, so it is trimmed off here; a text of
    // blanks alone then counts as empty.
    const QString text = section->question(n).trimmed();
    // Counted before the completeness test, so the target of a question that is left out is
    // reported as well.
    out.countAttachments(section->infoTarget(n).trimmed());
    // An essay question is its text alone.
    if (!out.countComplete(kEssayGift, n, text, text, QString())) continue;
    out.add(SectionKind::Essay, GiftKind::Essay, text, n);
  }
}

}  // namespace

const GiftKindMapping kEssayGift{
    GiftKind::Essay,
    QT_TRANSLATE_NOOP("quizfile::GiftReport", "essay"),
    QT_TRANSLATE_NOOP("quizfile::GiftReport", "Essay"),
    QT_TRANSLATE_NOOP("quizfile::GiftReport", "%1 essay"),
    3,
    &Carry,
    &Export,
};

}  // namespace quizfile
