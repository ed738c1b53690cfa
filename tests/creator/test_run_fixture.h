#pragma once
// A creator window for the Test and Play commands: a skeleton to check, the
// save they ask for, and the results list they fill.

#include <QListWidget>

#include "creator/test_results.h"
#include "creator_fixture.h"

namespace creator_testing {

inline const QString kSaveFirst = QStringLiteral("I must save file first. OK to save?");
inline const QString kNoRight = QStringLiteral("No right answer indicated for multiple choice question ");
inline const QString kPlayAnyway =
    QStringLiteral("The checks found problems in this quiz; the Test results list shows them. Play it anyway?");

inline const QString kEssayWarning = QStringLiteral(
    "Line 22: Warning: The player shows only the first 20 essay questions: this one and those after it are never "
    "shown.");

inline QStringList Rows(const QListWidget& list) {
  QStringList rows;
  for (int i = 0; i < list.count(); ++i) rows.append(list.item(i)->text());
  return rows;
}

class TestRunWindowTest : public CreatorWindowTest {
 protected:
  // A skeleton of two multiple-choice questions, inserted as the teacher would.
  void insertTwoQuestions() {
    dialogs.expectInput(QStringLiteral("2"));
    trigger("mnuMultiple");
  }
  void expectSaveTo(const QString& path) {
    dialogs.expectMessage(kSaveFirst, platform::MessageAnswer::Yes).expectSave(path);
  }
  QListWidget& list() const { return *window->testResults()->list(); }
  // An essay section of 21 questions, one more than the player shows.
  void typeOneEssayTooMany() {
    QStringList lines{"|essay|"};
    for (int i = 0; i < 21; ++i) lines << QStringLiteral("1. Why?");
    lines << "|end|";
    typeText(lines.join(u'\n'));
  }
  QString summaryBox() const { return dialogs.last().text; }
};

}  // namespace creator_testing
