/*
 * Tests the creator's main window as the user meets it: menus, layout, start-up file, Open, Save,
 * Save as, New, Exit, the About box and the Insert commands. Most tests write files into the
 * fixture's folder, queue dialog answers in the order they will be asked for, trigger a menu
 * action by its object name, and then compare the editor, current file, caption and file bytes.
 * Two ways of filling the editor matter here: setText() leaves the document unmodified, while
 * simulated typing marks it as changed and so brings the question about unsaved changes.
 */
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>

#include "creator/creator_title.h"
#include "creator/section_definition.h"
#include "creator_fixture.h"

using creator_testing::CreatorWindowTest;
using creator_testing::FileBytes;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using testing_doubles::CrLfLines;
using testing_doubles::DialogKind;

namespace {

const QString kReplace = QStringLiteral("File already exists. Replace?");
// Asked on closing, whether or not the text has changed; the question about unsaved changes is a
// different one.
const QString kQuit = QStringLiteral("Quit? Did you save your file? Click no for another chance.");

// One menu entry reduced to what the tables below compare. A separator is written with the caption
// "-", and an empty shortcut means that the entry must have none.
struct Item {
  QString name, caption;
  QKeySequence shortcut;
};

QList<Item> ItemsOf(const QMenu* menu) {
  QList<Item> items;
  // Separators are actions too and stay in the list, so a missing or misplaced one shifts the
  // entries and is noticed.
  for (const QAction* action : menu->actions())
    items.append(
        {action->objectName(), action->isSeparator() ? QStringLiteral("-") : action->text(), action->shortcut()});
  return items;
}

void ExpectItems(const QMenu* menu, const QList<Item>& expected) {
  const QList<Item> items = ItemsOf(menu);
  // Ends this helper when the lengths differ, so that the loop cannot index past the shorter list.
  // The calling test goes on with its next menu.
  ASSERT_EQ(items.size(), expected.size()) << menu->objectName().toStdString();
  for (qsizetype i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].name, expected[i].name);
    EXPECT_EQ(items[i].caption, expected[i].caption);
    EXPECT_EQ(items[i].shortcut, expected[i].shortcut) << items[i].name.toStdString();
  }
}

