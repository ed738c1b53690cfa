#include "creator/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>

#include "creator/creator_title.h"
#include "creator/edit_commands.h"
#include "creator/insert_command.h"
#include "creator/quiz_file_io.h"
#include "creator/section_definition.h"
#include "creator/text_edits.h"
#include "platform/design.h"
#include "platform/dialog_message_sink.h"
#include "platform/svg_icon.h"
#include "quizfile/gift_mapping.h"
#include "quizfile/text_rules.h"

namespace creator {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::Twips;

namespace {

const QString kQuizFilter = QStringLiteral("THQ Files |*.thq");
const QString kQuizExtension = QStringLiteral("thq");
const QString kGiftFilter = QStringLiteral("GIFT files|*.gift *.txt");
const QString kGiftExtension = QStringLiteral("gift");
const QString kUnsavedChangesQuestion = QStringLiteral("The quiz has changes that are not saved. Save them first?");

QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = QKeySequence()) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QLatin1String(name));
  action->setShortcut(shortcut);
  return action;
}

void AddSeparator(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QLatin1String(name)); }

QString FolderOf(const QString& path) { return path.isEmpty() ? QString() : QFileInfo(path).absolutePath(); }

// The quiz's name with the GIFT extension, as the export proposes it.
QString GiftNameFor(const QString& quizPath) {
  if (quizPath.isEmpty()) return QString();
  const QFileInfo info(quizPath);
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".gift"));
}

}  // namespace

QString StartUpFileFromCommandLine(const QString& commandLine) {
  QString name = commandLine;
  name.replace(u'"', u' ');
  name = quizfile::TrimBlanks(name);
  return name.contains(QStringLiteral(".thq"), Qt::CaseSensitive) ? name : QString();
}

CreatorWindow::CreatorWindow(platform::DialogService& dialogs, platform::HelpService& help,
                             const QString& programFolder, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      help_(help),
      helpFile_(platform::HelpFilePath(programFolder, QStringLiteral("quizmake.hlp"))),
      editor_(new QuizEditor(this)) {
  setObjectName(QStringLiteral("frmCreator"));
  // "[*]" shows as "*" while the text has unsaved changes.
  setWindowTitle(QStringLiteral("%1[*]").arg(kCreatorTitle));
  setWindowIcon(platform::SvgIcon(QStringLiteral(":/icons/quizmake.svg")));
  // As the central widget the editor fills the client area at every size.
  setCentralWidget(editor_);
  buildMenus();
  connect(editor_->document(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
  move(Twips(1785), Twips(2250));
  resize(Twips(8385), Twips(6435));
}

void CreatorWindow::buildMenus() {
  buildFileMenu();
  buildEditMenu();
  buildInsertMenu();
  // A menu title that is itself the command.
  QAction* test = menuBar()->addAction(QStringLiteral("&Test"));
  test->setObjectName(QStringLiteral("mnuTest"));
  connect(test, &QAction::triggered, this, &CreatorWindow::runTest);
  buildHelpMenu();
}

void CreatorWindow::buildFileMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&File"));
  menu->setObjectName(QStringLiteral("mnuFile"));
  connect(AddItem(menu, "mnuNew", QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N)), &QAction::triggered,
          this, &CreatorWindow::newFile);
  connect(AddItem(menu, "mnuOpen", QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O)),
          &QAction::triggered, this, &CreatorWindow::openFile);
  connect(AddItem(menu, "mnuSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S)),
          &QAction::triggered, this, &CreatorWindow::save);
  connect(AddItem(menu, "mnuSaveAs", QStringLiteral("S&ave as ...")), &QAction::triggered, this,
          &CreatorWindow::saveAs);
  AddSeparator(menu, "mnuBarGift");
  connect(AddItem(menu, "mnuImportGift", QStringLiteral("&Import GIFT\u2026")), &QAction::triggered, this,
          &CreatorWindow::importGift);
  connect(AddItem(menu, "mnuExportGift", QStringLiteral("Ex&port as GIFT\u2026")), &QAction::triggered, this,
          &CreatorWindow::exportGift);
  AddSeparator(menu, "mnuBar1");
  connect(AddItem(menu, "mnuExit", QStringLiteral("E&xit")), &QAction::triggered, this, &QWidget::close);
}

void CreatorWindow::buildEditMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Edit"));
  menu->setObjectName(QStringLiteral("mnuEdit"));
  AddItem(menu, "mnuCut", QStringLiteral("&Cut"));
  AddItem(menu, "mnuCopy", QStringLiteral("C&opy"));
  AddItem(menu, "mnuPaste", QStringLiteral("&Paste"));
  AddItem(menu, "mnuDelete", QStringLiteral("&Delete"));
  AddSeparator(menu, "mnuBar");
  AddItem(menu, "mnuFind", QStringLiteral("&Find"), QKeySequence(Qt::CTRL | Qt::Key_F));
  AddItem(menu, "mnuNext", QStringLiteral("Find &Next"), QKeySequence(Qt::Key_F3));
  AddItem(menu, "mnuReplace", QStringLiteral("&Replace"));
  // Owned by the window; it works the items through their signals.
  new EditCommands(menu, editor_, dialogs_, this);
}

