/*
 * Builds the quiz editor's main window and carries out its menu commands. Each command works on
 * one editor text and on currentFile_, the path that Save writes to, which is empty while the quiz
 * has no file. Opening passes through loadInto and setCurrentFile; saving passes through writeTo,
 * which asks the file watch about changes made by other programs. Test, Play and the web and SCORM
 * exports first call saveForTest and then checkSavedFile, so that the checks read what is on disk.
 * GIFT export and printing work on a temporary copy instead and leave the current file alone.
 */
#include "creator/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include "creator/class_results_window.h"
#include "creator/creator_title.h"
#include "creator/edit_commands.h"
#include "creator/gift_pictures.h"
#include "creator/insert_command.h"
#include "creator/settings_section.h"
#include "creator/open_file_watch.h"
#include "creator/quiz_file_io.h"
#include "creator/section_definition.h"
#include "creator/test_results.h"
#include "creator/text_edits.h"
#include "creator/scorm_package.h"
#include "creator/web_export.h"
#include "platform/design.h"
#include "platform/dialog_message_sink.h"
#include "platform/on_screen.h"
#include "platform/program_data.h"
#include "platform/svg_icon.h"
#include "quizfile/gift/gift_mapping.h"
#include "quizfile/text_rules.h"

namespace creator {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::Twips;

namespace {

//: Keep "|*.thq": the part after "|" is the file pattern.
constexpr char kQuizFilter[] = QT_TRANSLATE_NOOP("creator::CreatorWindow", "THQ Files |*.thq");
const QString kQuizExtension = QStringLiteral("thq");
//: Keep "|*.gift *.txt": the part after "|" is the file patterns.
constexpr char kGiftFilter[] = QT_TRANSLATE_NOOP("creator::CreatorWindow", "GIFT files|*.gift *.txt");
const QString kGiftExtension = QStringLiteral("gift");
// The filter texts are only marked for translation here; tr() looks them up when a dialog is about
// to open, because no translation is loaded yet when constants are set up.
constexpr char kWebPageFilter[] = QT_TRANSLATE_NOOP("creator::CreatorWindow", "Web pages|*.html");
const QString kWebPageExtension = QStringLiteral("html");
constexpr char kScormFilter[] = QT_TRANSLATE_NOOP("creator::CreatorWindow", "SCORM packages|*.zip");
const QString kScormExtension = QStringLiteral("zip");
constexpr char kUnsavedChangesQuestion[] =
    QT_TRANSLATE_NOOP("creator::CreatorWindow", "The quiz has changes that are not saved. Save them first?");
// Asked by mayOverwrite just before a save, whereas kReloadQuestion is asked by offerReload as
// soon as the watch reports the change.
constexpr char kChangedElsewhereQuestion[] = QT_TRANSLATE_NOOP(
    "creator::CreatorWindow", "The file was changed by another program since it was opened. Overwrite it?");
constexpr char kReloadQuestion[] =
    QT_TRANSLATE_NOOP("creator::CreatorWindow", "The file %1 was changed by another program. Reload it?");

// Leaves the connecting to the caller, which gets the new action back. Without a shortcut argument
// the empty key sequence gives the item none.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = QKeySequence()) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QLatin1String(name));
  action->setShortcut(shortcut);
  return action;
}

void AddSeparator(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QLatin1String(name)); }

// For "/quizzes/week1.thq" this gives "/quizzes"; a quiz without a file gives an empty folder,
// which goes into the file dialogs' requests as it is.
QString FolderOf(const QString& path) { return path.isEmpty() ? QString() : QFileInfo(path).absolutePath(); }

// The keys under which the window remembers the teacher's choices.
const QString kRecentFilesKey = QStringLiteral("recentFiles");
// These keys name values already stored on teachers' machines, so changing one makes the window
// forget the choice saved under the old name.
const QString kLineNumbersKey = QStringLiteral("view/lineNumbers");
const QString kFixedFontKey = QStringLiteral("view/fixedWidthFont");
const QString kExplanationLinesKey = QStringLiteral("view/explanationLines");
const QString kWindowStateKey = QStringLiteral("window/state");

constexpr char kSaveFirst[] = QT_TRANSLATE_NOOP("creator::CreatorWindow", "I must save file first. OK to save?");

// A checkable item whose state outlives the program; a key never stored reads as off. The stored
// state is set before the connection is made, so building the menu writes nothing back. It is also
// set before the caller can connect, so a caller must apply the first state itself from
// isChecked().
QAction* AddToggle(QMenu* menu, const char* name, const QString& caption, const QString& key) {
  QAction* action = AddItem(menu, name, caption);
  action->setCheckable(true);
  action->setChecked(CreatorSettings().value(key, false).toBool());
  QObject::connect(action, &QAction::toggled, [key](bool on) { CreatorSettings().setValue(key, on); });
  return action;
}

// The quiz's name with the GIFT extension, as the export proposes it.
// The quiz's name with another extension, beside it.
QString NameBeside(const QString& quizPath, const QString& extension) {
  // A quiz without a file has no name to propose. Otherwise only the last suffix is exchanged:
  // "unit.1.thq" with "gift" gives "unit.1.gift" in the same folder.
  if (quizPath.isEmpty()) return QString();
  const QFileInfo info(quizPath);
  return info.dir().filePath(info.completeBaseName() + u'.' + extension);
}

QString GiftNameFor(const QString& quizPath) { return NameBeside(quizPath, kGiftExtension); }

}  // namespace

// Turns each double quote into a blank and then trims, so a quoted path loses its quotes while
// blanks inside it stay. Text that does not contain ".thq" gives an empty string, which startUp
// takes as no file to load.
QString StartUpFileFromCommandLine(const QString& commandLine) {
  QString name = commandLine;
  name.replace(u'"', u' ');
  name = quizfile::TrimBlanks(name);
  // In any letter case, as the desktop's file type and the player take it.
  return name.contains(QStringLiteral(".thq"), Qt::CaseInsensitive) ? name : QString();
}

