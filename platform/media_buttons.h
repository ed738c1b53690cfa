#pragma once
// The face of every media control: a row of Prev, Play, Pause and Stop buttons
// with a small warning sign and a word or two saying what is missing, the
// sentence as their tip.

#include <QString>

#include "platform/media_control.h"
#include "platform/modules.h"

class QLabel;
class QToolButton;
class QWidget;

namespace platform {

struct MediaButtons {
  QToolButton* prev;
  QToolButton* play;
  QToolButton* pause;
  QToolButton* stop;
  QLabel* statusSign;
  QLabel* statusWord;
};

// Lays the row out in `control`; each button sends its command word.
MediaButtons AddMediaButtons(MediaControl* control);

// Shows `shortText` beside the sign, or hides both when it is empty.
void ShowMediaStatus(MediaControl* control, const MediaButtons& buttons, const QString& shortText,
                     const QString& detail);

// A control without a player: the media module could not be loaded, so every
// clip is as on a machine without the device. It keeps its settings and
// takes every command word without doing anything.
MediaControl* CreateUnavailableMediaControl(QWidget* parent, const QString& reason);

// The program's media factory for a program in `binaryFolder`: the media
// module's control, or the unavailable one when the module cannot be loaded.
MediaControlFactory MediaControlsFrom(const QString& binaryFolder);

// The media module's rendering of the MIDI tune `midiFile` for a program in
// `binaryFolder`, or why there is none. It lives beside the factory so that a
// program asking only for tunes still holds the controls' base that the
// module resolves in it.
RenderedTune RenderTuneFrom(const QString& binaryFolder, const QString& midiFile);

}  // namespace platform
