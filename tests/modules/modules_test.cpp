/*
 * Checks how the media, metafile and printing modules are found and loaded, and what the user gets
 * when one is absent or broken. Each test hands a platform function the folder to search: a
 * temporary one that is empty or prepared, or the folder of the built programs. It then looks at
 * what comes back, such as a control, an error text or a print outcome. Where a message box is
 * due, the test announces it to the scripted dialogs before it prints, and reads the recorded text
 * afterwards if need be.
 */
#include "platform/modules.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinterInfo>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"
#include "platform/media_buttons.h"

namespace {

// BIN_DIR comes from the build. The built modules must lie there, since the tests load them from
// it and copy one out of it.
const QString kBinDir = QStringLiteral(BIN_DIR);

// Gives the word only if the label is not hidden. It asks isHidden and not isVisible because the
// control is never shown here, and a child of an unshown window is not visible even when nothing
// has hidden it.
QString StatusWord(const platform::MediaControl& control) {
  const QLabel* word = control.findChild<QLabel*>(QStringLiteral("lblMediaStatusWord"));
  return word->isHidden() ? QString() : word->text();
}

bool AnyButtonEnabled(const platform::MediaControl& control) {
  for (const char* name : {"cmdPrev", "cmdPlay", "cmdPause", "cmdStop"})
    if (control.findChild<QToolButton*>(QLatin1String(name))->isEnabled()) return true;
  return false;
}

struct MissingModuleCase {
  const char* name;
  QByteArray moduleBytes;  // empty: no module file at all
  // A part of the tooltip's text, enough to tell a missing file from one that does not load.
  const char* reason;
};

// A media module that is not there or cannot be loaded is a machine without
// the device: the control says so, keeps its settings, and takes every
// command without effect.
TEST(ModulesTest, AMediaModuleThatCannotBeLoadedGivesAControlThatSaysSo) {
  const MissingModuleCase cases[] = {
      {"missing", QByteArray(), "brightquill-media.so is missing: it is neither in"},
      {"not a library", QByteArray("not a shared library\n"), "could not be loaded"},
  };
  for (const MissingModuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so that the file written for one case cannot be found in
    // another.
    testing_doubles::TempQuizFolder folder;
    if (!c.moduleBytes.isEmpty()) folder.writeBytes(QStringLiteral("brightquill-media.so"), c.moduleBytes);
    // MediaControlsFrom returns a function that makes the control. It is called without a parent,
    // so the unique_ptr is the control's only owner.
    std::unique_ptr<platform::MediaControl> control(platform::MediaControlsFrom(folder.folder())(nullptr));
    EXPECT_EQ(StatusWord(*control), "No player");
    EXPECT_TRUE(control->toolTip().contains(QLatin1String(c.reason))) << control->toolTip().toStdString();
    // The tooltip also names the folder that was searched, in its cleaned form, hence the
    // cleanPath.
    EXPECT_TRUE(control->toolTip().contains(QDir::cleanPath(folder.folder())));

    // The settings are made after the load has failed: the control must still store them, as the
    // checks below the commands read them back.
    control->setDeviceType(QLatin1String(platform::kWaveAudio));
    control->setFileName(QStringLiteral(SOURCE_DIR "/samples/media/chime.wav"));
    control->setNotify(true);
    // Each command must return without a crash and leave every button disabled, even Open, with a
    // file name set.
    for (const char* word : {"Open", "Prev", "Play", "Pause", "Stop", "Close"}) control->sendCommand(word);
    EXPECT_FALSE(AnyButtonEnabled(*control));
    EXPECT_EQ(control->deviceType(), platform::kWaveAudio);
    EXPECT_TRUE(control->notify());
  }
}

TEST(ModulesTest, TheBuiltMediaModuleIsFoundBesideTheProgram) {
  // Loaded directly first, so that a failure prints the loader's own reason before the control is
  // tried.
  const platform::LoadedModule<platform::MediaModule> loaded = platform::LoadMediaModule(kBinDir);
  ASSERT_NE(loaded.module, nullptr) << loaded.error.toStdString();
  std::unique_ptr<platform::MediaControl> control(platform::MediaControlsFrom(kBinDir)(nullptr));
  // An empty word means that the label is hidden: the control has nothing to report.
  EXPECT_EQ(StatusWord(*control), QString());
  EXPECT_NE(control->findChild<QToolButton*>(QStringLiteral("cmdPlay")), nullptr);
}

// The folder is empty but the tune is a real sample path, so the error must speak of the module
// and not of the tune.
TEST(ModulesTest, WithoutTheMediaModuleATuneIsNotRenderedAndTheReasonSaysSo) {
  testing_doubles::TempQuizFolder empty;
  const platform::RenderedTune tune =
      platform::RenderTuneFrom(empty.folder(), QStringLiteral(SOURCE_DIR "/samples/tunes/scale.mid"));
  EXPECT_TRUE(tune.wave.isEmpty());
  EXPECT_TRUE(tune.error.startsWith("Tunes cannot be rendered here. The module brightquill-media.so is missing"))
      << tune.error.toStdString();
}

// An installation keeps the modules in the library folder, found from the
// binaries' folder wherever the prefix lies.
TEST(ModulesTest, AnInstalledModuleIsFoundRelativeToTheBinariesFolder) {
  testing_doubles::TempQuizFolder root;
  // Both paths are cleaned because ModuleFile's result is compared with them as text, where a ".."
  // or a doubled slash would make equal folders differ.
  const QString bin = QDir::cleanPath(root.path(QStringLiteral("usr/" BRIGHTQUILL_INSTALL_BINDIR)));
  const QString modules = QDir::cleanPath(root.path(QStringLiteral("usr/" BRIGHTQUILL_MODULE_DIR)));
  ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(modules));
  // The module is copied to the module folder only. Finding it from the binaries' folder thus
  // shows that the relative path was followed.
  ASSERT_TRUE(QFile::copy(kBinDir + QStringLiteral("/brightquill-metafile.so"),
                          modules + QStringLiteral("/brightquill-metafile.so")));