// Compares the whole menu structure with fixed tables, in order. Adding, moving or renaming an
// entry or giving it a shortcut means changing the matching table here, and the object names are
// also what the other tests use to trigger commands.
TEST_F(CreatorWindowTest, MenuBarFollowsTheDesignedTable) {
  EXPECT_EQ(window->objectName(), QStringLiteral("frmCreator"));
  EXPECT_EQ(caption(), creator::kCreatorTitle);
  QStringList titles, names;
  for (const QAction* top : window->menuBar()->actions()) {
    titles.append(top->text());
    // A title with a drop-down is known by the name of its menu, one without by the name of the
    // action itself.
    names.append(top->menu() ? top->menu()->objectName() : top->objectName());
  }
  EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Insert", "&Test", "&Play", "&Results", "&Help"}));
  EXPECT_EQ(names, (QStringList{"mnuFile", "mnuEdit", "mnuView", "mnuInsertQ", "mnuTest", "mnuPlay", "mnuResults",
                                "mnuHelp"}));
  // Test and Play act at once when clicked, so they must not have a drop-down.
  EXPECT_EQ(action("mnuTest")->menu(), nullptr);
  EXPECT_EQ(action("mnuPlay")->menu(), nullptr);
  EXPECT_EQ(action("mnuPlay")->shortcut(), QKeySequence("F5"));

  ExpectItems(window->findChild<QMenu*>("mnuFile"), {{"mnuNew", "&New", QKeySequence("Ctrl+N")},
                                                     {"mnuOpen", "&Open", QKeySequence("Ctrl+O")},
                                                     {"mnuSave", "&Save", QKeySequence("Ctrl+S")},
                                                     {"mnuSaveAs", "S&ave as ...", {}},
                                                     {"mnuRecent", "&Recent files", {}},
                                                     {"mnuBarGift", "-", {}},
                                                     {"mnuImportGift", "&Import GIFT\u2026", {}},
                                                     {"mnuExportGift", "Ex&port as GIFT\u2026", {}},
                                                     {"mnuExportWeb", "Export as &web page\u2026", {}},
                                                     {"mnuExportScorm", "Export as &LMS package (SCORM)\u2026", {}},
                                                     {"mnuBarPrint", "-", {}},
                                                     {"mnuPrintAnswerKey", "Print answer &key\u2026", {}},
                                                     {"mnuPrintWorksheet", "Print works&heet\u2026", {}},
                                                     {"mnuBar1", "-", {}},
                                                     {"mnuExit", "E&xit", {}}});
  ExpectItems(window->findChild<QMenu*>("mnuResults"), {{"mnuOpenClassResults", "Open class &results\u2026", {}},
                                                        {"mnuOpenResultsFolder", "Open results &folder\u2026", {}}});
  ExpectItems(window->findChild<QMenu*>("mnuEdit"), {{"mnuCut", "&Cut", {}},
                                                     {"mnuCopy", "C&opy", {}},
                                                     {"mnuPaste", "&Paste", {}},
                                                     {"mnuDelete", "&Delete", {}},
                                                     {"mnuBar", "-", {}},
                                                     {"mnuFind", "&Find", QKeySequence("Ctrl+F")},
                                                     {"mnuNext", "Find &Next", QKeySequence("F3")},
                                                     {"mnuReplace", "&Replace", {}},
                                                     {"mnuBar2", "-", {}},
                                                     {"mnuUndo", "&Undo", QKeySequence("Ctrl+Z")},
                                                     {"mnuRedo", "&Redo", QKeySequence("Ctrl+Shift+Z")},
                                                     {"mnuSelectAll", "Select &All", QKeySequence("Ctrl+A")}});
  ExpectItems(window->findChild<QMenu*>("mnuView"), {{"mnuLineNumbers", "&Line numbers", {}},
                                                     {"mnuFixedFont", "&Fixed-width font", {}},
                                                     {"mnuExplanationLines", "Skeletons with &explanation lines", {}},
                                                     {"mnuTestResults", "&Test results", {}}});
  // The separator before Settings is the one without an object name, hence the empty string in its
  // row.
  ExpectItems(window->findChild<QMenu*>("mnuInsertQ"), {{"mnuMultiple", "&Multiple Choice questions", {}},
                                                        {"mnuTrue", "&True False questions", {}},
                                                        {"mnuMatching", "M&atching questions", {}},
                                                        {"mnuEssay", "&Essay questions", {}},
                                                        {"mnuBlank", "Fill-in-the-Blank questions", {}},
                                                        {"mnuChoice", "&Choice questions", {}},
                                                        {"", "-", {}},
                                                        {"mnuSettings", "&Settings", {}}});
  ExpectItems(window->findChild<QMenu*>("mnuHelp"), {{"mnuContents", "&Contents", {}}, {"mnuAbout", "&About", {}}});
}

TEST_F(CreatorWindowTest, EveryInsertItemIsEnabled) {
  for (const creator::SectionDefinition& section : creator::SectionsInTestOrder()) {
    const auto* item = window->findChild<QAction*>(section.menuItemName);
    // Stops before the pointer is used if a definition names a menu item that the window does not
    // have.
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled()) << section.menuItemName.toStdString();
  }
}

TEST_F(CreatorWindowTest, TheEditorFillsTheClientArea) {
  window->show();
  window->resize(700, 500);
  // Lets the pending resize and layout events run; before that the geometry can still be the old
  // one.
  QCoreApplication::processEvents();
  EXPECT_EQ(editor().objectName(), QStringLiteral("RichTextBox1"));
  EXPECT_EQ(editor().geometry(), window->centralWidget()->geometry());
  EXPECT_EQ(editor().width(), window->width());
  // QRect::bottom() is top + height - 1, so in a window 500 high the editor must end at 499, with
  // nothing such as a status bar below it.
  EXPECT_EQ(editor().geometry().bottom(), window->height() - 1);
}

