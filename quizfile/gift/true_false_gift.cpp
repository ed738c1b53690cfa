// A true/false section and GIFT's true/false questions.

#include <QCoreApplication>

#include "quizfile/gift/gift_kind.h"
#include "quizfile/true_false.h"

namespace quizfile {

namespace {

std::optional<QString> Carry(const GiftQuestion& question, ImportedSection& section, DropCounts&) {
  if (section.carried == TrueFalseSection::kMaxQuestions)
    return SectionFullReason(kTrueFalseGift, TrueFalseSection::kMaxQuestions);
  section.items.append({TextWithGap(question), question.truth ? QStringLiteral("true") : QStringLiteral("false")});
  ++section.carried;
  return std::nullopt;
}

void Export(GiftExporter& out) {
  CollectingMessageSink sink;
  const SectionRead<TrueFalseSection> read = ReadTrueFalseSection(out.quizPath(), sink);
  if (read.outcome == ReadOutcome::Failed) return out.sectionUnread(kTrueFalseGift, sink.messages);
  const TrueFalseSection& section = read.section;
  for (int n = 1; n <= section.questionCount; ++n) {
    const TrueFalseQuestion& q = section.slot(n);
    out.countQuestion();
    out.countAttachments(q.infoUrl, q.mediaFile);
    if (q.text.isEmpty() || q.answer.isEmpty()) {
      out.leaveOut(kTrueFalseGift, n, q.text,
                   q.text.isEmpty() ? QCoreApplication::translate("quizfile::GiftReport", "it has no text")
                                    : QCoreApplication::translate("quizfile::GiftReport", "it has no answer"));
      continue;
    }
    out.add(SectionKind::TrueFalse, GiftKind::TrueFalse, q.text).truth = q.answer == u"true";
  }
}

}  // namespace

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
