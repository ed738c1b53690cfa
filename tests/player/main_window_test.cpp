/*
 * Exercises the player's main window and its helpers through test doubles: open dialogs and
 * messages are scripted in advance, and help calls are recorded. A test writes a small quiz into
 * the fixture's folder, queues the dialog's answer with expectOpen, then calls startUp or triggers
 * mnuOpen. The results are read from the section buttons, the caption and the shared context. The
 * order matters: program folder and dialog answers must be in place before the call that uses
 * them. Separate tests at the end cover path splitting, the modal about box and the table of
 * question windows.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "doubles/kind_registry.h"
#include "doubles/recording_services.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"
#include "platform/focus_ring.h"
#include "player/player_fixture.h"
#include "player/main_window.h"
#include "player/question_windows.h"

using namespace player;
using quizfile::SectionKind;
using testing_doubles::CrLfLines;

namespace {

// Adds to the player fixture a fixed program folder and two helpers, one that reads the buttons'
// state and one that writes quizzes made of bare sections.
class MainWindowTest : public player_testing::PlayerWindowTest {
 protected:
  // Set before a test builds its window, since the open dialog's first folder and the help file's
  // path are both expected to come from it. The folder need not exist on the test machine.
  MainWindowTest() { services.programFolder = QStringLiteral("/opt/brightquill/bin"); }

  // The result follows the order of AllSectionKinds, not that of the quiz file, so expected lists
  // must be written in that order.
  std::vector<SectionKind> enabledKinds(const MainQuizWindow& window) const {
    std::vector<SectionKind> kinds;
    for (const auto& info : quizfile::AllSectionKinds())
      if (window.sectionButton(info.kind)->isEnabled()) kinds.push_back(info.kind);
    return kinds;
  }

  // Writes a title line, then a marker and "|end|" for each section, and returns the file's path.
  // The sections hold no questions: one "|essay|" followed by "|end|" is enough to enable the
  // Essay button.
  QString quizWith(const QString& name, const QStringList& markers) {
    QStringList lines{QStringLiteral("A quiz")};
    for (const QString& marker : markers) lines << marker << QStringLiteral("|end|");
    return folder.write(name, CrLfLines(lines));
  }
};

// nullopt stands for a cancelled dialog. The request that the dialog received is recorded too, so
// its title, filter, folder and extension can be checked although no file was chosen.
TEST_F(MainWindowTest, CancelAtStartUpLeavesTheTitleAndEveryButtonDisabled) {
  MainQuizWindow window(services);
  dialogs.expectOpen(std::nullopt);
  window.startUp();
  EXPECT_EQ(window.windowTitle(), "Brightquill");
  EXPECT_TRUE(enabledKinds(window).empty());
  EXPECT_TRUE(context.quizPath.isEmpty());
  const platform::FileDialogRequest& request = dialogs.last().request;
  EXPECT_EQ(request.title, "Quiz file opener");
  EXPECT_EQ(request.filter, "Brightquill Quiz files|*.thq");
  EXPECT_EQ(request.initialFolder, "/opt/brightquill/bin");
  EXPECT_EQ(request.defaultExtension, "thq");
}

// An installed data folder, or the build's, holds the samples in a folder of their own.
TEST_F(MainWindowTest, TheOpenDialogStartsInTheSamplesFolderWhenTheDataFolderHasOne) {
  // The file is empty because it is there just to bring the samples folder into being; the dialog
  // is cancelled, so no quiz is read.
  folder.write(QStringLiteral("samples/solar_system.thq"), QString());
  services.programFolder = folder.folder();
  MainQuizWindow window(services);
  dialogs.expectOpen(std::nullopt);
  window.startUp();
  EXPECT_EQ(dialogs.last().request.initialFolder, folder.path(QStringLiteral("samples")));
}

// The file names essay before multiple choice, yet the expected list starts with MultipleChoice,
// because enabledKinds reports in the order of the kinds table.
TEST_F(MainWindowTest, AChosenQuizSetsTheContextCaptionAndExactlyItsButtons) {
  const QString path = quizWith(QStringLiteral("week1.thq"), {"|essay|", "|multiple choice|"});
  MainQuizWindow window(services);
  dialogs.expectOpen(path);
  window.startUp();
  EXPECT_EQ(window.windowTitle(), "Brightquill - week1.thq");
  EXPECT_EQ(context.quizPath, path);
  EXPECT_EQ(context.quizFolder, folder.folder());
  EXPECT_EQ(context.fileTitle, "week1.thq");
  EXPECT_EQ(enabledKinds(window), (std::vector<SectionKind>{SectionKind::MultipleChoice, SectionKind::Essay}));
}

// Path and caption are set before the file is scanned, so after a failure they name the file that
// could not be opened, while no button is enabled.
TEST_F(MainWindowTest, AMissingFileReportsError53AndKeepsWhatWasSetBeforeTheScan) {
  MainQuizWindow window(services);
  dialogs.expectOpen(folder.path("gone.thq")).expectMessage("Error number  53 in form load\nNo such file.");
  window.startUp();
  EXPECT_EQ(dialogs.last().title, "Brightquill");
  EXPECT_EQ(window.windowTitle(), "Brightquill - gone.thq");
  EXPECT_EQ(context.quizPath, folder.path("gone.thq"));
  EXPECT_TRUE(enabledKinds(window).empty());
}

// The number stays, and the reason the reading found follows it.
TEST_F(MainWindowTest, AQuizThatCannotBeReadGivesTheNumberAndTheReason) {
  // Three things that exist under a quiz name but cannot be read as one: a folder, a named pipe
  // with no writer, and a file of 65 MB, one more than the limit of 64 named in its message.
  // Resizing sets the length without the test having to write the data.
  QDir(folder.folder()).mkdir(QStringLiteral("a folder.thq"));
  ASSERT_EQ(::mkfifo(qPrintable(folder.path("pipe.thq")), 0600), 0);
  QFile large(folder.path("large.thq"));
  ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(65 * 1024 * 1024));
  large.close();
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"a folder.thq", "Error number  75 in form load\nIt is a folder, not a file."},
      {"pipe.thq", "Error number  57 in form load\nThe file could not be read."},
      {"large.thq", "Error number  7 in form load\nThe quiz file is 65.0 MB, larger than the 64 MB a quiz may have."},
  };
  // A new window for each case keeps the buttons of one failure from hiding a mistake in the next.
  for (const auto& c : cases) {
    MainQuizWindow window(services);
    dialogs.expectOpen(folder.path(c.file)).expectMessage(c.message);
    window.startUp();
    EXPECT_TRUE(enabledKinds(window).empty()) << c.file;
  }
}

// The key press is sent after the window has become active, because Qt matches shortcuts against
// the active window. Both the topic and the help file are recorded.
TEST_F(MainWindowTest, F1ShowsTheHelpAboutTheMainWindow) {
  MainQuizWindow window(services);
  dialogs.expectOpen(std::nullopt);
  window.startUp();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_F1);
  EXPECT_EQ(help.topics, QStringList{"main"});
  EXPECT_EQ(help.shown, QStringList{services.helpFile});
}

// The second quiz shares matching with the first but lacks essay, so a scan that merely added
// kinds would leave Essay enabled and fail here.
TEST_F(MainWindowTest, OpenReplacesTheKindsAndACancelledOpenKeepsEverything) {
  const QString first = quizWith(QStringLiteral("first.thq"), {"|essay|", "|matching|"});
  const QString second = quizWith(QStringLiteral("second.thq"), {"|matching|"});
  MainQuizWindow window(services);
  dialogs.expectOpen(first);
  window.startUp();

  QAction* open = window.findChild<QAction*>(QStringLiteral("mnuOpen"));
  ASSERT_NE(open, nullptr);
  dialogs.expectOpen(second);
  open->trigger();
  EXPECT_EQ(enabledKinds(window), (std::vector<SectionKind>{SectionKind::Matching}));
  EXPECT_EQ(window.windowTitle(), "Brightquill - second.thq");

  // Cancelling must return before the scan begins; a scan would first switch the buttons off.
  dialogs.expectOpen(std::nullopt);
  open->trigger();
  EXPECT_EQ(enabledKinds(window), (std::vector<SectionKind>{SectionKind::Matching}));
  EXPECT_EQ(context.quizPath, second);
}

// The buttons are off while the open dialog is up; afterwards the keyboard
// starts on the topmost kind the quiz offers, the ring shows it, and Tab goes
// down the buttons.
TEST_F(MainWindowTest, AnOpenStartsTheFocusOnTheTopmostOfferedKindAndTabGoesDown) {
  const QString first = quizWith(QStringLiteral("first.thq"), {"|essay|", "|true false|"});
  const QString every = quizWith(QStringLiteral("every.thq"),
                                 {"|essay|", "|fill in the blank|", "|true false|", "|matching|", "|multiple choice|"});
  const QString second = quizWith(QStringLiteral("second.thq"), {"|matching|"});
  MainQuizWindow window(services);
  dialogs.expectOpen(std::nullopt);
  window.startUp();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto* ring = window.findChild<platform::FocusRing*>();
  ASSERT_NE(ring, nullptr);
  QAction* open = window.findChild<QAction*>(QStringLiteral("mnuOpen"));

  // The first quiz lists essay above true/false, but focus must land on True / False, which stands
  // higher in the window. The second open then has to move focus away from a button that it
  // disables.
  const std::pair<QString, SectionKind> opens[] = {{first, SectionKind::TrueFalse}, {second, SectionKind::Matching}};
  for (const auto& [path, kind] : opens) {
    dialogs.expectOpen(path);
    open->trigger();
    EXPECT_EQ(QApplication::focusWidget(), window.sectionButton(kind)) << path.toStdString();
    EXPECT_EQ(ring->target(), window.sectionButton(kind)) << path.toStdString();
  }

  dialogs.expectOpen(every);
  open->trigger();
  QStringList visited;
  // The name is noted before Tab is pressed, so the first entry is where the open left the focus
  // and four Tabs account for the rest.
  for (int step = 0; step < 5; ++step) {
    visited << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(visited.join(' ').toStdString(), "cmdMultiple cmdMatching cmdTrue cmdFill cmdEssay");
}

// Unlike a cancelled open, a chosen file that turns out to be missing has already replaced the
// previous quiz: its name is in the caption and the Essay button is off.
TEST_F(MainWindowTest, AFailedOpenLeavesTheButtonsDisabledByTheNewScan) {
  const QString first = quizWith(QStringLiteral("first.thq"), {"|essay|"});
  MainQuizWindow window(services);
  dialogs.expectOpen(first);
  window.startUp();
  dialogs.expectOpen(folder.path("missing.thq")).expectMessage("Error number  53 in form load\nNo such file.");
  window.findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
  EXPECT_TRUE(enabledKinds(window).empty());
  EXPECT_EQ(window.windowTitle(), "Brightquill - missing.thq");
}

// No dialog answer is queued here, since a path passed to startUp takes the place of the dialog's
// choice.
TEST_F(MainWindowTest, TheCommandLineFileOpensWithoutTheDialog) {
  const QString path = quizWith(QStringLiteral("cli.thq"), {"|true false|"});
  MainQuizWindow window(services);
  window.startUp(path);
  EXPECT_EQ(window.windowTitle(), "Brightquill - cli.thq");
  EXPECT_EQ(enabledKinds(window), (std::vector<SectionKind>{SectionKind::TrueFalse}));
}

TEST_F(MainWindowTest, ButtonsCarryTheirNamesCaptionsAndDesignedOrder) {
  MainQuizWindow window(services);
  const std::pair<const char*, const char*> buttons[] = {{"cmdMultiple", "&Multiple choice"},
                                                         {"cmdMatching", "M&atching"},
                                                         {"cmdTrue", "&True / False"},
                                                         {"cmdFill", "&Fill in the blank"},
                                                         {"cmdEssay", "&Essay"}};
  // Starting at -1 lets the first button stand at y = 0; after that each must lie strictly below
  // the one before.
  int lastTop = -1;
  for (const auto& [name, caption] : buttons) {
    auto* button = window.findChild<QPushButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->text(), QString::fromUtf8(caption));
    EXPECT_TRUE(button->font().bold());
    EXPECT_GT(button->y(), lastTop) << name;
    lastTop = button->y();
  }
}

// Closing the window must quit help with the same path that was used to show it.
TEST_F(MainWindowTest, HelpUsesTheProgramFolderAndClosingReleasesIt) {
  MainQuizWindow window(services);
  dialogs.expectOpen(std::nullopt);
  window.startUp();
  window.findChild<QAction*>(QStringLiteral("mnuContents"))->trigger();
  EXPECT_EQ(help.shown, QStringList{"/opt/brightquill/bin/quizplay.hlp"});
  window.close();
  EXPECT_EQ(help.quits, QStringList{"/opt/brightquill/bin/quizplay.hlp"});
}

// The root folder already ends in a separator, so joining must not add a second one and give
// "//quizplay.hlp".
TEST_F(MainWindowTest, ARootProgramFolderGivesOneSeparatorBeforeTheHelpFile) {
  services.programFolder = QStringLiteral("/");
  MainQuizWindow window(services);
  dialogs.expectOpen(std::nullopt);
  window.startUp();
  EXPECT_EQ(services.helpFile, "/quizplay.hlp");
}

// The separator stays with the folder, so folder and title joined give the path back. With no
// separator the folder is empty and the whole text is the title. Backslashes count on any
// platform.
TEST(SplitQuizPath, SplitsAtTheLastSeparatorOfEitherKind) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"/home/ann/quizzes/week1.thq", "/home/ann/quizzes/", "week1.thq"},
      {"/a.thq", "/", "a.thq"},
      {"c:\\quizzes\\week1.thq", "c:\\quizzes\\", "week1.thq"},
      {"c:\\a.thq", "c:\\", "a.thq"},
      {"plain.thq", "", "plain.thq"},
  };
  for (const auto& [path, folder, title] : cases) {
    const QuizPathParts parts = SplitQuizPath(QString::fromUtf8(path));
    EXPECT_EQ(parts.folder, QString::fromUtf8(folder)) << path;
    EXPECT_EQ(parts.title, QString::fromUtf8(title)) << path;
  }
}

}  // namespace

namespace {

// ShowAboutBox blocks in its own event loop, so the checks are queued first and run inside that
// loop. The click on cmdOK ends it; the captured strings are compared once the call has returned.
TEST(PlayerAboutBox, ShowsTheNameAndVersionAndClosesWithOk) {
  QString caption, version;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    caption = box->windowTitle();
    version = box->findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
    box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
  });
  ShowAboutBox(nullptr);
  EXPECT_EQ(caption, "About Brightquill");
  EXPECT_EQ(version, "Version: 1.0");
}

// Comparing whole lists catches a kind that is absent, doubled or out of place in the window
// table.
TEST(QuestionWindowKinds, HoldEveryKindOnceInScanOrder) {
  EXPECT_EQ(testing_doubles::KindsOf(QuestionWindowKinds()), testing_doubles::KindsInScanOrder());
}

}  // namespace