// A command line as the program receives it and the path that must be taken from it.
struct CommandLineCase {
  const char* name;
  QString commandLine;
  QString loaded;  // empty: nothing is loaded
};

class StartUpCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

// Quotes turn into blanks and the ends are then trimmed: a quoted path loses both quotes, while
// a"b.thq becomes a b.thq. The rows also accept .THQ and .Thq, and the extension need not stand at
// the end, so unit1.thq.txt is returned as well. A line without it gives an empty string.
TEST_P(StartUpCommandLine, QuotesBecomeBlanksAndOnlyLowerCaseThqLoads) {
  EXPECT_EQ(creator::StartUpFileFromCommandLine(GetParam().commandLine), GetParam().loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StartUpCommandLine,
    ::testing::Values(CommandLineCase{"Empty", "", ""},
                      CommandLineCase{"QuotedPathWithSpaces", "\"/home/t/Quiz Folder/unit 1.thq\"",
                                      "/home/t/Quiz Folder/unit 1.thq"},
                      CommandLineCase{"QuoteInsideKeepsItsPlace", "  a\"b.thq ", "a b.thq"},
                      CommandLineCase{"CapitalExtension", "/home/t/UNIT1.THQ", "/home/t/UNIT1.THQ"},
                      CommandLineCase{"MixedCaseExtension", "/home/t/unit1.Thq", "/home/t/unit1.Thq"},
                      CommandLineCase{"ContainsThqOnly", "/home/t/unit1.thq.txt", "/home/t/unit1.thq.txt"},
                      CommandLineCase{"OtherFile", "/home/t/notes.txt", ""}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });

TEST_F(CreatorWindowTest, StartUpLoadsTheNamedFileWithoutMakingItCurrent) {
  const QString path = folder.write(QStringLiteral("Quiz Folder/unit 1.thq"), CrLfLines({"line one", "line two"}));
  // The path holds a blank and is passed in quotes, as a desktop would hand it over.
  window->startUp(u'"' + path + u'"');
  EXPECT_EQ(editor().text(), QStringLiteral("line one\nline two\n"));
  // The loaded text is not tied to its file, so the caption stays bare and a later Save cannot
  // overwrite that file unasked.
  EXPECT_TRUE(window->currentFile().isEmpty());
  EXPECT_EQ(caption(), creator::kCreatorTitle);
  // Save therefore asks for a name.
  dialogs.expectSave(std::nullopt);
  trigger("mnuSave");
  // The last dialog being a Save box proves that Save had no file name to use.
  EXPECT_EQ(dialogs.last().kind, DialogKind::Save);
}

// The desktop offers the creator for UPPER.THQ too: it must not open empty.
TEST_F(CreatorWindowTest, StartUpWithCapitalThqLoadsIt) {
  const QString path = folder.write(QStringLiteral("UNIT.THQ"), CrLfLines({"text"}));
  window->startUp(path);
  EXPECT_EQ(editor().text(), QStringLiteral("text\n"));
}

TEST_F(CreatorWindowTest, StartUpNamingAMissingFileSaysWhichAndWhy) {
  const QString path = folder.path(QStringLiteral("gone.thq"));
  // Queued without a text, because the message holds a path that differs from run to run; its
  // parts are checked below.
  dialogs.expectMessage();
  window->startUp(path);
  ASSERT_FALSE(dialogs.records.empty());
  EXPECT_TRUE(dialogs.last().text.contains(path));
  // The reason comes from the system's error text for a file that does not exist.
  EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("No such file")));
  EXPECT_TRUE(editor().text().isEmpty());
}

