#pragma once
// What the player reads from a quiz, as one JSON object.

#include <QJsonObject>
#include <QString>

#include "quizfile/section_kind.h"

namespace quizfile {

// "scan" holds the names of the kinds found, and every kind of the registry
// adds its section's dump under its JSON key ("multipleChoice", "essay", ...); a quiz with a settings section adds
// "settings", the values in force and the reader's messages.
// The file must be readable: check with ScanQuizSections first.
QJsonObject DumpQuiz(const QString& quizPath, const ScanResult& scan);

}  // namespace quizfile
