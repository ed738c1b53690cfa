#include "player/quiz_context.h"

namespace player {

QuizPathParts SplitQuizPath(const QString& path) {
  // Quizzes written on Windows may name their folders with backslashes.
  const qsizetype last = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return {path.left(last + 1), path.mid(last + 1)};
}

}  // namespace player