TEST_F(CreatorWindowTest, OpenLoadsPlainTextAndNamesTheFileInTheCaption) {
  const QString path = folder.write(QStringLiteral("week1.thq"), QStringLiteral("a\r\nb"));
  dialogs.expectOpen(path);
  trigger("mnuOpen");
  // The file's CR LF is a single line feed in the editor; saving turns it back.
  EXPECT_EQ(editor().text(), QStringLiteral("a\nb"));
  EXPECT_EQ(window->currentFile(), path);
  EXPECT_EQ(caption(), creator::kCreatorTitle + " - " + path);
  const platform::FileDialogRequest& request = dialogs.last().request;
  EXPECT_EQ(request.filter, QStringLiteral("THQ Files |*.thq"));
  EXPECT_EQ(request.defaultExtension, QStringLiteral("thq"));

  // A cancelled Open changes nothing; New, with nothing changed, asks
  // nothing and empties the text, the current file and the caption.
  dialogs.expectOpen(std::nullopt);
  trigger("mnuOpen");
  EXPECT_EQ(editor().text(), QStringLiteral("a\nb"));
  // No answer is queued for New, since the loaded text is unmodified and no question may come.
  trigger("mnuNew");
  EXPECT_TRUE(editor().text().isEmpty());
  EXPECT_TRUE(window->currentFile().isEmpty());
  EXPECT_EQ(caption(), creator::kCreatorTitle);
}

TEST_F(CreatorWindowTest, SaveWritesTheCurrentFileWithoutTabsInCrLf) {
  const QString path = folder.write(QStringLiteral("week1.thq"), QStringLiteral("old"));
  dialogs.expectOpen(path);
  trigger("mnuOpen");
  editor().setText(QStringLiteral("1.\tSky?\n\ta. blue"));
  // Puts the caret away from the start, so that the check for position 0 after saving means
  // something.
  editor().setCaret(5);
  trigger("mnuSave");
  // Each tab becomes one blank and each line feed CR LF. No line break is added at the end, since
  // the text has none.
  EXPECT_EQ(FileBytes(path), QByteArray("1. Sky?\r\n a. blue"));
  // The editor takes over the text without tabs too, so that what is shown agrees with what was
  // written.
  EXPECT_EQ(editor().text(), QStringLiteral("1. Sky?\n a. blue"));
  EXPECT_EQ(editor().selectionStart(), 0);
  EXPECT_EQ(editor().selectionLength(), 0);
  EXPECT_EQ(caption(), creator::kCreatorTitle + " - " + path);
}

TEST_F(CreatorWindowTest, SaveWritesUtf8WithoutByteOrderMark) {
  const QString path = folder.path(QStringLiteral("café.thq"));
  editor().setText(QString::fromUtf8("café"));
  dialogs.expectSave(path);
  trigger("mnuSave");  // no current file: behaves as Save as
  // The accented letter is the two bytes C3 A9, and an exact comparison leaves no room for a byte
  // order mark in front.
  EXPECT_EQ(FileBytes(path), QByteArray("caf\xC3\xA9"));
  EXPECT_EQ(window->currentFile(), path);
  EXPECT_EQ(caption(), creator::kCreatorTitle + " - " + path);
}

TEST_F(CreatorWindowTest, SaveAsAsksAgainForAnEmptyNameAndRemovesTabs) {
  const QString path = folder.path(QStringLiteral("new.thq"));
  editor().setText(QStringLiteral("a\tb"));
  // An empty name differs from a cancelled box: it brings the message and then the box again,
  // while std::nullopt would end the command.
  dialogs.expectSave(QString()).expectMessage(QStringLiteral("You did not select a file.")).expectSave(path);
  trigger("mnuSaveAs");
  EXPECT_EQ(FileBytes(path), QByteArray("a b"));
  // Record 0 is the first Save box, so record 1 is the message about the missing name.
  EXPECT_EQ(dialogs.records[1].title, creator::kCreatorTitle);
  EXPECT_EQ(window->currentFile(), path);
}

