// A choice section and GIFT's multiple-choice questions that the
// multiple-choice section cannot hold (any number of answers but three, or
// several right), and its multiple-response questions.

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "quizfile/choice.h"
#include "quizfile/gift/gift_kind.h"

namespace quizfile {

namespace {

// A weight above 0 marks a right answer, as "=" does.
bool MarksRight(const GiftAnswer& answer) { return answer.right || (answer.weight && *answer.weight > 0); }

int RightCount(const GiftQuestion& question) {
  return static_cast<int>(std::count_if(question.answers.begin(), question.answers.end(), MarksRight));
}

bool Claims(const GiftQuestion& question) {
  if (question.kind == GiftKind::MultipleResponse) return true;
  return question.kind == GiftKind::MultipleChoice && (question.answers.size() != 3 || RightCount(question) != 1);
}

// The weight an answer is written back with: a share of 100 for each right
// one, -100 for each wrong one, when several are right; none when one is.
std::optional<double> WeightWrittenBack(bool right, int rightCount) {
  if (rightCount <= 1) return right ? std::optional<double>() : std::nullopt;
  return right ? 100.0 / rightCount : -100.0;
}

bool WeightKept(const GiftAnswer& answer, int rightCount) {
  if (!answer.weight) return true;
  const std::optional<double> back = WeightWrittenBack(MarksRight(answer), rightCount);
  const double written = back ? *back : (MarksRight(answer) ? 100.0 : 0.0);
  // Whole shares differ from an exact share by less than one.
  return std::abs(*answer.weight - written) < 1.0;
}

std::optional<QString> Carry(const GiftQuestion& question, ImportedSection& section, DropCounts& drops) {
  const auto answers = static_cast<int>(question.answers.size());
  if (answers < kMinChoiceAnswers || answers > kMaxChoiceAnswers)
    return QCoreApplication::translate("quizfile::GiftReport",
                                       "a choice question here has two to ten answers, this one has %1")
        .arg(answers);
  const int rightCount = RightCount(question);
  if (rightCount == 0)
    return QCoreApplication::translate("quizfile::GiftReport",
                                       "a choice question here has a right answer, this "
                                       "one has none");
  QString key;
  QStringList item{TextWithGap(question), QString()};
  for (int i = 0; i < answers; ++i) {
    const GiftAnswer& answer = question.answers[static_cast<size_t>(i)];
    item.append(answer.text);
    if (MarksRight(answer)) key += QChar(u'a' + i);
  }
  item[1] = key;
  if (std::optional<QString> full = section.take(kChoiceGift, ChoiceSection::kMaxQuestions, item)) return full;
  for (const GiftAnswer& answer : question.answers) {
    if (!answer.feedback.isEmpty()) ++drops.feedback;
    if (!WeightKept(answer, rightCount)) ++drops.weights;
  }
  return std::nullopt;
}

void Export(GiftExporter& out) {
  const std::optional<ChoiceSection> section = out.readSection(&ReadChoiceSection, kChoiceGift, ReadOutcome::Failed);
  if (!section) return;
  for (int n = 1; n <= section->questionCount; ++n) {
    const ChoiceQuestion& q = section->slot(n);
    out.countAttachments(q.infoUrl, q.mediaFile);
    if (!out.countComplete(kChoiceGift, n, q.text, q.key,
                           QCoreApplication::translate("quizfile::GiftReport", "it has no right answer")))
      continue;
    const auto rightCount = static_cast<int>(q.key.size());
    GiftQuestion& question = out.add(SectionKind::Choice, GiftKind::MultipleChoice, q.text);
    // Whole shares that sum to 100: the last right answer takes what is left.
    int shareLeft = 100;
    int rightLeft = rightCount;
    for (qsizetype i = 0; i < q.answers.size(); ++i) {
      const bool right = q.key.contains(QChar(u'a' + static_cast<int>(i)));
      GiftAnswer answer = RightOrWrongAnswer(q.answers.at(i), right && rightCount == 1);
      if (rightCount > 1) {
        const int share = right ? (--rightLeft == 0 ? shareLeft : 100 / rightCount) : -100;
        if (right) shareLeft -= share;
        answer.weight = share;
      }
      question.answers.push_back(answer);
    }
  }
}

}  // namespace

const GiftKindMapping kChoiceGift{
    GiftKind::MultipleResponse,
    QT_TRANSLATE_NOOP("quizfile::GiftReport", "choice"),
    QT_TRANSLATE_NOOP("quizfile::GiftReport", "Choice"),
    QT_TRANSLATE_NOOP("quizfile::GiftReport", "%1 choice"),
    5,
    &Carry,
    &Export,
    &Claims,
};

}  // namespace quizfile
