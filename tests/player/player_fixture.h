#pragma once
// A player window's world for a test: a quiz folder of its own, the shared
// context, and services that script the dialogs and record help, browser and
// media calls.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include "doubles/recording_services.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"
#include "player/player_services.h"

namespace player_testing {

class PlayerWindowTest : public ::testing::Test {
 protected:
  // Writes `text` as the quiz "quiz.thq" and points the context at it, as the
  // main window does when the student opens a quiz.
  void useQuiz(const QString& text) {
    context.quizPath = folder.write(QStringLiteral("quiz.thq"), text);
    context.quizFolder = folder.folder();
  }
  void useQuiz(const QStringList& lines) { useQuiz(testing_doubles::CrLfLines(lines)); }

  // The control `name` of `window`; a missing one fails the test.
  template <typename T>
  static T* controlOf(const QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }

  testing_doubles::TempQuizFolder folder;
  player::QuizContext context;
  testing_doubles::ScriptedDialogs dialogs;
  testing_doubles::RecordingHelp help;
  testing_doubles::RecordingLauncher launcher;
  testing_doubles::RecordingMediaFactory media;
  // The program folder is the quiz folder unless a test says otherwise.
  testing_doubles::RecordingPrinter printer;
  player::PlayerServices services{context,         dialogs,   help, launcher, printer, media.factory(),
                                  folder.folder(), QString(), {},   nullptr,  {},      QString()};
};

}  // namespace player_testing
