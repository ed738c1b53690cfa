/*
 * Draws repeatable permutations from a seed and applies them to a section in place. DrawOrder
 * seeds a fresh engine for each question; ShuffleChoices and ShuffleAnswers move the texts by that
 * order, rewrite the right answer in the new letters and return a FileLetters. That table turns
 * shown letters back into the file's, so it holds only for a section shuffled once, straight from
 * the file's order.
 */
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
  // "B) blue" at place c becomes "C) blue": only the first character is replaced.
  return (choice.at(0).isUpper() ? letter.toUpper() : letter) + choice.mid(1);
}

std::vector<int> DrawnFrom(int count, std::seed_seq& sequence) {
  std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
  std::iota(order.begin(), order.end(), 0);
  std::mt19937_64 engine(sequence);
  // Attempts are resumed from their saved seed, so another engine or another way of shuffling
  // would change the order of a quiz already begun.
  std::shuffle(order.begin(), order.end(), engine);
  return order;
}

QChar LetterOf(int place) { return QChar(u'a' + place); }

}  // namespace

void FileLetters::keep(int number, QString fileLetterAtEachPlace) {
  if (number < 0) return;
  // Numbers skipped by the growth hold empty strings, which of() takes as nothing drawn.
  if (byQuestion_.size() <= static_cast<size_t>(number)) byQuestion_.resize(static_cast<size_t>(number) + 1);
  byQuestion_[static_cast<size_t>(number)] = std::move(fileLetterAtEachPlace);
}

QString FileLetters::of(int number, const QString& shown) const {
  if (number < 0 || static_cast<size_t>(number) >= byQuestion_.size()) return shown;
  const QString& fileLetters = byQuestion_[static_cast<size_t>(number)];
  if (fileLetters.isEmpty()) return shown;
  QString inFile;
  for (const QChar letter : shown) {
    const qsizetype place = letter.unicode() - u'a';
    // With "cab" kept, shown "ab" gives "ca", sorted below to "ac"; a character outside the places
    // passes through unchanged.
    inFile += place >= 0 && place < fileLetters.size() ? fileLetters.at(place) : letter;
  }
  std::sort(inFile.begin(), inFile.end());
  return inFile;
}

// Every question its own stream, so that one question's draw never depends
// on how many questions came before it.
std::vector<int> DrawOrder(int count, quint64 seed, int number) {
  // A seed_seq keeps 32 bits of each value, so the seed goes in as two halves.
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

FileLetters ShuffleChoices(quizfile::MultipleChoiceSection& section, quint64 seed) {
  FileLetters fileLetters;
  for (int number = 1; number <= section.questionCount && section.isSlot(number); ++number) {
    quizfile::MultipleChoiceQuestion& question = section.slot(number);
    // Copies, because the loop overwrites the question's own fields while it still needs the old
    // texts.
    const std::array<QString, 3> was{question.choiceA, question.choiceB, question.choiceC};
    // -1 matches no position, so an empty right letter stays empty.
    const int rightWas = question.rightLetter.isEmpty() ? -1 : question.rightLetter.front().unicode() - u'a';
    const std::vector<int> order = DrawOrder(3, seed, number);
    std::array<QString*, 3> shown{&question.choiceA, &question.choiceB, &question.choiceC};
    QString fileLetterAtEachPlace;
    for (size_t place = 0; place < shown.size(); ++place) {
      const QChar letter = LetterOf(static_cast<int>(place));
      *shown[place] = Relettered(was[static_cast<size_t>(order[place])], letter);
      // With order {2, 0, 1} and right letter "a", position 0 lands at place 1, so the right
      // letter becomes "b" and the table reads "cab".
      if (order[place] == rightWas) question.rightLetter = QString(letter);
      fileLetterAtEachPlace += LetterOf(order[place]);
    }
    fileLetters.keep(number, fileLetterAtEachPlace);
  }
  return fileLetters;
}

FileLetters ShuffleAnswers(quizfile::ChoiceSection& section, quint64 seed) {
  FileLetters fileLetters;
  for (int number = 1; number <= section.questionCount && section.isSlot(number); ++number) {
    quizfile::ChoiceQuestion& question = section.slot(number);
    const QStringList was = question.answers;
    const QString keyWas = question.key;
    const std::vector<int> order = DrawOrder(static_cast<int>(was.size()), seed, quizfile::SectionKind::Choice, number);
    question.key.clear();
    QString fileLetterAtEachPlace;
    for (size_t place = 0; place < order.size(); ++place) {
      question.answers[static_cast<qsizetype>(place)] = was.at(order[place]);
      // Going through the places in order keeps the key sorted, which ChoiceWindow needs to
      // compare it with the ticked set: key "ac" under order {2, 0, 1} becomes "ab".
      if (keyWas.contains(LetterOf(order[place]))) question.key += LetterOf(static_cast<int>(place));
      fileLetterAtEachPlace += LetterOf(order[place]);
    }
    fileLetters.keep(number, fileLetterAtEachPlace);
  }
  return fileLetters;
}

}  // namespace player
