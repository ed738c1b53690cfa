#pragma once
// The student's answers of the current attempt, as the question windows hand
// them over: a scored kind's answers when its window shows the score, a
// fill-in-the-blank answer when it is checked, an essay's text as it is typed.
// File > Results sums up and saves what this holds.

#include <QDateTime>
#include <QString>
#include <vector>

#include "quizfile/explanations.h"
#include "quizfile/quiz_results.h"

namespace player {

class ResultsRecord {
 public:
  // A new attempt at the quiz in `quizPath`, begun at `started` under
  // `settings`: no answers and no name yet.
  void startAttempt(const QString& quizPath, const QDateTime& started, const quizfile::ResultsSettings& settings);

  // The answer, with its question's explanation in the quiz, replaces any
  // earlier one to the same question.
  void take(quizfile::AnswerRecord answer);
  // An essay emptied again is no longer answered.
  void forget(quizfile::SectionKind kind, int number);

  // In scan order of the kinds, then by number.
  const std::vector<quizfile::AnswerRecord>& answers() const { return answers_; }
  const quizfile::ResultsSettings& settings() const { return settings_; }
  quizfile::ResultsSummary summary() const { return quizfile::SummariseResults(answers_, settings_); }

  // The results file's contents, the attempt finishing at `finished`.
  quizfile::QuizResults results(const QDateTime& finished) const;

  // Asked once per attempt, at the first save or print that needs it.
  QString student;

 private:
  QString quizFile_;
  QString quizTitle_;
  QString quizSha256_;
  QDateTime started_;
  quizfile::ResultsSettings settings_;
  quizfile::QuizFeedback feedback_;
  std::vector<quizfile::AnswerRecord> answers_;
};

}  // namespace player
