#pragma once
// The real media control: WaveAudio and AviVideo on Qt Multimedia, Sequencer
// (MIDI) on FluidSynth.

#include "platform/media_control.h"

namespace platform {

MediaControl* CreateMediaControl(QWidget* parent);

}  // namespace platform
