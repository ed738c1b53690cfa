// A true/false section and GIFT's true/false questions.

#include <QCoreApplication>

#include "quizfile/gift/gift_kind.h"
#include "quizfile/true_false.h"

namespace quizfile {

namespace {

std::optional<QString> Carry(const GiftQuestion& question, ImportedSection& section, DropCounts&) {
  // The answer is stored as the word "true" or "false", the same spelling Export compares with, so
  // the two must change together. The reason take may give for a refusal is passed on as it is.
  return section.take(kTrueFalseGift, TrueFalseSection::kMaxQuestions,
                      {TextWithGap(question), question.truth ? QStringLiteral("true") : QStringLiteral("false")});
}

void Export(GiftExporter& out) {
  const std::optional<TrueFalseSection> section =
      out.readSection(&ReadTrueFalseSection, kTrueFalseGift, ReadOutcome::Failed);
  if (!section) return;
  for (int n = 1; n <= section->questionCount; ++n) {
    const TrueFalseQuestion& q = section->slot(n);
    // Counted ahead of the check below, so an incomplete question's attachments are included.
    out.countAttachments(q.infoUrl, q.mediaFile);
    if (!out.countComplete(kTrueFalseGift, n, q.text, q.answer,
                           QCoreApplication::translate("quizfile::GiftReport", "it has no answer")))
      continue;
    // Only the exact word "true" gives a true statement; another answer that passed the check is
    // exported as false.
    out.add(SectionKind::TrueFalse, GiftKind::TrueFalse, q.text, n).truth = q.answer == u"true";
  }
}

}  // namespace

// The fields are filled by position, so their order must follow the struct's.
const GiftKindMapping kTrueFalseGift{
    GiftKind::TrueFalse,
    QT_TRANSLATE_NOOP("quizfile::GiftReport", "true/false"),
    QT_TRANSLATE_NOOP("quizfile::GiftReport", "True/false"),
    QT_TRANSLATE_NOOP("quizfile::GiftReport", "%1 true/false"),
    1,
    &Carry,
    &Export,
};

}  // namespace quizfile
