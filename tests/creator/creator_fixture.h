#pragma once
// A creator window driven by scripted dialogs and a recording help viewer.

#include <QFile>
#include <QMenuBar>
#include <QSettings>
#include <QAction>
#include <gtest/gtest.h>
#include <memory>

#include "creator/main_window.h"
#include "doubles/recording_services.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"

namespace creator_testing {

inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class CreatorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts from what a first run remembers: nothing.
    creator::CreatorSettings().clear();
    window = std::make_unique<creator::CreatorWindow>(dialogs, help, launcher, QStringLiteral("/opt/brightquill"));
  }
  void TearDown() override {
    // The close question belongs to each test that closes; a window that is
    // simply dropped asks nothing.
    window.reset();
  }

  QAction* action(const char* name) const {
    auto* found = window->findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void trigger(const char* name) const {
    if (QAction* found = action(name)) found->trigger();
  }
  creator::QuizEditor& editor() const { return *window->editor(); }
  // Replaces the whole text as typing does: a change not yet saved, unlike
  // setText, which stands for text just loaded.
  void typeText(const QString& text) const {
    editor().selectAll();
    editor().setSelectedText(text);
  }
  // The caption without its unsaved-changes placeholder "[*]"; whether it
  // shows is window->isWindowModified().
  QString caption() const { return window->windowTitle().remove(QStringLiteral("[*]")); }

  testing_doubles::ScriptedDialogs dialogs;
  testing_doubles::RecordingHelp help;
  testing_doubles::RecordingLauncher launcher;
  testing_doubles::TempQuizFolder folder;
  std::unique_ptr<creator::CreatorWindow> window;
};

// An export from the File menu: the quiz in the editor, which the export
// saves first, as Test does.
class ExportMenuTest : public CreatorWindowTest {
 protected:
  QString openQuiz(const QStringList& lines) {
    const QString path = folder.path(QStringLiteral("week1.thq"));
    editor().setText(lines.join(u'\n'));
    dialogs.expectMessage(QStringLiteral("I must save file first. OK to save?"), platform::MessageAnswer::Yes)
        .expectSave(path);
    return path;
  }
  static constexpr size_t kSaving = 2;  // the boxes of the save before the export's own
};

}  // namespace creator_testing
