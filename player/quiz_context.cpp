#include "player/quiz_context.h"

#include <algorithm>

namespace player {

QuizPathParts SplitQuizPath(const QString& path) {
  // Quizzes written on Windows may name their folders with backslashes.
  const qsizetype last = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return {path.left(last + 1), path.mid(last + 1)};
}

QString InQuizFolder(const QuizContext& context, const QString& relativeName) {
  // Names in a quiz written on Windows may use '\'.
  return context.quizFolder + QString(relativeName).replace(u'\\', u'/');
}

}  // namespace player
