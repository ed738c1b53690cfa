#pragma once
// The Test command's checks and summary, apart from the window, so that the
// command line runs exactly what the window runs.

#include <QString>
#include <array>
#include <functional>

#include "quizfile/message_sink.h"
#include "quizfile/quiz_settings.h"
#include "quizfile/section_kind.h"

namespace creator {

// The count each kind's check found, and which kinds were checked (their
// marker stands in the quiz).
struct QuestionCounts : quizfile::KindCounts {
  std::array<bool, quizfile::kKindCount> checked{};

  bool wasChecked(quizfile::SectionKind kind) const { return checked[quizfile::KindIndex(kind)]; }
  bool operator==(const QuestionCounts&) const = default;
};

// Whether the quiz's text holds the kind's marker (letter case aside).
using MarkerFinder = std::function<bool(quizfile::SectionKind)>;

// Runs, in the Test command's order, the check of every kind whose marker
// `holdsMarker` finds, over the quiz saved at `savedPath`. Starts from zero
// counts; a kind whose check gives up counts 0. Then warns of what the player
// never reads: questions past its tables, a second section of a kind, a quiz
// without any section. The settings section is checked last; `settings`,
// when given, receives the values in force.
QuestionCounts RunSectionChecks(const QString& savedPath, const MarkerFinder& holdsMarker, quizfile::MessageSink& sink,
                                quizfile::QuizSettings* settings = nullptr);

// A line per kind, "There were " + count + the kind's tail, each ended by CR LF:
// the five first kinds always, a newer one when it was checked.
QString TestSummary(const QuestionCounts& counts);

// The finder for a text that stands in for the editor: the editor's search
// over its whole text, letter case aside, done once for every kind.
MarkerFinder MarkerFinderForText(const QString& text);

inline constexpr char kNoQuestionsMessage[] =
    QT_TRANSLATE_NOOP("creator::TestCommand", "You have not entered any questions.");
// The message above in the user's language.
QString NoQuestionsMessage();

}  // namespace creator
