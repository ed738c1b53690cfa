#pragma once
// Recording stand-ins for the help viewer, the media control and the program
// launcher.

#include <QStringList>
#include <set>
#include <vector>

#include "platform/help_service.h"
#include "platform/media_control.h"
#include "platform/print_service.h"
#include "platform/program_launcher.h"

namespace testing_doubles {

// Keeps every job's lines, or its document, instead of printing them.
class RecordingPrinter : public platform::PrintService {
 public:
  platform::PrintOutcome printLines(const QStringList& lines, const QString&) override {
    jobs.push_back(lines);
    return platform::PrintOutcome::Printed;
  }
  platform::PrintOutcome printDocument(const platform::PrintDocument& document, const QString&) override {
    documents.push_back(document);
    return platform::PrintOutcome::Printed;
  }
  std::vector<QStringList> jobs;
  std::vector<platform::PrintDocument> documents;
};

class RecordingHelp : public platform::HelpService {
 public:
  void showContents(const QString& helpFile, QWidget*) override {
    shown.append(helpFile);
    topics.append(QString());
  }
  void showTopic(const QString& helpFile, const QString& topic, QWidget*) override {
    shown.append(helpFile);
    topics.append(topic);
  }
  void quit(const QString& helpFile) override { quits.append(helpFile); }
  QStringList shown;
  QStringList topics;  // one per shown file: the section, empty for the start
  QStringList quits;
};

// Records every setting and command word it is given.
class RecordingMediaControl : public platform::MediaControl {
  Q_OBJECT
 public:
  // Starts from the opposite of the real control's settings, so that a test
  // sees whether the window set each one itself.
  explicit RecordingMediaControl(QWidget* parent = nullptr) : platform::MediaControl(parent) {
    setNotify(true);
    setWait(false);
    setShareable(true);
  }
  void sendCommand(const QString& command) override { commands.append(command); }

  QStringList commands;
};

// Creates RecordingMediaControls and keeps a pointer to each one made.
struct RecordingMediaFactory {
  std::vector<RecordingMediaControl*> made;
  platform::MediaControlFactory factory() {
    return [this](QWidget* parent) {
      auto* control = new RecordingMediaControl(parent);
      made.push_back(control);
      return control;
    };
  }
};

// Starts nothing. Each start is answered from `nextResults` (or succeeds with
// a new task id), and a task counts as running until `closeTask` or
// `failTask` is called; `failTask` ends it as a failing program ends, with the
// handler its start was given.
class RecordingLauncher : public platform::ProgramLauncher {
 public:
  struct Start {
    QString program;
    QString argument;
    platform::FailureHandler failed;
    qint64 taskId = 0;
  };
  platform::LaunchResult start(const QString& program, const QString& argument,
                               platform::FailureHandler failed) override;
  bool isRunning(qint64 taskId) override;
  void closeTask(qint64 taskId) { running_.erase(taskId); }
  void failTask(qint64 taskId);

  std::vector<Start> starts;
  std::vector<platform::LaunchResult> nextResults;  // taken from the front
  // Programs whose start fails with kFileNotFound (53), as if their file were missing.
  QStringList missingPrograms;

 private:
  std::set<qint64> running_;
  qint64 nextTask_ = 1000;
};

}  // namespace testing_doubles