TEST_F(CreatorWindowTest, CancelledSaveAsHasStillRemovedTheTabs) {
  editor().setText(QStringLiteral("a\tb"));
  dialogs.expectSave(std::nullopt);
  trigger("mnuSaveAs");
  // Tabs are replaced before the box opens, so cancelling does not bring them back.
  EXPECT_EQ(editor().text(), QStringLiteral("a b"));
  EXPECT_TRUE(window->currentFile().isEmpty());
}

TEST_F(CreatorWindowTest, SaveAsOntoAnExistingFileAnsweredNoWritesNothing) {
  const QString current = folder.write(QStringLiteral("current.thq"), QStringLiteral("current"));
  const QString other = folder.write(QStringLiteral("other.thq"), QStringLiteral("other"));
  dialogs.expectOpen(current);
  trigger("mnuOpen");
  editor().setText(QStringLiteral("changed"));
  // Answering No ends Save as; the file box is not queued a second time.
  dialogs.expectSave(other).expectMessage(kReplace, MessageAnswer::No);
  trigger("mnuSaveAs");
  const testing_doubles::DialogRecord& question = dialogs.last();
  EXPECT_EQ(question.title, QStringLiteral("Are you sure?"));
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);
  EXPECT_EQ(question.icon, MessageIcon::Exclamation);
  EXPECT_EQ(FileBytes(other), QByteArray("other"));
  // The current file changes only after a successful write, so the refused name must not show here
  // or in the caption.
  EXPECT_EQ(window->currentFile(), current);
  EXPECT_EQ(caption(), creator::kCreatorTitle + " - " + current);
  // A later Save goes to the file that was current before.
  trigger("mnuSave");
  // This Save wrote without any question: the one about replacing belongs to Save as, not to
  // saving the current file again.
  EXPECT_EQ(FileBytes(current), QByteArray("changed"));

  dialogs.expectSave(other).expectMessage(kReplace, MessageAnswer::Yes);
  trigger("mnuSaveAs");
  EXPECT_EQ(FileBytes(other), QByteArray("changed"));
  EXPECT_EQ(window->currentFile(), other);
}

TEST_F(CreatorWindowTest, AFailedSaveSaysWhyAndKeepsTheOldFileAndName) {
  const QString current = folder.write(QStringLiteral("current.thq"), QStringLiteral("kept"));
  // Its "folder" is a regular file, so nothing can be written below it.
  const QString blocker = folder.write(QStringLiteral("blocker"), QStringLiteral("x"));
  // A path below a regular file fails even for a user with full rights, which a folder made
  // read-only might not.
  const QString unwritable = blocker + QStringLiteral("/quiz.thq");
  dialogs.expectOpen(current);
  trigger("mnuOpen");
  editor().setText(QStringLiteral("new text"));

  dialogs.expectSave(unwritable).expectMessage();
  trigger("mnuSaveAs");
  // The message starts with the refused path and a colon; the rest is the system's reason and is
  // left open.
  EXPECT_TRUE(dialogs.last().text.startsWith(QStringLiteral("Cannot save the quiz file ") + unwritable + ": "))
      << dialogs.last().text.toStdString();
  EXPECT_EQ(dialogs.last().title, creator::kCreatorTitle);
  EXPECT_EQ(window->currentFile(), current);
  EXPECT_EQ(caption(), creator::kCreatorTitle + " - " + current);
  // The earlier file, the name and the text in the editor all survive the failure, so the teacher
  // can try again elsewhere.
  EXPECT_EQ(FileBytes(current), QByteArray("kept"));
  EXPECT_EQ(editor().text(), QStringLiteral("new text"));
}

