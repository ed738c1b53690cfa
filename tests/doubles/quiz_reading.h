#pragma once
// Runs one of the quizfile readers on a quiz text the way reader tests want
// it: the text written to a temporary file first, the messages collected.

#include <QStringList>
#include <utility>

#include "doubles/temp_quiz.h"
#include "quizfile/message_sink.h"

namespace testing_doubles {

template <typename Result>
struct QuizReading {
  Result result;         // what the reader returned
  QStringList messages;  // what it reported, in order
};

// `reader` is one of the Read<Kind>Section functions; `text` is written
// exactly as given, line ends included.
template <typename Reader>
auto ReadQuizText(Reader reader, const QString& text) {
  TempQuizFolder folder;
  quizfile::CollectingMessageSink sink;
  auto result = reader(folder.write(QStringLiteral("quiz.thq"), text), sink);
  return QuizReading<decltype(result)>{std::move(result), sink.messages};
}

// The same for lines ended with CR LF, as the creator writes them.
template <typename Reader>
auto ReadQuizLines(Reader reader, const QStringList& lines) {
  return ReadQuizText(reader, CrLfLines(lines));
}

}  // namespace testing_doubles