void CreatorWindow::buildInsertMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Insert"));
  menu->setObjectName(QStringLiteral("mnuInsertQ"));
  for (const CreatorKind* kind : CreatorKindsBy(&CreatorKind::insertPosition)) {
    const SectionDefinition section = kind->definition();
    QAction* action = menu->addAction(QString::fromUtf16(kind->insertCaption));
    action->setObjectName(section.menuItemName);
    connect(action, &QAction::triggered, this, [this, section] { RunInsertCommand(section, *editor_, dialogs_); });
  }
}

void CreatorWindow::buildHelpMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("&Help"));
  menu->setObjectName(QStringLiteral("mnuHelp"));
  connect(AddItem(menu, "mnuContents", QStringLiteral("&Contents")), &QAction::triggered, this,
          &CreatorWindow::showHelpContents);
  connect(AddItem(menu, "mnuAbout", QStringLiteral("&About")), &QAction::triggered, this,
          &CreatorWindow::showAbout);
}

void CreatorWindow::startUp(const QString& commandLine) {
  const QString name = StartUpFileFromCommandLine(commandLine);
  // The file is shown but does not become the current file: Save asks for a
  // name, so a quiz opened from elsewhere is not overwritten unawares.
  if (!name.isEmpty()) loadInto(name);
}

void CreatorWindow::setCaptionFile(const QString& path) {
  setWindowTitle(path.isEmpty() ? QStringLiteral("%1[*]").arg(kCreatorTitle)
                                : QStringLiteral("%1 - %2[*]").arg(kCreatorTitle, path));
}

void CreatorWindow::setCurrentFile(const QString& path) {
  currentFile_ = path;
  setCaptionFile(currentFile_);
}

void CreatorWindow::markSaved() {
  editor_->document()->setModified(false);
  // Loading new text clears the flag without saying so.
  setWindowModified(false);
}

bool CreatorWindow::confirmUnsavedChanges() {
  if (!editor_->document()->isModified()) return true;
  switch (dialogs_.showMessage(kUnsavedChangesQuestion, kCreatorTitle, MessageButtons::YesNoCancel,
                               MessageIcon::Exclamation, MessageAnswer::Yes)) {
    case MessageAnswer::Yes:
      save();
      return !editor_->document()->isModified();
    case MessageAnswer::No: return true;
    default: return false;
  }
}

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

void CreatorWindow::newFile() {
  if (!confirmUnsavedChanges()) return;
  editor_->setText(QString());
  markSaved();
  setCurrentFile(QString());
}

void CreatorWindow::openFile() {
  if (!confirmUnsavedChanges()) return;
  const std::optional<QString> path = dialogs_.openFile(
      {QStringLiteral("Open quiz"), kQuizFilter, FolderOf(currentFile_), kQuizExtension, currentFile_});
  if (!path || path->isEmpty()) return;
  if (!loadInto(*path)) return;
  setCurrentFile(*path);
}

std::optional<QString> CreatorWindow::askSavePath() {
  return askSavePath(
      {QStringLiteral("Save quiz as"), kQuizFilter, FolderOf(currentFile_), kQuizExtension, currentFile_});
}

std::optional<QString> CreatorWindow::askSavePath(const platform::FileDialogRequest& request) {
  std::optional<QString> path = dialogs_.saveFile(request);
  for (; path && path->isEmpty(); path = dialogs_.saveFile(request))
    dialogs_.showMessage(QStringLiteral("You did not select a file."), kCreatorTitle);
  if (!path) return std::nullopt;
  if (QFileInfo::exists(*path) &&
      dialogs_.showMessage(QStringLiteral("File already exists. Replace?"), QStringLiteral("Are you sure?"),
                           MessageButtons::YesNo, MessageIcon::Exclamation) != MessageAnswer::Yes)
    return std::nullopt;
  return path;
}

bool CreatorWindow::writeTo(const QString& path) {
  const FileResult written = WriteQuizFile(path, editor_->fileText());
  if (!written.ok) {
    dialogs_.showMessage(SaveFailureMessage(path, written.reason), kCreatorTitle, MessageButtons::Ok,
                         MessageIcon::Exclamation);
    return false;
  }
  markSaved();
  return true;
}

void CreatorWindow::save() {
  if (currentFile_.isEmpty()) {
    saveAs();
    return;
  }
  RemoveTabs(*editor_);
  editor_->setCaret(0);
  writeTo(currentFile_);
}

void CreatorWindow::saveAs() {
  RemoveTabs(*editor_);
  editor_->setCaret(0);
  const std::optional<QString> path = askSavePath();
  if (!path || !writeTo(*path)) return;
  setCurrentFile(*path);
}

