#pragma once
// A dialog service for tests: records every box and answers from a script.
// A box that the script does not expect fails the test.

#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "platform/dialog_service.h"

namespace testing_doubles {

enum class DialogKind { Message, Input, Open, Save };

struct DialogRecord {
  DialogKind kind;
  QString title;
  QString text;  // message text or input prompt
  platform::MessageButtons buttons = platform::MessageButtons::Ok;
  platform::MessageIcon icon = platform::MessageIcon::None;
  std::optional<platform::MessageAnswer> defaultButton;  // message box
  QString proposed;                                      // input box
  platform::FileDialogRequest request;                   // file dialogs
  QString otherButton;                                   // the second button of a message box beside OK, if any
};

class ScriptedDialogs : public platform::DialogService {
 public:
  ~ScriptedDialogs() override;  // fails the test when expected boxes never came

  // Expects a message box; `text` (when not empty) must match exactly.
  ScriptedDialogs& expectMessage(const QString& text = QString(),
                                 platform::MessageAnswer answer = platform::MessageAnswer::Ok);
  ScriptedDialogs& expectMessages(const QStringList& texts);
  // nullopt answers with Cancel.
  ScriptedDialogs& expectInput(std::optional<QString> answer);
  // nullopt answers with a cancel.
  ScriptedDialogs& expectOpen(std::optional<QString> answer);
  ScriptedDialogs& expectSave(std::optional<QString> answer);

  platform::MessageAnswer showMessage(const QString& text, const QString& title, platform::MessageButtons buttons,
                                      platform::MessageIcon icon,
                                      std::optional<platform::MessageAnswer> defaultButton) override;
  // Answers Other when the script says so, else Ok.
  platform::MessageAnswer showMessageWithOption(const QString& text, const QString& title,
                                                const QString& otherButton) override;
  std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& proposed) override;
  void beep() override { ++beeps; }
  std::optional<QString> openFile(const platform::FileDialogRequest& request) override;
  std::optional<QString> saveFile(const platform::FileDialogRequest& request) override;

  // Every box shown so far, in order.
  std::vector<DialogRecord> records;
  int beeps = 0;
  bool allAnswered() const { return script_.empty(); }
  const DialogRecord& last() const { return records.back(); }

 private:
  struct Step {
    DialogKind kind;
    QString expectedText;
    platform::MessageAnswer answer = platform::MessageAnswer::Ok;
    std::optional<QString> input;
    std::optional<QString> path;
  };
  std::optional<Step> takeStep(DialogKind kind, const QString& shownText);

  std::deque<Step> script_;
};

}  // namespace testing_doubles
