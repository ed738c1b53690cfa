#include "player/choice_shuffle.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

namespace player {

namespace {

// The choice as it stands at `letter`: a lettered choice ("b. blue",
// "b) blue") takes the new letter, in the letter case it had.
QString Relettered(const QString& choice, QChar letter) {
  const bool lettered = choice.size() > 1 && choice.at(0).isLetter() && (choice.at(1) == u'.' || choice.at(1) == u')');
  if (!lettered) return choice;
  return (choice.at(0).isUpper() ? letter.toUpper() : letter) + choice.mid(1);
}

std::vector<int> DrawnFrom(int count, std::seed_seq& sequence) {
  std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
  std::iota(order.begin(), order.end(), 0);
  std::mt19937_64 engine(sequence);
  std::shuffle(order.begin(), order.end(), engine);
  return order;
}

}  // namespace

// Every question its own stream, so that one question's draw never depends
// on how many questions came before it.
std::vector<int> DrawOrder(int count, quint64 seed, int number) {
  std::seed_seq sequence{static_cast<quint32>(seed), static_cast<quint32>(seed >> 32), static_cast<quint32>(number)};
  return DrawnFrom(count, sequence);
}

// A sequence one longer than the multiple-choice one: no kind's stream is
// ever another's.
std::vector<int> DrawOrder(int count, quint64 seed, quizfile::SectionKind kind, int number) {
  std::seed_seq sequence{static_cast<quint32>(seed), static_cast<quint32>(seed >> 32), static_cast<quint32>(number),
                         static_cast<quint32>(quizfile::KindIndex(kind))};
  return DrawnFrom(count, sequence);
}

void ShuffleChoices(quizfile::MultipleChoiceSection& section, quint64 seed) {
  for (int number = 1; number <= section.questionCount && section.isSlot(number); ++number) {
    quizfile::MultipleChoiceQuestion& question = section.slot(number);
    const std::array<QString, 3> was{question.choiceA, question.choiceB, question.choiceC};
    const int rightWas = question.rightLetter.isEmpty() ? -1 : question.rightLetter.front().unicode() - u'a';
    const std::vector<int> order = DrawOrder(3, seed, number);
    std::array<QString*, 3> shown{&question.choiceA, &question.choiceB, &question.choiceC};
    for (size_t place = 0; place < shown.size(); ++place) {
      const QChar letter(u'a' + static_cast<int>(place));
      *shown[place] = Relettered(was[static_cast<size_t>(order[place])], letter);
      if (order[place] == rightWas) question.rightLetter = QString(letter);
    }
  }
}

void ShuffleAnswers(quizfile::ChoiceSection& section, quint64 seed) {
  for (int number = 1; number <= section.questionCount && section.isSlot(number); ++number) {
    quizfile::ChoiceQuestion& question = section.slot(number);
    const QStringList was = question.answers;
    const QString keyWas = question.key;
    const std::vector<int> order = DrawOrder(static_cast<int>(was.size()), seed, quizfile::SectionKind::Choice, number);
    question.key.clear();
    for (size_t place = 0; place < order.size(); ++place) {
      question.answers[static_cast<qsizetype>(place)] = was.at(order[place]);
      if (keyWas.contains(QChar(u'a' + order[place]))) question.key += QChar(u'a' + static_cast<int>(place));
    }
  }
}

}  // namespace player
