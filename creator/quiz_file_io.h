#pragma once
// Reading and writing a quiz's whole text. Writes are platform::SaveWholeFile's:
// a failed save leaves the quiz that was there untouched.

#include <QString>
#include <optional>

#include "platform/file_save.h"

namespace creator {

using FileResult = platform::SaveResult;

// Writes `text` (line ends as given, normally CR LF) as UTF-8 without a
// byte-order mark.
FileResult WriteQuizFile(const QString& path, const QString& text);

struct ReadResult {
  std::optional<QString> text;  // as decoded, line ends as in the file
  QString reason;               // for people, when there is no text
};

// Reads the whole file as the player does (quizfile::ReadQuizText).
ReadResult ReadQuizFile(const QString& path);

// The messages the creator shows for a failure: "Cannot save the quiz file
// PATH: REASON. The file was not saved." and "Cannot open the quiz file PATH:
// REASON.", the path once and the reason in plain words.
QString SaveFailureMessage(const QString& path, const QString& reason);
QString OpenFailureMessage(const QString& path, const QString& reason);

}  // namespace creator
