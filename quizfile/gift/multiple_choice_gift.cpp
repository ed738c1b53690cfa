// A multiple-choice section and GIFT's multiple-choice questions with three
// answers, one of them right.

#include <QCoreApplication>

#include <algorithm>

#include "quizfile/gift/gift_kind.h"
#include "quizfile/multiple_choice.h"
#include "quizfile/text_rules.h"

namespace quizfile {

namespace {

// Accepts just the shape a section slot can hold: three answers, one right. Returns the reason for
// a refusal, else nullopt. The loop over i further down relies on the size check made first.
std::optional<QString> Carry(const GiftQuestion& question, ImportedSection& section, DropCounts& drops) {
  const auto answers = static_cast<int>(question.answers.size());
  if (answers != 3)
    return QCoreApplication::translate("quizfile::GiftReport",
                                       "a multiple-choice question here has exactly three answers, this one has %1")
        .arg(answers);
  const auto right =
      std::count_if(question.answers.begin(), question.answers.end(), [](const GiftAnswer& a) { return a.right; });
  if (right != 1)
    return QCoreApplication::translate("quizfile::GiftReport",
                                       "a multiple-choice question here has exactly one right answer, this one has %1")
        .arg(right);
  // The item is five strings in fixed order: question text, the three answers, then the right
  // letter. With the second answer right, i is 1 and the letter is "b".
  QStringList item{TextWithGap(question)};
  QChar rightLetter;
  for (int i = 0; i < 3; ++i) {
    const GiftAnswer& answer = question.answers[static_cast<size_t>(i)];
    item.append(answer.text);
    if (answer.right) rightLetter = QChar(u'a' + i);
  }
  item.append(rightLetter);
  if (std::optional<QString> full = section.take(kMultipleChoiceGift, MultipleChoiceSection::kMaxQuestions, item))
    return full;
  // Losses are counted only after take has accepted the item, so a question refused for want of
  // room adds nothing to drops.
  for (const GiftAnswer& answer : question.answers) {
    if (!answer.feedback.isEmpty()) ++drops.feedback;
    // A weight of 0 or one on an answer that FullyRight accepts is not counted as lost.
    if (answer.weight && !FullyRight(answer) && *answer.weight != 0) ++drops.weights;
  }
  return std::nullopt;
}

// A choice line as the reader keeps it, "a. Mercury", without its label and
// the blanks around its text.
QString ChoiceText(const QString& line, QChar letter) {
  // The label array has no terminating null, hence the explicit length 2. For letter b, "b. Venus"
  // becomes "Venus"; a line that lacks its own label is kept whole and only trimmed.
  const QChar label[] = {letter, u'.'};
  const QStringView choice(line);
  return TrimBlanks(choice.startsWith(QStringView(label, 2)) ? choice.sliced(2) : choice);
}

void Export(GiftExporter& out) {
  const std::optional<MultipleChoiceSection> section =
      out.readSection(&ReadMultipleChoiceSection, kMultipleChoiceGift, ReadOutcome::Failed);
  if (!section) return;
  for (int n = 1; n <= section->questionCount; ++n) {
    const MultipleChoiceQuestion& q = section->slot(n);
    // Attachments are counted before the completeness check, so those of a question that is then
    // skipped count too.
    out.countAttachments(q.infoUrl, q.mediaFile);
    if (!out.countComplete(kMultipleChoiceGift, n, q.text, q.rightLetter,
                           QCoreApplication::translate("quizfile::GiftReport", "it has no right answer")))
      continue;
    GiftQuestion& question = out.add(SectionKind::MultipleChoice, GiftKind::MultipleChoice, q.text, n);
    // Pointers spare copying the choice texts; they point into section, which outlives the loop.
    // Each choice is paired with its letter, so a rightLetter of "b" marks the second answer
    // alone.
    const std::array<std::pair<const QString*, QChar>, 3> choices{
        {{&q.choiceA, u'a'}, {&q.choiceB, u'b'}, {&q.choiceC, u'c'}}};
    for (const auto& [line, letter] : choices)
      question.answers.push_back(RightOrWrongAnswer(ChoiceText(*line, letter), q.rightLetter == letter));
  }
}

}  // namespace

// Carry and Export are local to this file and are reached from elsewhere through these pointers.
const GiftKindMapping kMultipleChoiceGift{
    GiftKind::MultipleChoice,
    QT_TRANSLATE_NOOP("quizfile::GiftReport", "multiple choice"),
    QT_TRANSLATE_NOOP("quizfile::GiftReport", "Multiple choice"),
    QT_TRANSLATE_NOOP("quizfile::GiftReport", "%1 multiple choice"),
    0,
    &Carry,
    &Export,
};

}  // namespace quizfile
