#pragma once
// When the student's attempt at a timed quiz began, and the seed its order
// was drawn with, kept beside the essay drafts so that closing and reopening
// the player neither resets the clock nor changes the order.

#include <QDateTime>
#include <QString>
#include <optional>

namespace player {

struct Attempt {
  QDateTime started;
  quint64 seed = 0;
};

class AttemptRecord {
 public:
  // The record of the quiz at `quizPath` in `folder`, named as its draft is.
  AttemptRecord(const QString& quizPath, const QString& folder);

  std::optional<Attempt> load() const;
  bool save(const Attempt& attempt) const;
  void remove() const;
  QString filePath() const { return filePath_; }

 private:
  QString folder_;
  QString filePath_;
};

}  // namespace player
