#pragma once
// The one record that the player's windows share for the whole run.

#include <QString>
#include <QtGlobal>

#include "player/results_record.h"

namespace player {

struct QuizContext {
  QString quizPath;               // the chosen quiz file, as the open dialog returned it
  QString quizFolder;             // quizPath up to and including its last separator
  QString fileTitle;              // the rest of quizPath
  QString pictureFile;            // the picture of the question shown last with one
  QString infoTarget;             // the more-information target resolved last
  qint64 browserTask = 0;         // the browser started last; 0 while none
  bool browserDeclined = false;   // the user would not locate a browser
  quint64 attemptSeed = 0;        // the seed of the attempt's drawn order
  bool shuffleChoices = false;    // the quiz shows its choices in a drawn order
  bool shuffleQuestions = false;  // the quiz shows each kind's questions in a drawn order
  ResultsRecord results;          // the answers of the attempt at the chosen quiz
};

struct QuizPathParts {
  QString folder;  // up to and including the last '/' or '\'; empty without one
  QString title;   // the rest
};
QuizPathParts SplitQuizPath(const QString& path);

// A file that the quiz names relative to its own folder (pictures, clips,
// more-information pages).
QString InQuizFolder(const QuizContext& context, const QString& relativeName);

}  // namespace player