void CreatorWindow::showGiftReport(const QStringList& lines, bool complete) {
  dialogs_.showMessage(lines.join(u'\n'), kCreatorTitle, MessageButtons::Ok,
                       complete ? MessageIcon::Information : MessageIcon::Exclamation);
}

void CreatorWindow::importGift() {
  if (!confirmUnsavedChanges()) return;
  const std::optional<QString> path = dialogs_.openFile(
      {QStringLiteral("Import GIFT"), kGiftFilter, FolderOf(currentFile_), kGiftExtension, QString()});
  if (!path || path->isEmpty()) return;
  const ReadResult read = ReadQuizFile(*path);
  if (!read.text) {
    dialogs_.showMessage(QStringLiteral("Cannot open the GIFT file %1: %2.").arg(*path, read.reason), kCreatorTitle,
                         MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  const quizfile::GiftImport imported = quizfile::ImportGift(quizfile::ReadGift(*read.text));
  if (!imported.quizText) {
    showGiftReport(QStringList{QStringLiteral("%1 holds no GIFT question.").arg(*path)} + imported.report.leftOut,
                   false);
    return;
  }
  // Nothing carried over leaves the editor as it was.
  if (!imported.quizText->isEmpty()) {
    editor_->setFileText(*imported.quizText);
    setCurrentFile(QString());
    // New text that no file holds yet: closing or New asks about it.
    editor_->document()->setModified(true);
    setWindowModified(true);
  }
  showGiftReport(imported.report.lines(), imported.report.complete());
}

void CreatorWindow::exportGift() {
  // The readers read files: they read the text as a save would write it.
  const QTemporaryDir folder;
  const QString copy = folder.filePath(QStringLiteral("export.thq"));
  const FileResult written = WriteQuizFile(copy, editor_->fileText());
  if (!written.ok) {
    dialogs_.showMessage(SaveFailureMessage(copy, written.reason), kCreatorTitle, MessageButtons::Ok,
                         MessageIcon::Exclamation);
    return;
  }
  const quizfile::GiftExport exported = quizfile::ExportGift(copy);
  if (!exported.giftText) {
    dialogs_.showMessage(QStringLiteral("This quiz holds no question to export as GIFT."), kCreatorTitle);
    return;
  }
  // Every question was left out: there is nothing to save, only the report.
  if (exported.giftText->isEmpty()) {
    showGiftReport(exported.report.lines(), false);
    return;
  }
  const std::optional<QString> path = askSavePath({QStringLiteral("Export as GIFT"), kGiftFilter,
                                                   FolderOf(currentFile_), kGiftExtension, GiftNameFor(currentFile_)});
  if (!path) return;
  const FileResult saved = WriteQuizFile(*path, *exported.giftText);
  if (!saved.ok) {
    dialogs_.showMessage(
        QStringLiteral("Cannot save the GIFT file %1: %2. The file was not saved.").arg(*path, saved.reason),
        kCreatorTitle, MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  showGiftReport(exported.report.lines(), exported.report.complete());
}

bool CreatorWindow::editorHoldsMarker(quizfile::SectionKind kind) {
  if (editor_->find(quizfile::MarkerOf(kind)) < 0) return false;
  // The find selected the marker; with the caret back at the start the next
  // find covers the whole text again.
  editor_->setCaret(0);
  return true;
}

void CreatorWindow::runTest() {
  if (editor_->textLength() == 0) {
    dialogs_.showMessage(kNoQuestionsMessage, kCreatorTitle);
    return;
  }
  if (dialogs_.showMessage(QStringLiteral("I must save file first. OK to save?"), QStringLiteral("Save file"),
                           MessageButtons::YesNo, MessageIcon::Exclamation) != MessageAnswer::Yes) {
    dialogs_.showMessage(QStringLiteral("I cannot test file until it is saved."), kCreatorTitle);
    return;
  }
  editor_->setCaret(0);
  const std::optional<QString> path = askSavePath();
  // Tabs stay in this save; from now on Save writes this file.
  if (!path || !writeTo(*path)) return;
  setCurrentFile(*path);
  platform::DialogMessageSink sink(dialogs_, kCreatorTitle);
  questionCounts_ =
      RunSectionChecks(currentFile_, [this](quizfile::SectionKind kind) { return editorHoldsMarker(kind); }, sink);
  dialogs_.showMessage(TestSummary(questionCounts_), kCreatorTitle);
}

void CreatorWindow::showHelpContents() { help_.showContents(helpFile_, this); }

void CreatorWindow::showAbout() {
  QDialog* box = CreateCreatorAboutBox(this);
  box->exec();
  delete box;
}

void CreatorWindow::closeEvent(QCloseEvent* event) {
  if (dialogs_.showMessage(QStringLiteral("Quit? Did you save your file? Click no for another chance."),
                           kCreatorTitle, MessageButtons::YesNo, MessageIcon::Question,
                           MessageAnswer::No) != MessageAnswer::Yes) {
    event->ignore();
    return;
  }
  help_.quit(helpFile_);
  event->accept();
}

}  // namespace creator
