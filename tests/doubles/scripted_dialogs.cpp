/*
 * Plays a queue of expected dialogs against the boxes that the tested code opens. The expect
 * functions append steps, and each box first adds a record, then takes the front step and turns it
 * into its answer. The order of the script is therefore the order in which the boxes must come. A
 * mismatch adds a test failure but still returns an answer, so the tested code runs on.
 */
#include "doubles/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace testing_doubles {

namespace {

const char* KindName(DialogKind kind) {
  switch (kind) {
    case DialogKind::Message: return "message box";
    case DialogKind::Input: return "input box";
    case DialogKind::Open: return "open dialog";
    case DialogKind::Save: return "save dialog";
  }
  return "dialog";
}

}  // namespace

ScriptedDialogs::~ScriptedDialogs() {
  // The message is built only when the check fails, so front() is not reached on an empty script.
  EXPECT_TRUE(script_.empty()) << script_.size() << " scripted dialog(s) never came; the next was a "
                               << KindName(script_.front().kind) << " \"" << script_.front().expectedText.toStdString()
                               << "\"";
}

// An answer left at Ok suits a plain message box; a question box takes it as no answer and gives
// Cancel or No.
ScriptedDialogs& ScriptedDialogs::expectMessage(const QString& text, platform::MessageAnswer answer) {
  script_.push_back({DialogKind::Message, text, answer, {}, {}});
  return *this;
}

// Each text becomes a step of its own with the answer Ok, so the boxes must come one after another
// in this order.
ScriptedDialogs& ScriptedDialogs::expectMessages(const QStringList& texts) {
  for (const QString& text : texts) expectMessage(text);
  return *this;
}

ScriptedDialogs& ScriptedDialogs::expectInput(std::optional<QString> answer) {
  script_.push_back({DialogKind::Input, {}, platform::MessageAnswer::Ok, std::move(answer), {}});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::expectOpen(std::optional<QString> answer) {
  script_.push_back({DialogKind::Open, {}, platform::MessageAnswer::Ok, {}, std::move(answer)});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::expectSave(std::optional<QString> answer) {
  script_.push_back({DialogKind::Save, {}, platform::MessageAnswer::Ok, {}, std::move(answer)});
  return *this;
}

// Returns nullopt when the script has run out or the next step is of another kind; the callers
// then fall back to an answer of their own.
std::optional<ScriptedDialogs::Step> ScriptedDialogs::takeStep(DialogKind kind, const QString& shownText) {
  if (script_.empty()) {
    ADD_FAILURE() << "unexpected " << KindName(kind) << ": \"" << shownText.toStdString() << "\"";
    return std::nullopt;
  }
  // Copied, because pop_front destroys the element that front() refers to.
  Step step = script_.front();
  script_.pop_front();
  // The step is already used up here. With a message and then a save scripted, an open dialog
  // fails the test and consumes the message step, and a save dialog after it still matches.
  if (step.kind != kind) {
    ADD_FAILURE() << "expected a " << KindName(step.kind) << " but a " << KindName(kind) << " came: \""
                  << shownText.toStdString() << "\"";
    return std::nullopt;
  }
  // Null means that the text is not checked, as for expectMessage without a text and for the input
  // and file steps. A text that differs fails the test, yet the step's answer is still used.
  if (!step.expectedText.isNull()) {
    EXPECT_EQ(shownText.toStdString(), step.expectedText.toStdString());
  }
  return step;
}

platform::MessageAnswer ScriptedDialogs::showMessage(const QString& text, const QString& title,
                                                     platform::MessageButtons buttons, platform::MessageIcon icon,
                                                     std::optional<platform::MessageAnswer> defaultButton) {
  // Recorded before the script is consulted, so an unexpected box also shows up in the records.
  records.push_back({DialogKind::Message, title, text, buttons, icon, defaultButton, {}, {}, {}});
  const std::optional<Step> step = takeStep(DialogKind::Message, text);
  // Tested only after the step was taken, so a box with just an OK button still uses up its step
  // and has its text checked.
  if (buttons == platform::MessageButtons::Ok) return platform::MessageAnswer::Ok;
  // An unscripted question is answered the way that changes nothing.
  if (!step || step->answer == platform::MessageAnswer::Ok)
    return buttons == platform::MessageButtons::YesNoCancel ? platform::MessageAnswer::Cancel
                                                            : platform::MessageAnswer::No;
  // Passed on without a check against the buttons, so the script has to name an answer that this
  // box offers.
  return step->answer;
}

platform::MessageAnswer ScriptedDialogs::showMessageWithOption(const QString& text, const QString& title,
                                                               const QString& otherButton) {
  records.push_back({DialogKind::Message,
                     title,
                     text,
                     platform::MessageButtons::Ok,
                     platform::MessageIcon::None,
                     std::nullopt,
                     {},
                     {},
                     otherButton});
  // A missing step or one of another kind counts as Ok, the same as a scripted answer other than
  // Other.
  const std::optional<Step> step = takeStep(DialogKind::Message, text);
  return step && step->answer == platform::MessageAnswer::Other ? platform::MessageAnswer::Other
                                                                : platform::MessageAnswer::Ok;
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString& proposed) {
  records.push_back({DialogKind::Input,
                     title,
                     prompt,
                     platform::MessageButtons::Ok,
                     platform::MessageIcon::None,
                     std::nullopt,
                     proposed,
                     {},
                     {}});
  const std::optional<Step> step = takeStep(DialogKind::Input, prompt);
  // A scripted cancel and a missing step both give nullopt; only the missing step has also failed
  // the test.
  return step ? step->input : std::nullopt;
}

std::optional<QString> ScriptedDialogs::openFile(const platform::FileDialogRequest& request) {
  records.push_back({DialogKind::Open, request.title, {}, {}, {}, {}, {}, request, {}});
  // The title serves only to name the dialog in a failure message; to check a title or filter, a
  // test reads the record.
  const std::optional<Step> step = takeStep(DialogKind::Open, request.title);
  return step ? step->path : std::nullopt;
}

std::optional<QString> ScriptedDialogs::saveFile(const platform::FileDialogRequest& request) {
  records.push_back({DialogKind::Save, request.title, {}, {}, {}, {}, {}, request, {}});
  const std::optional<Step> step = takeStep(DialogKind::Save, request.title);
  return step ? step->path : std::nullopt;
}

}  // namespace testing_doubles
