#pragma once
// What the player reads from a quiz, as one JSON object.

#include <QJsonObject>
#include <QString>

#include "quizfile/section_kind.h"

namespace quizfile {

// "scan" holds the names of the kinds found; every kind with a reader adds
// its own key. The file must be readable: check with ScanQuizSections first.
QJsonObject DumpQuiz(const QString& quizPath, const ScanResult& scan);

}  // namespace quizfile