TEST_F(CreatorWindowTest, ContentsShowsTheHelpFileBesideTheProgram) {
  trigger("mnuContents");
  // Comparing the whole list also proves that the help was shown exactly once.
  EXPECT_EQ(help.shown, QStringList{QStringLiteral("/opt/brightquill/quizmake.hlp")});
}

// Covers both ways out, the Exit command and the window's close box. The text set here does not
// count as modified, yet the question still comes each time.
TEST_F(CreatorWindowTest, ClosingAsksEveryTimeAndReleasesTheHelpOnYes) {
  window->show();
  editor().setText(QStringLiteral("keep me"));
  dialogs.expectMessage(kQuit, MessageAnswer::No);
  trigger("mnuExit");
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(editor().text(), QStringLiteral("keep me"));
  // The help must stay open while the teacher goes on working, so it may not be told to quit after
  // a No.
  EXPECT_TRUE(help.quits.isEmpty());
  const testing_doubles::DialogRecord& question = dialogs.last();
  EXPECT_EQ(question.title, creator::kCreatorTitle);
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);
  EXPECT_EQ(question.icon, MessageIcon::Question);
  // A stray Enter keeps the teacher working.
  EXPECT_EQ(question.defaultButton, MessageAnswer::No);

  dialogs.expectMessage(kQuit, MessageAnswer::No);
  // QWidget::close() returns false when the close event was not accepted, which is what a No leads
  // to.
  EXPECT_FALSE(window->close());  // the close box takes the same way

  dialogs.expectMessage(kQuit, MessageAnswer::Yes);
  EXPECT_TRUE(window->close());
  EXPECT_FALSE(window->isVisible());
  // The help is released once, for the one close that went through, in spite of the two refused
  // ones.
  EXPECT_EQ(help.quits, QStringList{QStringLiteral("/opt/brightquill/quizmake.hlp")});
}

TEST(CreatorAboutBox, ShowsTheProgramAndItsVersion) {
  // The box has no parent that would delete it, so the unique_ptr owns it.
  std::unique_ptr<QDialog> box(creator::CreateCreatorAboutBox(nullptr));
  EXPECT_EQ(box->objectName(), QStringLiteral("frmAbout"));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("About Brightquill"));
  EXPECT_EQ(box->findChild<QLabel*>("Label1")->text(), QStringLiteral("Brightquill - Creator"));
  EXPECT_EQ(box->findChild<QLabel*>("lblVersion")->text(), QStringLiteral("Version: 1.00"));
  for (const char* name : {"Label1", "lblVersion", "Label2", "Label3", "Label4"}) {
    const QLabel* label = box->findChild<QLabel*>(name);
    ASSERT_NE(label, nullptr) << name;
    EXPECT_FALSE(label->text().isEmpty()) << name;
    // A label narrower than its size hint would cut off its text, so this catches a caption that
    // has outgrown the fixed layout.
    EXPECT_GE(label->width(), label->sizeHint().width()) << name;
  }
  auto* ok = box->findChild<QPushButton*>("cmdOK");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
  // show() returns at once, unlike exec(), so the test itself can go on and click the button.
  box->show();
  ok->click();
  EXPECT_EQ(box->result(), QDialog::Accepted);
  EXPECT_FALSE(box->isVisible());
}

TEST_F(CreatorWindowTest, AboutIsModalAndClosesWithOk) {
  bool sawBox = false;
  // The timer must be set before the command is triggered: the modal box runs its own event loop
  // and trigger() does not return until it is closed. The timer fires inside that loop, notes
  // which box is open and clicks OK.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    sawBox = box && box->objectName() == QStringLiteral("frmAbout");
    if (box) box->findChild<QPushButton*>("cmdOK")->click();
  });
  trigger("mnuAbout");
  // Stays false if no modal box with the expected name was open when the timer fired.
  EXPECT_TRUE(sawBox);
}

const QString kUnsaved = QStringLiteral("The quiz has changes that are not saved. Save them first?");

