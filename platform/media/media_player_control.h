#pragma once
// The real media control: WaveAudio and AviVideo on Qt Multimedia, Sequencer
// (MIDI) on FluidSynth. A row of Prev, Play, Pause and Stop buttons with a
// small warning sign and a word or two saying what is missing (no audio
// output, no SoundFont, a clip that cannot be opened), the sentence as their
// tip. It never starts playing by itself.

#include <QStringList>
#include <memory>

#include "platform/media_buttons.h"
#include "platform/media_control.h"
#include "platform/modules.h"

class QAudioOutput;
class QMediaPlayer;
class QTimer;
class QVideoWidget;

namespace platform {

class MidiTune;

// Where SoundFonts are looked for: "sounds/sf2" (Debian's place) and
// "soundfonts" (Fedora's, Arch's) in each XDG data folder, the user's first,
// then in the share folder beside the program's own folder.
QStringList SoundFontFolders();
// The General MIDI SoundFonts those folders may hold, folder by folder, the
// preferred name first in each.
QStringList DefaultSoundFonts();

// The MIDI tune in `midiFile` rendered to a WAV file with the first SoundFont
// of `soundFonts` that loads, as the control would play it.
RenderedTune RenderTune(const QString& midiFile, const QStringList& soundFonts = DefaultSoundFonts());

class MediaPlayerControl : public MediaControl {
  Q_OBJECT
 public:
  // `soundFonts`: the SoundFont files to try, in order, for Sequencer clips.
  explicit MediaPlayerControl(QWidget* parent = nullptr, QStringList soundFonts = DefaultSoundFonts());
  ~MediaPlayerControl() override;

  void sendCommand(const QString& command) override;

  // What the control holds now, for the windows' tests and its own buttons.
  bool isLoaded() const;
  bool isPlaying() const;
  qint64 position() const;       // 0 at the clip's start (milliseconds; MIDI: ticks)
  QString statusText() const;    // what is missing, in a few words; empty when nothing is
  QString statusDetail() const;  // the same in a sentence, as the control's tip shows it
  QWidget* videoWindow() const;

 private:
  enum class Engine { None, QtMedia, Midi };

  void open();
  void close();
  bool canPlay() const;
  void play();
  void pause();
  void stop();
  void windBack();

  void openQtMedia(bool withVideo);
  void openMidi();
  void onMediaStatus();
  void onMediaError();
  void onTuneTick();
  void finishClip();
  void showStatus(const QString& shortText, const QString& detail);
  void updateButtons();
  bool eventFilter(QObject* watched, QEvent* event) override;

  MediaButtons buttons_;
  QString status_;

  Engine engine_ = Engine::None;
  bool loaded_ = false;
  QMediaPlayer* mediaPlayer_ = nullptr;
  QAudioOutput* audioOutput_ = nullptr;
  bool hasSoundOutput_ = false;
  std::unique_ptr<QVideoWidget> videoWindow_;  // top-level: no parent to own it
  QStringList soundFonts_;
  std::unique_ptr<MidiTune> tune_;
  QTimer* tuneWatch_;  // FluidSynth tells of a tune's end only when asked
};

}  // namespace platform
