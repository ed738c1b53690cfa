// A fill-in-the-blank section and GIFT's short-answer questions, of which every
// fully right answer is kept: the first as the bracketed answer, more as
// "also." lines.

#include <QCoreApplication>

#include <algorithm>

#include "quizfile/fill_in_blank.h"
#include "quizfile/gift/gift_kind.h"

namespace quizfile {

namespace {

// A square bracket would end the bracketed answer; an "also." line holds one line.
bool KeepsAsAnAnswer(const QString& text) {
  // FillInBlankAnswer blanks the first bracket of each sort, so "a[1]", written as "[a[1]]", would
  // be read back as "a[1 ]".
  return !text.contains(u'[') && !text.contains(u']') && !text.contains(u'\n');
}

std::optional<QString> Carry(const GiftQuestion& question, ImportedSection& section, DropCounts& drops) {
  const auto accepted = std::find_if(question.answers.begin(), question.answers.end(), FullyRight);
  if (accepted == question.answers.end())
    return QCoreApplication::translate("quizfile::GiftReport", "none of its answers is fully right");
  if (!KeepsAsAnAnswer(accepted->text))
    return QCoreApplication::translate(
        "quizfile::GiftReport", "its accepted answer holds a square bracket, which a quiz cannot keep in an answer");
  // The item is taken before the loop because extra answers are filed under lastTaken, and because
  // a question refused by a full section must not add to the drop counts.
  if (std::optional<QString> full = section.take(kFillInBlankGift, FillInBlankSection::kMaxQuestions,
                                                 {TextWithGap(question, true), accepted->text}))
    return full;
  for (auto answer = question.answers.begin(); answer != question.answers.end(); ++answer) {
    if (!answer->feedback.isEmpty()) ++drops.feedback;
    if (answer == accepted) continue;
    // addExtraAnswer stands last because it stores the answer, which only a suitable one may
    // reach. With twelve suitable, fully right answers, one goes in the brackets, nine become
    // extra answers and two count as dropped.
    if (FullyRight(*answer) && KeepsAsAnAnswer(answer->text) &&
        section.feedback.addExtraAnswer(section.lastTaken, answer->text))
      continue;
    ++drops.otherAnswers;
    // A weight is lost only along with its answer: those kept are fully right, which the quiz's
    // own accepted answers are too.
    if (answer->weight) ++drops.weights;
  }
  return std::nullopt;
}

void Export(GiftExporter& out) {
  const std::optional<FillInBlankSection> section =
      out.readSection(&ReadFillInBlankSection, kFillInBlankGift, ReadOutcome::Failed);
  if (!section) return;
  // The reader fails a section with more than 30 question lines, so n stays within the table. A
  // slot that no line filled has no text and is left out by countComplete.
  for (int n = 1; n <= section->questionCount; ++n) {
    const FillInBlankQuestion& q = section->slot(n);
    if (!out.countComplete(kFillInBlankGift, n, q.text, q.answer,
                           QCoreApplication::translate("quizfile::GiftReport", "it has no accepted answer")))
      continue;
    std::vector<GiftAnswer>& answers = out.add(SectionKind::FillInBlank, GiftKind::ShortAnswer, q.text, n).answers;
    // The bracketed answer goes first because Carry puts the first fully right answer back in the
    // brackets; the order decides which one that is.
    answers.push_back(RightOrWrongAnswer(q.answer, true));
    for (const QString& extra : out.feedback().of(SectionKind::FillInBlank).extraAnswers(n))
      answers.push_back(RightOrWrongAnswer(extra, true));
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
