// The media module: the player's clips on Qt Multimedia and FluidSynth.

#include "platform/media/media_player_control.h"
#include "platform/modules.h"

namespace platform {

class MediaPlugin : public QObject, public MediaModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID BRIGHTQUILL_MEDIA_MODULE_IID)
  Q_INTERFACES(platform::MediaModule)
 public:
  MediaControl* createMediaControl(QWidget* parent) override { return new MediaPlayerControl(parent); }
  RenderedTune renderTune(const QString& midiFile) override { return RenderTune(midiFile); }
};

}  // namespace platform

#include "media_module.moc"