// Each call opens a new object on the same store. Qt lets QSettings objects for one store in a
// process see each other's changes at once, so short-lived objects are enough and none has to be
// kept.
QSettings CreatorSettings() { return QSettings(QStringLiteral("Brightquill"), QStringLiteral("quizmake")); }

// A player in the given folder wins over one on the PATH. A folder of that name, or a file that
// may not be executed, is passed over. The result is empty when neither place has one, and
// startPlayer tests for that.
QString PlayerProgram(const QString& programFolder) {
  const QFileInfo beside(QDir(programFolder).filePath(QStringLiteral("quizplay")));
  if (beside.isFile() && beside.isExecutable()) return beside.filePath();
  return QStandardPaths::findExecutable(QStringLiteral("quizplay"));
}

// An empty playerFolder means the folder of the running program. The editor is made in the
// initialiser list because the panel and the menus built in the body connect to it.
CreatorWindow::CreatorWindow(platform::DialogService& dialogs, platform::HelpService& help,
                             platform::ProgramLauncher& launcher, const QString& programFolder,
                             const QString& playerFolder, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      help_(help),
      launcher_(launcher),
      playerFolder_(playerFolder.isEmpty() ? QCoreApplication::applicationDirPath() : playerFolder),
      helpFile_(platform::HelpFilePath(programFolder, QStringLiteral("quizmake.hlp"))),
      editor_(new QuizEditor(this)),
      openFileWatch_(new OpenFileWatch(this)),
      printer_(std::make_unique<platform::ModulePrintService>(dialogs, kCreatorTitle,
                                                              QCoreApplication::applicationDirPath())) {
  setObjectName(QStringLiteral("frmCreator"));
  // "[*]" shows as "*" while the text has unsaved changes.
  setWindowTitle(QStringLiteral("%1[*]").arg(kCreatorTitle));
  setWindowIcon(platform::SvgIcon(QStringLiteral(":/icons/quizmake.svg")));
  // As the central widget the editor fills the client area at every size.
  setCentralWidget(editor_);
  // The panel has to come before the menus, since the View menu takes its show-and-hide action
  // from results_.
  buildResultsPanel();
  buildMenus();
  // Keeps the title's asterisk in step with the document while the teacher types; markSaved and
  // importGift set the window's flag by hand as well.
  connect(editor_->document(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
  connect(openFileWatch_, &OpenFileWatch::changedElsewhere, this, &CreatorWindow::offerReload);
  move(Twips(1785), Twips(2250));
  resize(Twips(8385), Twips(6435));
  // Comes after the dock panel is added, because Qt can only put back docks that exist by then. On
  // a first start the stored value is empty, and restoreState then changes nothing.
  restoreState(CreatorSettings().value(kWindowStateKey).toByteArray());
}

// The panel stays hidden until checkSavedFile has results to show, unless the stored window state
// or the View menu brings it up. Choosing an entry with a line moves the editor there.
void CreatorWindow::buildResultsPanel() {
  results_ = new TestResultsPanel(this);
  addDockWidget(Qt::BottomDockWidgetArea, results_);
  results_->hide();
  connect(results_, &TestResultsPanel::lineChosen, editor_, &QuizEditor::goToLine);
  // The editor keeps Tab for the text, so F6 takes the keyboard to the list
  // and back.
  connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this, &CreatorWindow::switchPane);
}

// Goes to the list only when it is visible and does not have the keyboard yet. In the other cases,
// a hidden panel included, the editor gets the keyboard, so that F6 cannot send it to something
// out of sight.
void CreatorWindow::switchPane() {
  QWidget* list = results_->list();
  if (results_->isVisible() && !list->hasFocus())
    list->setFocus(Qt::ShortcutFocusReason);
  else
    editor_->setFocus(Qt::ShortcutFocusReason);
}

// The order of the calls is the order on the menu bar. The View menu must be built before an
// Insert item can be used, as those items read explanationLines_.
void CreatorWindow::buildMenus() {
  buildFileMenu();
  buildEditMenu();
  buildViewMenu();
  buildInsertMenu();
  // Menu titles that are themselves the commands.
  QAction* test = menuBar()->addAction(tr("&Test", "quizmake menu bar"));
  test->setObjectName(QStringLiteral("mnuTest"));
  connect(test, &QAction::triggered, this, &CreatorWindow::runTest);
  QAction* play = menuBar()->addAction(tr("&Play", "quizmake menu bar"));
  play->setObjectName(QStringLiteral("mnuPlay"));
  play->setShortcut(QKeySequence(Qt::Key_F5));
  connect(play, &QAction::triggered, this, &CreatorWindow::play);
  buildClassResultsMenu();
  buildHelpMenu();
}

void CreatorWindow::buildFileMenu() {
  QMenu* menu = menuBar()->addMenu(tr("&File", "quizmake menu bar"));
  menu->setObjectName(QStringLiteral("mnuFile"));
  connect(AddItem(menu, "mnuNew", tr("&New", "quizmake File menu"), QKeySequence(Qt::CTRL | Qt::Key_N)),
          &QAction::triggered, this, &CreatorWindow::newFile);
  connect(AddItem(menu, "mnuOpen", tr("&Open", "quizmake File menu"), QKeySequence(Qt::CTRL | Qt::Key_O)),
          &QAction::triggered, this, &CreatorWindow::openFile);
  connect(AddItem(menu, "mnuSave", tr("&Save", "quizmake File menu"), QKeySequence(Qt::CTRL | Qt::Key_S)),
          &QAction::triggered, this, &CreatorWindow::save);
  connect(AddItem(menu, "mnuSaveAs", tr("S&ave as ...", "quizmake File menu")), &QAction::triggered, this,
          &CreatorWindow::saveAs);
  recentMenu_ = menu->addMenu(tr("&Recent files", "quizmake File menu"));
  recentMenu_->setObjectName(QStringLiteral("mnuRecent"));
  // A submenu is a menu and an action in its parent menu; both get the name, so that a search for
  // either type finds it.
  recentMenu_->menuAction()->setObjectName(QStringLiteral("mnuRecent"));
  // Fills the list from the stored files at start-up; later each call of rememberRecentFile fills
  // it anew.
  fillRecentMenu();
  AddSeparator(menu, "mnuBarGift");
  connect(AddItem(menu, "mnuImportGift", tr("&Import GIFT\u2026", "quizmake File menu")), &QAction::triggered, this,
          &CreatorWindow::importGift);
  connect(AddItem(menu, "mnuExportGift", tr("Ex&port as GIFT\u2026", "quizmake File menu")), &QAction::triggered, this,
          &CreatorWindow::exportGift);
  connect(AddItem(menu, "mnuExportWeb", tr("Export as &web page\u2026", "quizmake File menu")), &QAction::triggered,
          this, &CreatorWindow::exportWebPage);
  connect(AddItem(menu, "mnuExportScorm", tr("Export as &LMS package (SCORM)\u2026", "quizmake File menu")),
          &QAction::triggered, this, &CreatorWindow::exportScormPackage);
  AddSeparator(menu, "mnuBarPrint");
  connect(AddItem(menu, "mnuPrintAnswerKey", tr("Print answer &key\u2026", "quizmake File menu")), &QAction::triggered,
          this, [this] { printSheet(Sheet::AnswerKey); });
  connect(AddItem(menu, "mnuPrintWorksheet", tr("Print works&heet\u2026", "quizmake File menu")), &QAction::triggered,
          this, [this] { printSheet(Sheet::Worksheet); });
  AddSeparator(menu, "mnuBar1");
  // Exit closes the window instead of ending the program directly, so closeEvent still asks its
  // question and stores the window state.
  connect(AddItem(menu, "mnuExit", tr("E&xit", "quizmake File menu")), &QAction::triggered, this, &QWidget::close);
}

// The items from Cut to Replace get no connection here, since EditCommands works them; it is
// created once they are all in the menu. Undo, Redo and Select All go straight to the editor's own
// slots.
void CreatorWindow::buildEditMenu() {
  QMenu* menu = menuBar()->addMenu(tr("&Edit", "quizmake menu bar"));
  menu->setObjectName(QStringLiteral("mnuEdit"));
  AddItem(menu, "mnuCut", tr("&Cut", "quizmake Edit menu"));
  AddItem(menu, "mnuCopy", tr("C&opy", "quizmake Edit menu"));
  AddItem(menu, "mnuPaste", tr("&Paste", "quizmake Edit menu"));
  AddItem(menu, "mnuDelete", tr("&Delete", "quizmake Edit menu"));
  AddSeparator(menu, "mnuBar");
  AddItem(menu, "mnuFind", tr("&Find", "quizmake Edit menu"), QKeySequence(Qt::CTRL | Qt::Key_F));
  AddItem(menu, "mnuNext", tr("Find &Next", "quizmake Edit menu"), QKeySequence(Qt::Key_F3));
  AddItem(menu, "mnuReplace", tr("&Replace", "quizmake Edit menu"));
  // Owned by the window; it works the items through their signals.
  new EditCommands(menu, editor_, dialogs_, this);
  AddSeparator(menu, "mnuBar2");
  QAction* undo = AddItem(menu, "mnuUndo", tr("&Undo", "quizmake Edit menu"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  QAction* redo =
      AddItem(menu, "mnuRedo", tr("&Redo", "quizmake Edit menu"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  QAction* selectAll =
      AddItem(menu, "mnuSelectAll", tr("Select &All", "quizmake Edit menu"), QKeySequence(Qt::CTRL | Qt::Key_A));
  connect(undo, &QAction::triggered, editor_, &QPlainTextEdit::undo);
  connect(redo, &QAction::triggered, editor_, &QPlainTextEdit::redo);
  connect(selectAll, &QAction::triggered, editor_, &QPlainTextEdit::selectAll);
  // The editor signals only a change in what can be undone or redone. At the start there is
  // nothing of either, so the items begin disabled and the signals take over from there.
  undo->setEnabled(false);
  redo->setEnabled(false);
  connect(editor_, &QPlainTextEdit::undoAvailable, undo, &QAction::setEnabled);
  connect(editor_, &QPlainTextEdit::redoAvailable, redo, &QAction::setEnabled);
}

void CreatorWindow::buildViewMenu() {
  QMenu* menu = menuBar()->addMenu(tr("&View", "quizmake menu bar"));
  menu->setObjectName(QStringLiteral("mnuView"));
  QAction* numbers = AddToggle(menu, "mnuLineNumbers", tr("&Line numbers", "quizmake View menu"), kLineNumbersKey);
  connect(numbers, &QAction::toggled, editor_, &QuizEditor::setLineNumbersShown);
  // The toggled signal reports later changes only, so the stored choice has to be handed to the
  // editor once here; the same goes for the font below.
  editor_->setLineNumbersShown(numbers->isChecked());
  QAction* fixed = AddToggle(menu, "mnuFixedFont", tr("&Fixed-width font", "quizmake View menu"), kFixedFontKey);
  connect(fixed, &QAction::toggled, editor_, &QuizEditor::setFixedWidthFont);
  editor_->setFixedWidthFont(fixed->isChecked());
  // Kept as a member and not connected to anything more: the Insert items read its state at the
  // moment they are chosen.
  explanationLines_ = AddToggle(menu, "mnuExplanationLines",
                                tr("Skeletons with &explanation lines", "quizmake View menu"), kExplanationLinesKey);
  // The dock's own action is used because Qt keeps its check mark right however the panel is shown
  // or hidden, be it by this item, its close button or checkSavedFile.
  QAction* panel = results_->toggleViewAction();
  panel->setObjectName(QStringLiteral("mnuTestResults"));
  panel->setText(tr("&Test results", "quizmake View menu"));
  menu->addAction(panel);
}

// The items come from the table of kinds in the order of insertPosition, so a new kind in that
// table needs no change here.
void CreatorWindow::buildInsertMenu() {
  QMenu* menu = menuBar()->addMenu(tr("&Insert", "quizmake menu bar"));
  menu->setObjectName(QStringLiteral("mnuInsertQ"));
  for (const CreatorKind* kind : CreatorKindsBy(&CreatorKind::insertPosition)) {
    const SectionDefinition section = kind->definition();
    QAction* action = menu->addAction(tr(kind->insertCaption.source, kind->insertCaption.comment));
    action->setObjectName(section.menuItemName);
    // The section is captured by value, as the loop's variable is gone by the time the item is
    // chosen.
    connect(action, &QAction::triggered, this,
            [this, section] { RunInsertCommand(section, *editor_, dialogs_, explanationLines_->isChecked()); });
  }
  menu->addSeparator();
  connect(AddItem(menu, "mnuSettings", tr("&Settings", "quizmake Insert menu")), &QAction::triggered, this,
          [this] { RunInsertSettings(*editor_, dialogs_); });
}

void CreatorWindow::buildClassResultsMenu() {
  QMenu* menu = menuBar()->addMenu(tr("&Results", "quizmake menu bar"));
  menu->setObjectName(QStringLiteral("mnuResults"));
  connect(AddItem(menu, "mnuOpenClassResults", tr("Open class &results\u2026", "quizmake Results menu")),
          &QAction::triggered, this, &CreatorWindow::openClassResultsFiles);
  connect(AddItem(menu, "mnuOpenResultsFolder", tr("Open results &folder\u2026", "quizmake Results menu")),
          &QAction::triggered, this, &CreatorWindow::openClassResultsFolder);
}

void CreatorWindow::openClassResultsFiles() {
  //: Keep "|*.bqresults.json": the part after "|" is the file pattern.
  const std::optional<QStringList> files =
      dialogs_.openFiles({tr("Open class results"), tr("Brightquill results|*.bqresults.json"), QString(),
                          QStringLiteral("json"), QString()});
  // A cancelled dialog gives no list; neither that nor an empty list opens anything.
  if (files && !files->isEmpty()) OpenClassResults(dialogs_, this, *files);
}

void CreatorWindow::openClassResultsFolder() {
  const std::optional<QString> folder = dialogs_.chooseFolder(tr("Open results folder"), QString());
  // The folder is passed as a list of one entry, because OpenClassResults takes files and folders
  // alike.
  if (folder) OpenClassResults(dialogs_, this, {*folder});
}

void CreatorWindow::buildHelpMenu() {
  QMenu* menu = menuBar()->addMenu(tr("&Help", "quizmake menu bar"));
  menu->setObjectName(QStringLiteral("mnuHelp"));
  connect(AddItem(menu, "mnuContents", tr("&Contents", "quizmake Help menu")), &QAction::triggered, this,
          &CreatorWindow::showHelpContents);
  connect(AddItem(menu, "mnuAbout", tr("&About", "quizmake Help menu")), &QAction::triggered, this,
          &CreatorWindow::showAbout);
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &CreatorWindow::showHelpTopic);
}

// Call it once the window is shown. The whole command line is taken as one path, so a path with
// blanks works without quotes. The ending of a results file is tested first, and in that case the
// editor stays empty.
void CreatorWindow::startUp(const QString& commandLine) {
  // A results file opened from the desktop shows the class results.
  const QString given = quizfile::TrimBlanks(commandLine);
  if (given.endsWith(QLatin1String(quizfile::kResultsSuffix), Qt::CaseInsensitive)) {
    OpenClassResults(dialogs_, this, {given});
    return;
  }
  const QString name = StartUpFileFromCommandLine(commandLine);
  // The file is shown but does not become the current file: Save asks for a
  // name, so a quiz opened from elsewhere is not overwritten unawares.
  if (!name.isEmpty()) loadInto(name);
}

// Both forms keep the "[*]" mark, without which Qt has no place to show unsaved changes. The
// two-argument form of arg fills both places in one pass, so a path that itself holds "%1" is
// shown as it is.
void CreatorWindow::setCaptionFile(const QString& path) {
  setWindowTitle(path.isEmpty() ? QStringLiteral("%1[*]").arg(kCreatorTitle)
                                : QStringLiteral("%1 - %2[*]").arg(kCreatorTitle, path));
}

// Keeps the path, the watch, the title and the recent list in agreement, so change the current
// file through here. An empty path means a quiz without a file: it is passed on to the watch and
// the title but does not enter the recent list.
void CreatorWindow::setCurrentFile(const QString& path) {
  currentFile_ = path;
  openFileWatch_->watch(currentFile_);
  setCaptionFile(currentFile_);
  if (!currentFile_.isEmpty()) rememberRecentFile(currentFile_);
}

// Call it after the text has been loaded or written, since a later change to the text sets the
// document's flag again.
void CreatorWindow::markSaved() {
  editor_->document()->setModified(false);
  // Loading new text clears the flag without saying so.
  setWindowModified(false);
}

// True means that the caller may replace or drop the text. It asks nothing when there are no
// unsaved changes.
bool CreatorWindow::confirmUnsavedChanges() {
  if (!editor_->document()->isModified()) return true;
  switch (dialogs_.showMessage(tr(kUnsavedChangesQuestion), kCreatorTitle, MessageButtons::YesNoCancel,
                               MessageIcon::Exclamation, MessageAnswer::Yes)) {
    // save() returns nothing, so the flag tells how it went: a cancelled dialog, a refused
    // overwrite or a failed write leaves the document modified, and the caller must then stop.
    case MessageAnswer::Yes: save(); return !editor_->document()->isModified();
    case MessageAnswer::No: return true;
    default: return false;
  }
}

// Reads the whole file before touching the editor, so a failure leaves the old text in place. It
// does not set the current file: openPath does that afterwards, startUp leaves it out on purpose,
// and offerReload loads the file that is current already.
bool CreatorWindow::loadInto(const QString& path) {
  const ReadResult read = ReadQuizFile(path);
  if (!read.text) {
    dialogs_.showMessage(OpenFailureMessage(path, read.reason), kCreatorTitle, MessageButtons::Ok,
                         MessageIcon::Exclamation);
    return false;
  }
  editor_->setFileText(*read.text);
  markSaved();
  return true;
}

// With the current file emptied, the next Save goes through saveAs and asks for a name, instead of
// writing the new text over the quiz that was open.
void CreatorWindow::newFile() {
  if (!confirmUnsavedChanges()) return;
  editor_->setText(QString());
  markSaved();
  setCurrentFile(QString());
}

void CreatorWindow::openFile() {
  if (!confirmUnsavedChanges()) return;
  const std::optional<QString> path =
      dialogs_.openFile({tr("Open quiz"), tr(kQuizFilter), FolderOf(currentFile_), kQuizExtension, currentFile_});
  if (!path || path->isEmpty()) return;
  openPath(*path);
}

void CreatorWindow::openRecentFile(const QString& path) {
  if (confirmUnsavedChanges()) openPath(path);
}

// The current file changes only after a successful load; otherwise Save would write the old text
// to the path that could not be read.
void CreatorWindow::openPath(const QString& path) {
  if (loadInto(path)) setCurrentFile(path);
}

// Removing the path before putting it in front moves a known file up without listing it twice:
// with A, B, C stored, opening B gives B, A, C. What lies beyond kRecentFileCount falls off the
// end.
void CreatorWindow::rememberRecentFile(const QString& path) {
  QSettings settings = CreatorSettings();
  QStringList files = settings.value(kRecentFilesKey).toStringList();
  files.removeAll(path);
  files.prepend(path);
  settings.setValue(kRecentFilesKey, QStringList(files.mid(0, kRecentFileCount)));
  fillRecentMenu();
}

// Builds the menu anew from the stored list, so no second copy has to be kept in step. The limit
// is applied here too, in case the stored list is longer. Numbers start at 1: the first file's
// item is named mnuRecent1.
void CreatorWindow::fillRecentMenu() {
  recentMenu_->clear();
  const QStringList files = CreatorSettings().value(kRecentFilesKey).toStringList();
  for (qsizetype i = 0; i < files.size() && i < kRecentFileCount; ++i) {
    QAction* item = recentMenu_->addAction(u'&' + QString::number(i + 1) + u' ' + files[i]);
    item->setObjectName(QStringLiteral("mnuRecent") + QString::number(i + 1));
    connect(item, &QAction::triggered, this, [this, path = files[i]] { openRecentFile(path); });
  }
  recentMenu_->setEnabled(!files.isEmpty());
}

// Asks for the quiz itself and proposes its current path; the exports call the other form with
// their own title, filter and name.
std::optional<QString> CreatorWindow::askSavePath() {
  return askSavePath({tr("Save quiz as"), tr(kQuizFilter), FolderOf(currentFile_), kQuizExtension, currentFile_});
}

// Gives a path only when the teacher has chosen one and agreed to replace a file already there. An
// empty answer brings a message and the dialog again. Cancelling, or refusing to replace, gives
// std::nullopt, so callers need only one test to stop.
std::optional<QString> CreatorWindow::askSavePath(const platform::FileDialogRequest& request) {
  std::optional<QString> path = dialogs_.saveFile(request);
  for (; path && path->isEmpty(); path = dialogs_.saveFile(request))
    dialogs_.showMessage(tr("You did not select a file."), kCreatorTitle);
  if (!path) return std::nullopt;
  if (QFileInfo::exists(*path) &&
      dialogs_.showMessage(tr("File already exists. Replace?"), tr("Are you sure?"), MessageButtons::YesNo,
                           MessageIcon::Exclamation) != MessageAnswer::Yes)
    return std::nullopt;
  return path;
}

// Returns true only when the editor's text is on disk. On a refusal or a failed write the text
// stays marked as modified, so that closing still asks about it. The current file is not changed
// here; saveAs and saveForTest set it after a true result.
bool CreatorWindow::writeTo(const QString& path) {
  // Has to come before the write, which would itself replace what the other program left there.
  if (!mayOverwrite(path)) return false;
  const FileResult written = WriteQuizFile(path, editor_->fileText());
  if (!written.ok) {
    dialogs_.showMessage(SaveFailureMessage(path, written.reason), kCreatorTitle, MessageButtons::Ok,
                         MessageIcon::Exclamation);
    return false;
  }
  // Tells the watch that this change is the window's own, so that it is not taken for another
  // program's. A path that is not watched, as in a save under a new name, gets its watch from
  // setCurrentFile.
  if (openFileWatch_->isWatched(path)) openFileWatch_->takeAsOwn();
  markSaved();
  return true;
}

// Only the watched file can have changed behind the editor's back; for other paths askSavePath has
// already asked about replacing. The box proposes No, so pressing Enter does not overwrite the
// other program's work.
bool CreatorWindow::mayOverwrite(const QString& path) {
  if (!openFileWatch_->isWatched(path) || !openFileWatch_->changedOnDisk()) return true;
  return dialogs_.showMessage(tr(kChangedElsewhereQuestion), kCreatorTitle, MessageButtons::YesNo,
                              MessageIcon::Exclamation, MessageAnswer::No) == MessageAnswer::Yes;
}

// Stays silent while the text has unsaved changes, as a reload would lose them; mayOverwrite
// raises the matter at the next save. The box lets events run while it is open, so askingReload_
// keeps a second report from opening another box on top.
void CreatorWindow::offerReload() {
  if (editor_->document()->isModified() || askingReload_) return;
  askingReload_ = true;
  const bool reload = dialogs_.showMessage(tr(kReloadQuestion).arg(currentFile_), kCreatorTitle, MessageButtons::YesNo,
                                           MessageIcon::Question, MessageAnswer::Yes) == MessageAnswer::Yes;
  askingReload_ = false;
  // The file counts as the window's own only after it was loaded. After a No or a failed read the
  // watch is told nothing, which leaves mayOverwrite able to ask before a save.
  if (reload && loadInto(currentFile_)) openFileWatch_->takeAsOwn();
}

// A quiz without a file is handed over before anything is done to the text, because saveAs removes
// the tabs and moves the caret itself.
void CreatorWindow::save() {
  if (currentFile_.isEmpty()) {
    saveAs();
    return;
  }
  // Must come before writeTo, which takes the text straight from the editor.
  RemoveTabs(*editor_);
  editor_->setCaret(0);
  writeTo(currentFile_);
}

// The text is made ready before the dialog opens, so the tabs are gone even if the dialog is then
// cancelled.
void CreatorWindow::saveAs() {
  RemoveTabs(*editor_);
  editor_->setCaret(0);
  const std::optional<QString> path = askSavePath();
  if (!path || !writeTo(*path)) return;
  // Reached only after a successful write, so a cancelled or failed save keeps the earlier file as
  // the current one.
  setCurrentFile(*path);
}

// The flag only picks the icon: information when everything was carried over, an exclamation mark
// when something was left out.
void CreatorWindow::showGiftReport(const QStringList& lines, bool complete) {
  dialogs_.showMessage(lines.join(u'\n'), kCreatorTitle, MessageButtons::Ok,
                       complete ? MessageIcon::Information : MessageIcon::Exclamation);
}

// Tells three outcomes apart: no quiz text at all means the file holds no GIFT question, an empty
// text means that none could be carried over, and any other text replaces the editor's. Only the
// last one changes the current file.
void CreatorWindow::importGift() {
  if (!confirmUnsavedChanges()) return;
  const std::optional<QString> path =
      dialogs_.openFile({tr("Import GIFT"), tr(kGiftFilter), FolderOf(currentFile_), kGiftExtension, QString()});
  if (!path || path->isEmpty()) return;
  const ReadResult read = ReadQuizFile(*path);
  if (!read.text) {
    dialogs_.showMessage(tr("Cannot open the GIFT file %1: %2.").arg(*path, read.reason), kCreatorTitle,
                         MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  // The quiz has no file yet: its pictures go where it is most likely saved,
  // beside the GIFT file.
  const quizfile::GiftImport imported = quizfile::ImportGift(*read.text, {GiftPicturesFor(*path, FolderOf(*path))});
  if (!imported.quizText) {
    showGiftReport(QStringList{tr("%1 holds no GIFT question.").arg(*path)} + imported.report.leftOut, false);
    return;
  }
  // Nothing carried over leaves the editor as it was.
  if (!imported.quizText->isEmpty()) {
    editor_->setFileText(*imported.quizText);
    setCurrentFile(QString());
    // New text that no file holds yet: closing or New asks about it.
    editor_->document()->setModified(true);
    // Set by hand for the same reason as in markSaved: loading can change the document's flag
    // without a signal, and the title would then miss it.
    setWindowModified(true);
  }
  showGiftReport(imported.report.lines(), imported.report.complete());
}

// Writes what the editor holds now, unsaved changes included, and leaves the modified flag alone.
// The copy is deleted together with the folder, so the caller must keep the folder object alive as
// long as it uses the path. A failure has already been shown when std::nullopt comes back.
std::optional<QString> CreatorWindow::writeTextCopy(const QTemporaryDir& folder, const QString& name) {
  const QString copy = folder.filePath(name);
  const FileResult written = WriteQuizFile(copy, editor_->fileText());
  if (written.ok) return copy;
  dialogs_.showMessage(SaveFailureMessage(copy, written.reason), kCreatorTitle, MessageButtons::Ok,
                       MessageIcon::Exclamation);
  return std::nullopt;
}

// Needs no save of the quiz first, as it converts a temporary copy. The path is asked for only
// after the conversion, so the teacher does not choose a name for nothing.
void CreatorWindow::exportGift() {
  const QTemporaryDir folder;
  const std::optional<QString> copy = writeTextCopy(folder, QStringLiteral("export.thq"));
  if (!copy) return;
  const quizfile::GiftExport exported = quizfile::ExportGift(*copy);
  if (!exported.giftText) {
    dialogs_.showMessage(tr("This quiz holds no question to export as GIFT."), kCreatorTitle);
    return;
  }
  // Every question was left out: there is nothing to save, only the report.
  if (exported.giftText->isEmpty()) {
    showGiftReport(exported.report.lines(), false);
    return;
  }
  const std::optional<QString> path = askSavePath(
      {tr("Export as GIFT"), tr(kGiftFilter), FolderOf(currentFile_), kGiftExtension, GiftNameFor(currentFile_)});
  if (!path) return;
  // Writes directly and not through writeTo, which would write the editor's text and mark the quiz
  // as saved.
  const FileResult saved = WriteQuizFile(*path, *exported.giftText);
  if (!saved.ok) {
    dialogs_.showMessage(tr("Cannot save the GIFT file %1: %2. The file was not saved.").arg(*path, saved.reason),
                         kCreatorTitle, MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  showGiftReport(exported.report.lines(), exported.report.complete());
}

// The quiz as saved and checked as Test checks it; only a quiz the checks
// find no fault in becomes a page.
void CreatorWindow::exportWebPage() {
  if (!saveForTest()) return;
  TestRunSink sink(dialogs_, true);
  checkSavedFile(sink);
  // Any finding stops the export, a warning too, whereas Play asks only about errors. The results
  // list already shows the reasons, so no further message is needed.
  if (!sink.findings().isEmpty()) return;
  const std::optional<QString> path = askSavePath({tr("Export as web page"), tr(kWebPageFilter), FolderOf(currentFile_),
                                                   kWebPageExtension, NameBeside(currentFile_, kWebPageExtension)});
  if (!path) return;
  // The empty language is what the command line passes when --language is not given: the page then
  // follows the browser's language.
  const WebExport exported = ExportWebPage(currentFile_, *path, QString(), platform::ProgramDataFolder());
  if (!exported.page) {
    dialogs_.showMessage(exported.failure, kCreatorTitle, MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  if (exported.leftOut.isEmpty()) {
    dialogs_.showMessage(tr("The web page %1 was written. It plays the quiz in any browser.").arg(*path), kCreatorTitle,
                         MessageButtons::Ok, MessageIcon::Information);
    return;
  }
  dialogs_.showMessage(tr("The web page %1 was written without:").arg(*path) + u'\n' + exported.leftOut.join(u'\n'),
                       kCreatorTitle, MessageButtons::Ok, MessageIcon::Exclamation);
}

// As the web page: only a quiz that Test's checks find no fault in. The
// version comes first, since it decides nothing about the file's name.
void CreatorWindow::exportScormPackage() {
  if (!saveForTest()) return;
  TestRunSink sink(dialogs_, true);
  checkSavedFile(sink);
  if (!sink.findings().isEmpty()) return;
  const MessageAnswer version = dialogs_.showMessage(
      tr("Which SCORM version should the package follow?\n\nYes: SCORM 1.2, which every learning platform "
         "imports.\nNo: SCORM 2004 4th Edition."),
      tr("Export as LMS package"), MessageButtons::YesNoCancel, MessageIcon::Question, MessageAnswer::Yes);
  // Leaves before a path is asked for. After this line the answer is taken as Yes or No, which is
  // what the choice of version below relies on.
  if (version == MessageAnswer::Cancel) return;
  const std::optional<QString> path =
      askSavePath({tr("Export as LMS package"), tr(kScormFilter), FolderOf(currentFile_), kScormExtension,
                   NameBeside(currentFile_, kScormExtension)});
  if (!path) return;
  ScormOptions options;
  options.version = version == MessageAnswer::Yes ? ScormVersion::Scorm12 : ScormVersion::Scorm2004;
  const ScormExport exported = ExportScormPackage(currentFile_, *path, options, platform::ProgramDataFolder());
  if (!exported.package) {
    dialogs_.showMessage(exported.failure, kCreatorTitle, MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  if (exported.leftOut.isEmpty()) {
    dialogs_.showMessage(
        tr("The LMS package %1 was written. Upload it to your learning platform as a SCORM package.").arg(*path),
        kCreatorTitle, MessageButtons::Ok, MessageIcon::Information);
    return;
  }
  dialogs_.showMessage(tr("The LMS package %1 was written without:").arg(*path) + u'\n' + exported.leftOut.join(u'\n'),
                       kCreatorTitle, MessageButtons::Ok, MessageIcon::Exclamation);
}

// Prints the text as it stands in the editor, saved or not, by reading a temporary copy. The
// checks of Test are not run; the readers' messages take their place.
void CreatorWindow::printSheet(Sheet sheet) {
  const QTemporaryDir folder;
  const std::optional<QString> copy = writeTextCopy(folder, QStringLiteral("print.thq"));
  if (!copy) return;
  quizfile::CollectingMessageSink sink;
  const PaperSections sections = ReadPaperSections(*copy, sink);
  // Tested before the messages are shown, because asking whether to print the rest makes no sense
  // when there is no rest. That question lists at most the first five messages: of eight, the last
  // three are not shown.
  if (PaperQuestionCount(sections) == 0) {
    dialogs_.showMessage(tr("This quiz holds no question to print."), kCreatorTitle);
    return;
  }
  // What the player cannot read is left out of the pages too; the teacher
  // decides whether the rest is worth printing.
  if (!sink.messages.isEmpty() &&
      dialogs_.showMessage(tr("Some of this quiz cannot be read and is left out:\n\n%1\n\nPrint the rest?")
                               .arg(sink.messages.mid(0, 5).join(u'\n')),
                           kCreatorTitle, MessageButtons::YesNo, MessageIcon::Exclamation) != MessageAnswer::Yes)
    return;
  const QFileInfo quiz(currentFile_);
  // The name appears in the print job's title: "week1.thq" gives "week1 - worksheet" for a
  // worksheet, and a quiz without a file uses the translated word for quiz.
  const QString quizName = currentFile_.isEmpty() ? tr("quiz") : quiz.completeBaseName();
  const QString documentName = sheet == Sheet::AnswerKey ? tr("%1 - answer key").arg(quizName)
                                                         : tr("%1 - worksheet").arg(quizName);
  printer_->printDocument(PaperDocument(sheet, sections, {quiz.fileName(), QDate::currentDate(), QLocale()}),
                          documentName);
}

// Answers for the section checks whether the text holds a kind's marker. It asks the editor, not
// the file, which is sound only because saveForTest has just written that same text.
bool CreatorWindow::editorHoldsMarker(quizfile::SectionKind kind) {
  if (editor_->find(quizfile::MarkerOf(kind)) < 0) return false;
  // The find selected the marker; with the caret back at the start the next
  // find covers the whole text again.
  editor_->setCaret(0);
  return true;
}

// Saves the text under a path the teacher confirms each time, even when nothing has changed. True
// means that currentFile_ is set and holds the editor's text, which checkSavedFile, startPlayer
// and the exports depend on; after false the caller must stop.
bool CreatorWindow::saveForTest() {
  if (editor_->textLength() == 0) {
    dialogs_.showMessage(NoQuestionsMessage(), kCreatorTitle);
    return false;
  }
  // Only adds a sentence to the question, so that the teacher knows the save would write the same
  // text again; the save itself is not skipped.
  const bool unchanged = !currentFile_.isEmpty() && !editor_->document()->isModified();
  const QString question =
      unchanged
          ? tr("%1\n\nThe text has not changed since %2 was last opened or saved.").arg(tr(kSaveFirst), currentFile_)
          : tr(kSaveFirst);
  if (dialogs_.showMessage(question, tr("Save file"), MessageButtons::YesNo, MessageIcon::Exclamation) !=
      MessageAnswer::Yes) {
    dialogs_.showMessage(tr("I cannot test file until it is saved."), kCreatorTitle);
    return false;
  }
  // Besides dropping any selection, this puts the caret where the marker searches of the checks
  // have to begin.
  editor_->setCaret(0);
  const std::optional<QString> path = askSavePath();
  // Tabs stay in this save; from now on Save writes this file.
  if (!path || !writeTo(*path)) return false;
  setCurrentFile(*path);
  return true;
}

// Call it only after saveForTest has returned true. It runs the checks on the file, keeps the
// counts for the summary, and shows the findings both in the editor and in the list. The caller's
// sink still holds them afterwards, so the caller can decide how to go on.
void CreatorWindow::checkSavedFile(TestRunSink& sink) {
  questionCounts_ = RunSectionChecks(
      currentFile_, [this](quizfile::SectionKind kind) { return editorHoldsMarker(kind); }, sink);
  QList<int> lines;
  for (const quizfile::Finding& finding : sink.findings())
    if (finding.line != quizfile::kNoLine) lines.append(finding.line);
  editor_->markLines(lines);
  results_->showResults(sink.findings(), TestSummary(questionCounts_));
  results_->show();
}

// The summary box comes last and appears whatever the checks found.
void CreatorWindow::runTest() {
  if (!saveForTest()) return;
  TestRunSink sink(dialogs_, true);
  checkSavedFile(sink);
  dialogs_.showMessage(TestSummary(questionCounts_), kCreatorTitle);
}

// Unlike the exports, it lets a quiz with errors through if the teacher agrees. The player is
// given the saved file, so it plays the text that was checked.
void CreatorWindow::play() {
  if (!saveForTest()) return;
  // The findings go to the results list; the question below points there.
  TestRunSink sink(dialogs_, false);
  checkSavedFile(sink);
  // Warnings stand in the list without a question: the player still plays.
  if (sink.foundErrors() &&
      dialogs_.showMessage(tr("The checks found problems in this quiz; the Test results list shows them. "
                              "Play it anyway?"),
                           kCreatorTitle, MessageButtons::YesNo, MessageIcon::Exclamation) != MessageAnswer::Yes)
    return;
  startPlayer(currentFile_);
}

// The player's path is looked up at each start, so a player installed while the window is open is
// found. An error number of 0 means that it was started; nothing here waits for it to end.
void CreatorWindow::startPlayer(const QString& quizPath) {
  const QString player = PlayerProgram(playerFolder_);
  if (player.isEmpty()) {
    dialogs_.showMessage(tr("The player, quizplay, was found neither beside this program nor on the PATH."),
                         kCreatorTitle, MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  const platform::LaunchResult started = launcher_.start(player, quizPath, {});
  if (started.errorNumber != 0)
    dialogs_.showMessage(tr("Cannot start %1: error %2").arg(player, QString::number(started.errorNumber)),
                         kCreatorTitle, MessageButtons::Ok, MessageIcon::Exclamation);
}

void CreatorWindow::showHelpContents() { help_.showContents(helpFile_, this); }

// F1 in the Test results tells about them; in the editor, the help starts at
// its contents, as the editor is the whole window.
void CreatorWindow::showHelpTopic() {
  // No widget has the focus when another program is in front, hence the test for null. The list is
  // a child of the panel, so the panel's descendants have to count as well as the panel itself.
  const QWidget* focused = QApplication::focusWidget();
  const bool inResults = focused && (focused == results_ || results_->isAncestorOf(focused));
  help_.showTopic(helpFile_, inResults ? QStringLiteral("results") : QString(), this);
}

void CreatorWindow::showAbout() {
  QDialog* box = CreateCreatorAboutBox(this);
  platform::KeepOnScreen(box);
  box->exec();
  // The window is the box's parent and would delete it only when it is destroyed itself; without
  // this line each look at the box would leave one more behind.
  delete box;
}

void CreatorWindow::closeEvent(QCloseEvent* event) {
  // Unsaved changes get the question that New and Open ask, so that they can
  // be saved on the way out; without any, the plain quit question.
  const bool quit = editor_->document()->isModified()
                        ? confirmUnsavedChanges()
                        : dialogs_.showMessage(tr("Quit? Did you save your file? Click no for another chance."),
                                               kCreatorTitle, MessageButtons::YesNo, MessageIcon::Question,
                                               MessageAnswer::No) == MessageAnswer::Yes;
  // Ignoring the event keeps the window open. Closing the help and storing the layout wait until
  // the answer is known, so a refused quit leaves both as they were.
  if (!quit) {
    event->ignore();
    return;
  }
  help_.quit(helpFile_);
  // The constructor reads this value back at the next start to restore the panel's place.
  CreatorSettings().setValue(kWindowStateKey, saveState());
  event->accept();
}

}  // namespace creator
