// What keeps a teacher's edits: closing with unsaved changes offers to save
// them, and another program's save to the open file (a second creator) is
// offered for reloading, or asked about before it is overwritten.

#include <QTest>

#include "creator/quiz_file_io.h"
#include "creator_fixture.h"

using platform::MessageAnswer;
using platform::MessageButtons;

namespace {

const QString kUnsaved = QStringLiteral("The quiz has changes that are not saved. Save them first?");
const QString kOverwrite = QStringLiteral("The file was changed by another program since it was opened. Overwrite it?");

class OpenFileChanges : public creator_testing::CreatorWindowTest {
 protected:
  // Opens a quiz holding "first" as File > Open does.
  void openQuiz() {
    path = folder.write(QStringLiteral("quiz.thq"), QStringLiteral("first"));
    dialogs.expectOpen(path);
    trigger("mnuOpen");
    ASSERT_EQ(editor().text(), QStringLiteral("first"));
  }
  // Another program saves the quiz, as a second creator would.
  void saveElsewhere(const QString& text) const { ASSERT_TRUE(creator::WriteQuizFile(path, text).ok); }
  // Lets the file system's notices arrive; a box they bring must be expected.
  bool waitForQuestion() const {
    return QTest::qWaitFor([this] { return dialogs.allAnswered(); }, 5000);
  }
  static void settle() { QTest::qWait(300); }
  QString reloadQuestion() const {
    return QStringLiteral("The file %1 was changed by another program. Reload it?").arg(path);
  }
  QString path;
};

TEST_F(OpenFileChanges, ClosingWithUnsavedChangesAsksAsOpenDoesAndYesSavesThem) {
  openQuiz();
  window->show();
  typeText(QStringLiteral("second"));
  dialogs.expectMessage(kUnsaved, MessageAnswer::Cancel);
  trigger("mnuExit");
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(dialogs.last().buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(editor().text(), QStringLiteral("second"));

  dialogs.expectMessage(kUnsaved, MessageAnswer::Yes);
  EXPECT_TRUE(window->close());  // the close box and Alt+F4 take this way
  EXPECT_EQ(creator_testing::FileBytes(path), QByteArray("second"));
}

TEST_F(OpenFileChanges, ClosingWithUnsavedChangesAndNoLetsThemGo) {
  openQuiz();
  window->show();
  typeText(QStringLiteral("second"));
  dialogs.expectMessage(kUnsaved, MessageAnswer::No);
  EXPECT_TRUE(window->close());
  EXPECT_EQ(creator_testing::FileBytes(path), QByteArray("first"));
}

TEST_F(OpenFileChanges, AChangeUnderAnUnmodifiedTextIsOfferedForReloading) {
  openQuiz();
  dialogs.expectMessage(reloadQuestion(), MessageAnswer::Yes);
  saveElsewhere(QStringLiteral("from the other window"));
  ASSERT_TRUE(waitForQuestion());
  EXPECT_EQ(dialogs.last().buttons, MessageButtons::YesNo);
  EXPECT_EQ(editor().text(), QStringLiteral("from the other window"));
  EXPECT_FALSE(window->isWindowModified());
  // What was reloaded is the window's own: its save asks nothing more.
  typeText(QStringLiteral("mine"));
  trigger("mnuSave");
  EXPECT_EQ(creator_testing::FileBytes(path), QByteArray("mine"));
}

TEST_F(OpenFileChanges, TheWindowsOwnSavesAreNoChange) {
  openQuiz();
  for (const char* text : {"second", "third"}) {
    typeText(QLatin1String(text));
    trigger("mnuSave");
    settle();  // any box would be unexpected
  }
  EXPECT_EQ(creator_testing::FileBytes(path), QByteArray("third"));
  EXPECT_EQ(dialogs.records.size(), 1u) << "only the open dialog";
}

// Under a modified text nothing is asked at once; the save that would
// replace the other program's change asks first, and No keeps it.
TEST_F(OpenFileChanges, ASaveOverAnotherProgramsChangeAsksFirst) {
  openQuiz();
  typeText(QStringLiteral("my edits"));
  saveElsewhere(QStringLiteral("the other window's edits"));
  settle();
  EXPECT_EQ(editor().text(), QStringLiteral("my edits"));

  dialogs.expectMessage(kOverwrite, MessageAnswer::No);
  trigger("mnuSave");
  EXPECT_EQ(dialogs.last().buttons, MessageButtons::YesNo);
  EXPECT_EQ(dialogs.last().defaultButton, MessageAnswer::No);
  EXPECT_EQ(creator_testing::FileBytes(path), QByteArray("the other window's edits"));
  EXPECT_TRUE(window->isWindowModified());

  dialogs.expectMessage(kOverwrite, MessageAnswer::Yes);
  trigger("mnuSave");
  EXPECT_EQ(creator_testing::FileBytes(path), QByteArray("my edits"));
  EXPECT_FALSE(window->isWindowModified());
}

// Declining the reload keeps the text, and the change it did not take.
TEST_F(OpenFileChanges, ADeclinedReloadStillGuardsTheOtherChange) {
  openQuiz();
  dialogs.expectMessage(reloadQuestion(), MessageAnswer::No);
  saveElsewhere(QStringLiteral("from the other window"));
  ASSERT_TRUE(waitForQuestion());
  EXPECT_EQ(editor().text(), QStringLiteral("first"));
  typeText(QStringLiteral("mine"));
  dialogs.expectMessage(kOverwrite, MessageAnswer::No);
  trigger("mnuSave");
  EXPECT_EQ(creator_testing::FileBytes(path), QByteArray("from the other window"));
}

}  // namespace
