// A fill-in-the-blank section and GIFT's short-answer questions, of which one
// fully right answer is kept.

#include <QCoreApplication>

#include <algorithm>

#include "quizfile/fill_in_blank.h"
#include "quizfile/gift/gift_kind.h"

namespace quizfile {

namespace {

std::optional<QString> Carry(const GiftQuestion& question, ImportedSection& section, DropCounts& drops) {
  const auto accepted = std::find_if(question.answers.begin(), question.answers.end(), FullyRight);
  if (accepted == question.answers.end())
    return QCoreApplication::translate("quizfile::GiftReport", "none of its answers is fully right");
  if (accepted->text.contains(u'[') || accepted->text.contains(u']'))
    return QCoreApplication::translate(
        "quizfile::GiftReport", "its accepted answer holds a square bracket, which a quiz cannot keep in an answer");
  if (section.carried == FillInBlankSection::kMaxQuestions)
    return SectionFullReason(kFillInBlankGift, FillInBlankSection::kMaxQuestions);
  section.items.append({TextWithGap(question, true), accepted->text});
  ++section.carried;
  for (auto answer = question.answers.begin(); answer != question.answers.end(); ++answer) {
    if (!answer->feedback.isEmpty()) ++drops.feedback;
    if (answer == accepted) continue;
    ++drops.otherAnswers;
    if (answer->weight) ++drops.weights;
  }
  return std::nullopt;
}

void Export(GiftExporter& out) {
  CollectingMessageSink sink;
  const SectionRead<FillInBlankSection> read = ReadFillInBlankSection(out.quizPath(), sink);
  if (read.outcome == ReadOutcome::Failed) return out.sectionUnread(kFillInBlankGift, sink.messages);
  for (int n = 1; n <= read.section.questionCount; ++n) {
    const FillInBlankQuestion& q = read.section.slot(n);
    out.countQuestion();
    if (q.text.isEmpty() || q.answer.isEmpty()) {
      out.leaveOut(kFillInBlankGift, n, q.text,
                   q.text.isEmpty() ? QCoreApplication::translate("quizfile::GiftReport", "it has no text")
                                    : QCoreApplication::translate("quizfile::GiftReport", "it has no accepted answer"));
      continue;
    }
    out.add(SectionKind::FillInBlank, GiftKind::ShortAnswer, q.text).answers.push_back(RightOrWrongAnswer(q.answer, true));
  }
}

}  // namespace

const GiftKindMapping kFillInBlankGift{
    GiftKind::ShortAnswer,
    QT_TRANSLATE_NOOP("quizfile::GiftReport", "fill in the blank"),
    QT_TRANSLATE_NOOP("quizfile::GiftReport", "Fill in the blank"),
    QT_TRANSLATE_NOOP("quizfile::GiftReport", "%1 fill in the blank"),
    2,
    &Carry,
    &Export,
};

}  // namespace quizfile