// Types `text` into the editor as the teacher would.
void TypeInto(creator::QuizEditor& editor, const QString& text) {
  // The simulated keys go through the editor's normal key handling, so the document is marked as
  // modified just as by real typing.
  editor.setFocus();
  QTest::keyClicks(&editor, text);
}

TEST_F(CreatorWindowTest, TypingMarksTheCaptionAndSavingClearsIt) {
  // windowTitle() still holds Qt's "[*]" placeholder, which is shown as a mark only while the
  // window is modified. The tests that use caption() compare without it.
  EXPECT_EQ(window->windowTitle(), creator::kCreatorTitle + "[*]");
  EXPECT_FALSE(window->isWindowModified());
  TypeInto(editor(), QStringLiteral("1. Sky?"));
  EXPECT_TRUE(window->isWindowModified());
  const QString path = folder.path(QStringLiteral("sky.thq"));
  dialogs.expectSave(path);
  trigger("mnuSave");
  EXPECT_EQ(window->windowTitle(), creator::kCreatorTitle + " - " + path + "[*]");
  EXPECT_FALSE(window->isWindowModified());
  // Saving has put the caret at the start, so without this the added word would land in front of
  // the text.
  editor().moveCursor(QTextCursor::End);
  TypeInto(editor(), QStringLiteral(" Blue."));
  EXPECT_TRUE(window->isWindowModified());
  // The file has a name by now, so no Save box is queued for this second Save.
  trigger("mnuSave");
  EXPECT_EQ(FileBytes(path), QByteArray("1. Sky? Blue."));
  EXPECT_FALSE(window->isWindowModified());
}

