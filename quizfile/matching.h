#pragma once
// The Matching section: its records and its reader.

#include <QJsonValue>
#include <QString>

#include "quizfile/message_sink.h"

namespace quizfile {

// What the player reads from the section, for `quizplay --dump`; an undefined
// value while the kind has no reader.
QJsonValue DumpMatchingSection(const QString& quizPath);

}  // namespace quizfile
