#pragma once
// The parts of the platform that need large libraries (Qt Multimedia and
// FluidSynth, Qt Print Support, libwmf) are plugin modules of our own, loaded
// the first time a window needs one, so that a program starts with no more
// than Qt Widgets. These are the interfaces the modules implement.

#include <QImage>
#include <QString>
#include <QStringList>
#include <QtPlugin>
#include <memory>

#include "platform/print_service.h"

class QWidget;

namespace platform {

class DialogService;
class MediaControl;

// A MIDI tune rendered to sound, or why it could not be.
struct RenderedTune {
  QByteArray wave;  // a WAV file of 16-bit stereo samples; empty on failure
  QString error;    // for the user; empty on success
};

class MediaModule {
 public:
  virtual ~MediaModule() = default;
  virtual MediaControl* createMediaControl(QWidget* parent) = 0;
  // The tune as the media control plays it, with the same SoundFont, rendered
  // whole without an audio device: for places that play no MIDI.
  virtual RenderedTune renderTune(const QString& midiFile) = 0;
};

class PrintModule {
 public:
  virtual ~PrintModule() = default;
  virtual std::unique_ptr<PrintService> createPrintService(DialogService& dialogs, const QString& title) = 0;
  // Writes the pages of `document` as a PDF file at `path`, asking nothing.
  virtual bool writePdf(const PrintDocument& document, const QString& path, const QString& documentName) = 0;
};

class MetafileModule {
 public:
  virtual ~MetafileModule() = default;
  // The Windows metafile in `bytes` drawn at screen resolution; a null image
  // when it cannot be drawn.
  virtual QImage renderMetafile(QByteArray& bytes) = 0;
};

// A module's interface, or why it could not be had.
template <typename Module>
struct LoadedModule {
  Module* module = nullptr;
  QString error;  // for the user: the file looked for and the loader's reason
};

// The module's file for a program in `binaryFolder`: beside the binary (a
// build tree), else in the installation's library folder relative to it.
QString ModuleFile(const QString& binaryFolder, const QString& name);

// Loads the module `name` ("media", "printing", "metafile") for a program in
// `binaryFolder`. Loaded once; later calls find it loaded.
LoadedModule<QObject> LoadModuleObject(const QString& binaryFolder, const QString& name);

LoadedModule<MediaModule> LoadMediaModule(const QString& binaryFolder);
LoadedModule<PrintModule> LoadPrintModule(const QString& binaryFolder);
// The metafile module of the running program.
LoadedModule<MetafileModule> LoadMetafileModule();

}  // namespace platform

#define BRIGHTQUILL_MEDIA_MODULE_IID "org.brightquill.MediaModule/2"
#define BRIGHTQUILL_PRINT_MODULE_IID "org.brightquill.PrintModule/2"
#define BRIGHTQUILL_METAFILE_MODULE_IID "org.brightquill.MetafileModule/1"
Q_DECLARE_INTERFACE(platform::MediaModule, BRIGHTQUILL_MEDIA_MODULE_IID)
Q_DECLARE_INTERFACE(platform::PrintModule, BRIGHTQUILL_PRINT_MODULE_IID)
Q_DECLARE_INTERFACE(platform::MetafileModule, BRIGHTQUILL_METAFILE_MODULE_IID)
