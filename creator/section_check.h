#pragma once
// The one walk over a section that the five checks share: find the section in
// the saved quiz, step over blank lines, stop at the end marker, report a file
// that ends first, a bar out of place and a line without a point. A kind
// configures it with its texts and the check of its own lines.

#include <QString>
#include <functional>
#include <optional>

#include "quizfile/line_reader.h"
#include "quizfile/message_sink.h"
#include "quizfile/section_kind.h"

namespace creator {

// What a check has learnt of the section so far.
struct CheckProgress {
  int count = 0;       // what the check stores once the section has ended
  int lastNumber = 0;  // the number of the question read last, for the messages
};

// What a line of the section, with the lines it took, did to the walk.
enum class LineVerdict { Continue, SectionEnded, FileEndedInside };

struct SectionCheck {
  quizfile::SectionKind kind;
  QString noSection;  // the marker is missing, or stands on the last line
  QString noEnd;      // the file ends before the end marker: the check gives up
  QString strayBar;   // a bar on a line that is no end: the section is taken as ended there
  // When not empty, a line without a point gives up the check with this text,
  // %1 being the number of the question read last.
  QString noPoint;
  // When not empty, the warning at the first question counted past the ones
  // the player shows (its table's size, %1): the player never shows it.
  QString beyondPlayer;
  // Whether a filled line closes the section.
  bool (*closes)(QStringView line) = &quizfile::HoldsEnd;
  // Checks one filled line that neither closes the section nor holds a bar,
  // and reads the lines that belong to it. Its messages name the line read last.
  std::function<LineVerdict(QStringView line, quizfile::QuizLineReader& reader, CheckProgress& progress,
                            quizfile::MessageSink& sink)>
      checkLine;
  // What is judged of the whole section once it has ended (not when the check gave up).
  std::function<void(const CheckProgress& progress, quizfile::MessageSink& sink)> judgeSection;
};

// Walks the kind's section of the quiz saved at `path`. Returns the count to
// store, or nothing once the check has given up and said why.
std::optional<int> RunSectionCheck(const QString& path, const SectionCheck& check, quizfile::MessageSink& out);

// The next line that holds more than blanks, trimmed; once the end of the file
// is reached, the line read last, blank or not. A view into the reader's text.
QStringView NextFilledLine(quizfile::QuizLineReader& reader);

}  // namespace creator
