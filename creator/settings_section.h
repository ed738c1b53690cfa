#pragma once
// The creator's part of the settings section: Insert > Settings and the
// check that Test runs.

#include <QString>

#include "creator/editor.h"
#include "platform/dialog_service.h"
#include "quizfile/message_sink.h"
#include "quizfile/quiz_settings.h"

namespace creator {

// The skeleton: a line that says what each key takes (text outside every
// section, which nothing reads), then the section with all four keys.
QString SettingsSkeleton();

// Refuses when "|settings|" stands anywhere in the text (letter case aside),
// leaving it selected; otherwise puts the skeleton before everything else.
void RunInsertSettings(QuizEditor& editor, platform::DialogService& dialogs);

// Reads the settings of the quiz saved at `path` as the player does, every
// mistake a finding with its line, and gives the values in force.
quizfile::QuizSettings CheckQuizSettings(const QString& path, quizfile::MessageSink& sink);

}  // namespace creator
