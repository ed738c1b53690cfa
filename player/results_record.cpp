/*
 * Holds one attempt's answers, sorted by kind and number with one entry per question, beside the
 * quiz's identity and settings. startAttempt reads the quiz file and empties the record; take and
 * forget then change the answers, and results copies everything out with a finishing time.
 */
#include "player/results_record.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/version.h"
#include "quizfile/line_reader.h"

namespace player {

namespace {

auto OrderOf(const quizfile::AnswerRecord& answer) {
  return std::tuple(quizfile::KindIndex(answer.kind), answer.number);
}

}  // namespace

void ResultsRecord::startAttempt(const QString& quizPath, const QDateTime& started,
                                 const quizfile::ResultsSettings& settings) {
  // Only a regular file is read: a pipe would wait for a writer, and the
  // scan refuses it anyway.
  QFile quiz(quizPath);
  const bool readable = QFileInfo(quizPath).isFile() && quiz.open(QIODevice::ReadOnly);
  // A quiz that cannot be read gives empty bytes, and the attempt still begins. Title, hash and
  // explanations all come from this one read, so they describe the same state of the file.
  const QByteArray bytes = readable ? quiz.readAll() : QByteArray();
  quizFile_ = QFileInfo(quizPath).fileName();
  quizTitle_ = quizfile::QuizTitleLine(bytes);
  quizSha256_ = quizfile::Sha256Hex(bytes);
  // The explanations are the teacher's: every window hands its answers over
  // alike, whether or not it shows them.
  quizfile::QuizLineReader lines;
  lines.openText(quizfile::DecodeQuizText(bytes));
  feedback_ = quizfile::ReadQuizFeedback(lines);
  started_ = started;
  settings_ = settings;
  student.clear();
  answers_.clear();
}

void ResultsRecord::take(quizfile::AnswerRecord answer) {
  answer.explanation = feedback_.of(answer.kind).explanation(quizfile::FeedbackNumber(answer.kind, answer.number));
  // Finds the equal entry or the place to insert. With numbers 1 and 3 of a kind held, 2 goes in
  // before 3, while a second 3 overwrites the first. The sort order must survive this, because the
  // search relies on it.
  const auto place = std::ranges::lower_bound(answers_, OrderOf(answer), {}, OrderOf);
  if (place != answers_.end() && OrderOf(*place) == OrderOf(answer))
    *place = std::move(answer);
  else
    answers_.insert(place, std::move(answer));
}

void ResultsRecord::forget(quizfile::SectionKind kind, int number) {
  std::erase_if(answers_,
                [&](const quizfile::AnswerRecord& answer) { return answer.kind == kind && answer.number == number; });
}

quizfile::QuizResults ResultsRecord::results(const QDateTime& finished) const {
  return {QStringLiteral("quizplay"),
          QString::fromLatin1(platform::kVersionText),
          quizFile_,
          quizTitle_,
          quizSha256_,
          student,
          started_,
          finished,
          settings_,
          answers_};
}

}  // namespace player