// New and Open with unsaved changes: Yes saves first, No lets them go,
// Cancel ends the command with nothing changed.
TEST_F(CreatorWindowTest, NewAndOpenAskAboutUnsavedChanges) {
  const QString current = folder.write(QStringLiteral("current.thq"), QStringLiteral("saved"));
  const QString other = folder.write(QStringLiteral("other.thq"), QStringLiteral("other"));
  // Each row is one command with one answer. A Yes shows in the file as "saved typed", a No leaves
  // the file at "saved" and drops the typing, and a Cancel leaves the file and the editor as they
  // were.
  const struct {
    const char* command;
    MessageAnswer answer;
    QByteArray currentAfter;  // what the current file then holds
    QString textAfter;
  } cases[] = {
      {"mnuNew", MessageAnswer::Yes, "saved typed", ""},
      {"mnuNew", MessageAnswer::No, "saved", ""},
      {"mnuNew", MessageAnswer::Cancel, "saved", "saved typed"},
      {"mnuOpen", MessageAnswer::Yes, "saved typed", "other"},
      {"mnuOpen", MessageAnswer::No, "saved", "other"},
      {"mnuOpen", MessageAnswer::Cancel, "saved", "saved typed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " answered " + std::to_string(static_cast<int>(c.answer)));
    // Each row starts with a new window, so that no text, current file or modified mark is left
    // from the row before.
    window.reset();
    SetUp();
    // The rows answered Yes have written to this file, so its first content is put back.
    folder.write(QStringLiteral("current.thq"), QStringLiteral("saved"));
    dialogs.expectOpen(current);
    window->openFile();
    editor().moveCursor(QTextCursor::End);
    TypeInto(editor(), QStringLiteral(" typed"));

    dialogs.expectMessage(kUnsaved, c.answer);
    const bool goesOn = c.answer != MessageAnswer::Cancel;
    // Only an Open that goes on reaches the file box. After Cancel an answer queued here would be
    // left unused.
    if (goesOn && QByteArray(c.command) == "mnuOpen") dialogs.expectOpen(other);
    trigger(c.command);
    // Searched from the back because an Open box may have been recorded after the question, and
    // earlier rows may have left records with the same text.
    const testing_doubles::DialogRecord& question = *std::find_if(
        dialogs.records.rbegin(), dialogs.records.rend(), [](const auto& record) { return record.text == kUnsaved; });
    EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(question.defaultButton, MessageAnswer::Yes);
    EXPECT_EQ(question.title, creator::kCreatorTitle);

    EXPECT_EQ(FileBytes(current), c.currentAfter);
    EXPECT_EQ(editor().text(), c.textAfter);
    // Only Cancel leaves the typed text unsaved in the editor; the other answers end with a new or
    // freshly loaded text.
    EXPECT_EQ(window->isWindowModified(), !goesOn);
    // After Cancel the old file stays current, Open makes the chosen one current, and New leaves
    // none.
    const QString expectedFile = !goesOn ? current : QByteArray(c.command) == "mnuOpen" ? other : QString();
    EXPECT_EQ(window->currentFile(), expectedFile);
    EXPECT_EQ(caption(),
              expectedFile.isEmpty() ? creator::kCreatorTitle : creator::kCreatorTitle + " - " + expectedFile);
  }
}

TEST_F(CreatorWindowTest, UnsavedChangesWhoseSaveIsCancelledKeepEverything) {
  TypeInto(editor(), QStringLiteral("draft"));
  // The draft has no file name, so Yes leads to a Save box. Cancelling that box must count as
  // cancelling the whole command, or the draft would be lost.
  dialogs.expectMessage(kUnsaved, MessageAnswer::Yes).expectSave(std::nullopt);
  // False tells the caller to stop; true means that it may replace the text.
  EXPECT_FALSE(window->confirmUnsavedChanges());
  EXPECT_EQ(editor().text(), QStringLiteral("draft"));
  EXPECT_TRUE(window->isWindowModified());
  // Without changes nothing is asked.
  editor().document()->setModified(false);
  // No answer is queued, so this must return true without any dialog.
  EXPECT_TRUE(window->confirmUnsavedChanges());
}

TEST_F(CreatorWindowTest, InsertCancelledInsertsNothing) {
  editor().setText(QStringLiteral("notes"));
  editor().setCaret(3);
  // An empty reply still brings the range message and the box again.
  dialogs.expectInput(QString()).expectMessage().expectInput(std::nullopt);
  trigger("mnuMultiple");
  EXPECT_EQ(editor().text(), QStringLiteral("notes"));
  // A cancelled Insert must not mark the quiz as changed either, or the next New would ask about
  // nothing.
  EXPECT_FALSE(window->isWindowModified());
}

// After a refusal the found marker stays selected; the next Insert, of
// another kind, must still search the whole text.
TEST_F(CreatorWindowTest, InsertOfASecondKindRightAfterARefusalFindsItsOwnMarker) {
  // The quiz already holds both kinds, so each Insert below is refused and selects the marker it
  // found.
  editor().setText(QStringLiteral("notes\n|true false|\n|end|\n|essay|\n1.\n|end|\n"));
  dialogs.expectMessage(creator::TrueFalseDefinition().refusal);
  trigger("mnuTrue");
  EXPECT_EQ(editor().selectedText(), QStringLiteral("|true false|"));
  dialogs.expectMessage(creator::EssayDefinition().refusal);
  trigger("mnuEssay");
  // The marker of the first refusal was still selected when this search began; a search kept to
  // that selection would have missed |essay| and inserted a second section.
  EXPECT_EQ(editor().selectedText(), QStringLiteral("|essay|"));
  // One marker as before: the refusal inserted nothing.
  EXPECT_EQ(editor().text().count(QStringLiteral("|essay|")), 1);
  // A selection elsewhere does not hide the marker either.
  editor().select(0, 5);
  dialogs.expectMessage(creator::TrueFalseDefinition().refusal);
  trigger("mnuTrue");
  // The selected word "notes" holds no marker, so finding this one shows again that the search
  // covers the whole text.
  EXPECT_EQ(editor().selectedText(), QStringLiteral("|true false|"));
}

}  // namespace
