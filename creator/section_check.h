#pragma once
// What the five checks share: finding their section in the saved quiz and
// stepping over blank lines.

#include <QString>

#include "quizfile/line_reader.h"
#include "quizfile/message_sink.h"
#include "quizfile/section_kind.h"

namespace creator {

// Opens the saved quiz at `path` and reads past the kind's marker line.
// Returns false after reporting why not: the file cannot be opened, or
// `noSectionMessage` when the marker is missing or stands on the last line.
bool OpenSectionForCheck(quizfile::QuizLineReader& reader, const QString& path, quizfile::SectionKind kind,
                         const QString& noSectionMessage, quizfile::MessageSink& sink);

// The next line that holds more than blanks, trimmed; once the end of the file
// is reached, the line read last, blank or not. A view into the reader's text.
QStringView NextFilledLine(quizfile::QuizLineReader& reader);

}  // namespace creator
