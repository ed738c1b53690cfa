#pragma once
// frmCreator: the teacher's editor window with its file, insert, test and help
// commands.

#include <QMainWindow>
#include <memory>

#include "creator/editor.h"
#include "creator/paper_layout.h"
#include "creator/test_command.h"
#include "platform/dialog_service.h"
#include "platform/help_service.h"
#include "platform/print_service.h"
#include "platform/program_launcher.h"
#include "quizfile/message_sink.h"

class QDialog;
class QMenu;
class QSettings;
class QTemporaryDir;

namespace creator {

class OpenFileWatch;
class TestResultsPanel;
class TestRunSink;

// How many files File > Recent files lists.
inline constexpr int kRecentFileCount = 8;

class CreatorWindow : public QMainWindow {
  Q_OBJECT
 public:
  // `programFolder` is where the help file lies; the player is looked for
  // first in `playerFolder` (empty: this program's own folder), and
  // `launcher` starts it.
  CreatorWindow(platform::DialogService& dialogs, platform::HelpService& help, platform::ProgramLauncher& launcher,
                const QString& programFolder, const QString& playerFolder = QString(), QWidget* parent = nullptr);

  // The window's load: `commandLine` is what followed the program's name.
  void startUp(const QString& commandLine);

  QuizEditor* editor() const { return editor_; }
  const QString& currentFile() const { return currentFile_; }
  const QuestionCounts& questionCounts() const { return questionCounts_; }
  TestResultsPanel* testResults() const { return results_; }

  // When the text has changes not yet saved, asks whether to save them: Yes
  // saves through Save, No lets them go, Cancel keeps them. True when the
  // command that asked may go on, which after Yes means the save was written.
  bool confirmUnsavedChanges();

  // The commands, as their menu items run them.
  void newFile();
  void openFile();
  void save();
  void saveAs();
  // The editor's text becomes the quiz converted from a GIFT file, unsaved.
  void importGift();
  // Saves the editor's quiz as GIFT questions.
  void exportGift();
  // Writes the quiz, once Test's checks find nothing, as one web page.
  void exportWebPage();
  void exportScormPackage();
  // Prints the editor's quiz as an answer key or a worksheet: on the default
  // printer, or as a PDF file when there is none.
  void printSheet(Sheet sheet);
  void runTest();
  // Saves and checks as Test does, then opens the saved quiz in the player.
  void play();
  void openRecentFile(const QString& path);
  void showHelpContents();
  void showHelpTopic();
  void showAbout();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  void buildFileMenu();
  void buildEditMenu();
  void buildInsertMenu();
  void buildViewMenu();
  void buildHelpMenu();
  void buildClassResultsMenu();
  void openClassResultsFiles();
  void openClassResultsFolder();
  void buildResultsPanel();
  // Moves the keyboard between the editor and the Test results list.
  void switchPane();
  void setCaptionFile(const QString& path);
  // Makes `path` the file that Save writes, with the caption naming it.
  void setCurrentFile(const QString& path);
  void markSaved();
  // Loads `path` as Open does and makes it the current file.
  void openPath(const QString& path);
  // The save dialog with its empty-name loop and replace question; nothing
  // when the user backs out. Without a request, the quiz's own.
  std::optional<QString> askSavePath();
  std::optional<QString> askSavePath(const platform::FileDialogRequest& request);
  void showGiftReport(const QStringList& lines, bool complete);
  // The editor's text written as a save would write it, as `name` in
  // `folder`, for the readers, which read files; nothing after telling why
  // it could not be written.
  std::optional<QString> writeTextCopy(const QTemporaryDir& folder, const QString& name);
  // Writes the editor's text to `path`; says why when it cannot.
  bool writeTo(const QString& path);
  // Asks before a save replaces what another program saved to the open file
  // since this window read or wrote it; true when the save may go on.
  bool mayOverwrite(const QString& path);
  // Another program saved the open file: an unmodified text offers to reload
  // it; a modified one is kept, and its save asks first.
  void offerReload();
  bool loadInto(const QString& path);
  bool editorHoldsMarker(quizfile::SectionKind kind);
  // Test's questions and save; false when the command is to end there.
  bool saveForTest();
  // Runs the checks over the saved file into `sink`, then lists what they
  // found with the summary and marks their lines in the editor.
  void checkSavedFile(TestRunSink& sink);
  void startPlayer(const QString& quizPath);
  void rememberRecentFile(const QString& path);
  void fillRecentMenu();

  platform::DialogService& dialogs_;
  platform::HelpService& help_;
  platform::ProgramLauncher& launcher_;
  QString playerFolder_;
  QString helpFile_;
  QuizEditor* editor_;
  TestResultsPanel* results_ = nullptr;
  QAction* explanationLines_ = nullptr;  // View > Skeletons with explanation lines
  QMenu* recentMenu_ = nullptr;
  QString currentFile_;
  OpenFileWatch* openFileWatch_;
  bool askingReload_ = false;
  QuestionCounts questionCounts_;
  std::unique_ptr<platform::PrintService> printer_;
};

// The start-up rule for the command line: double quotes become blanks, blanks
// at both ends go; the name is loaded only when it holds ".thq", in any
// letter case. Empty when nothing is to be loaded.
QString StartUpFileFromCommandLine(const QString& commandLine);

// Where the creator remembers the teacher's choices, whatever the
// application's names: ~/.config/Brightquill/quizmake.conf on Linux.
QSettings CreatorSettings();

// The player to start for a preview: "quizplay" in `programFolder` when it is
// there, else the one found on PATH; empty when there is none.
QString PlayerProgram(const QString& programFolder);

// frmAbout, built but not shown.
QDialog* CreateCreatorAboutBox(QWidget* parent);

}  // namespace creator