  EXPECT_EQ(platform::ModuleFile(bin, QStringLiteral("metafile")),
            modules + QStringLiteral("/brightquill-metafile.so"));
  // Loaded as a plain QObject, so that the casts below can ask which interfaces it offers: the
  // metafile one and not the media one.
  const platform::LoadedModule<QObject> loaded = platform::LoadModuleObject(bin, QStringLiteral("metafile"));
  ASSERT_NE(loaded.module, nullptr) << loaded.error.toStdString();
  EXPECT_NE(qobject_cast<platform::MetafileModule*>(loaded.module), nullptr);
  EXPECT_EQ(qobject_cast<platform::MediaModule*>(loaded.module), nullptr);
}

TEST(ModulesTest, WithoutThePrintingModuleNothingIsPrintedAndTheUserIsTold) {
  testing_doubles::TempQuizFolder empty;
  testing_doubles::ScriptedDialogs dialogs;
  platform::ModulePrintService printer(dialogs, QStringLiteral("Brightquill"), empty.folder());
  // Announced without a text, because the message is checked in parts afterwards through last().
  dialogs.expectMessage();
  EXPECT_EQ(printer.printLines({"x"}, "Essay answers"), platform::PrintOutcome::Failed);
  EXPECT_TRUE(dialogs.last().text.startsWith("Printing could not be started, so nothing was printed."));
  EXPECT_TRUE(dialogs.last().text.contains("brightquill-printing.so"));
}

TEST(ModulesTest, ThePrintingModuleTakesTheJob) {
  // The question about a PDF file comes up only where no printer is set up; with one, this test
  // has nothing to expect.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is set up here";
  testing_doubles::ScriptedDialogs dialogs;
  platform::ModulePrintService printer(dialogs, QStringLiteral("Brightquill"), kBinDir);
  // That the question is asked at all shows the module was loaded, since without it the outcome is
  // Failed, as in the test above. Answering No gives Declined.
  dialogs.expectMessage(
      QStringLiteral(
          "There is no printer set up on this computer. Do you want to save the pages as a PDF file instead?"),
      platform::MessageAnswer::No);
  EXPECT_EQ(printer.printLines({"x"}, "Essay answers"), platform::PrintOutcome::Declined);
}

}  // namespace
