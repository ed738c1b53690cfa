#include "platform/media/media_player_control.h"

#include <fluidsynth.h>

#include <QCoreApplication>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVideoWidget>
#include <QtEndian>
#include <array>

namespace platform {

namespace {

// The notify code of a clip that played to its end, as the windows expect it.
constexpr int kNotifySuccessful = 1;
constexpr int kTuneWatchMs = 100;
const QSize kSmallestVideoWindow(320, 240);
// A tune rendered to a file: the frames written at a time, the longest tune
// rendered (a file that never ends must not fill the memory) and the time the
// last notes are given to fade.
constexpr int kRenderBlock = 4096;
constexpr int kLongestTuneSeconds = 10 * 60;
constexpr double kFadeSeconds = 1.5;

// The short texts stand beside the sign in the control's row, where a word
// or two fit; the sentences are their tips.
//: A word or two: it stands beside a sign in the media control's narrow row.
constexpr char kNoAudioShort[] = QT_TRANSLATE_NOOP("platform::MediaControl", "No sound");
constexpr char kNoAudioDetail[] =
    QT_TRANSLATE_NOOP("platform::MediaControl", "No audio output device was found, so this clip cannot be heard.");
//: A word or two: it stands beside a sign in the media control's narrow row.
constexpr char kNoSoundFontShort[] = QT_TRANSLATE_NOOP("platform::MediaControl", "No MIDI");
//: %1 lists the folders that were looked through.
constexpr char kNoSoundFontDetail[] =
    QT_TRANSLATE_NOOP("platform::MediaControl",
                      "No General MIDI SoundFont was found in %1, so tunes cannot be played. "
                      "Installing the package timgm6mb-soundfont or fluid-soundfont-gm brings one.");
//: A word or two: it stands beside a sign in the media control's narrow row.
constexpr char kCannotOpenShort[] = QT_TRANSLATE_NOOP("platform::MediaControl", "Unusable");

// The folders of `files`, each once, in the order first met.
QStringList FoldersOf(const QStringList& files) {
  QStringList folders;
  for (const QString& file : files) {
    const QString folder = QDir::toNativeSeparators(QFileInfo(file).path());
    if (!folders.contains(folder)) folders.append(folder);
  }
  return folders;
}

// Why no tune can be played, naming the folders that `soundFonts` lie in.
QString NoSoundFontDetail(const QStringList& soundFonts) {
  return QCoreApplication::translate("platform::MediaControl", kNoSoundFontDetail)
      .arg(FoldersOf(soundFonts).join(QStringLiteral(", ")));
}

// Whether a clip of any kind can be heard here, asked the same way for
// sounds, videos and tunes before Play is offered.
bool HasSoundOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

}  // namespace

// One MIDI tune on FluidSynth. The audio driver, which owns the thread that
// renders the synthesiser, exists only while the tune plays: the player is
// timed by the samples rendered, so without a driver it stands still, and a
// machine without sound, where Play is not offered, never meets the driver.
class MidiTune {
 public:
  MidiTune() {
    // FluidSynth writes its complaints to stderr; the control shows its own.
    for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
    settings_ = new_fluid_settings();
    synth_ = new_fluid_synth(settings_);
  }
  ~MidiTune() {
    dropPlayer();
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
  }
  MidiTune(const MidiTune&) = delete;
  MidiTune& operator=(const MidiTune&) = delete;

  bool hasSoundFont() const { return hasSoundFont_; }
  double sampleRate() const {
    double rate = 0;
    fluid_settings_getnum(settings_, "synth.sample-rate", &rate);
    return rate;
  }

  void loadFirstSoundFont(const QStringList& candidates) {
    if (hasSoundFont_ || !synth_) return;
    for (const QString& path : candidates) {
      const QByteArray local = QFile::encodeName(path);
      if (QFileInfo(path).isFile() && fluid_is_soundfont(local.constData()) &&
          fluid_synth_sfload(synth_, local.constData(), 1) != FLUID_FAILED) {
        hasSoundFont_ = true;
        return;
      }
    }
  }

  bool open(const QString& file) {
    file_ = QFile::encodeName(file);
    if (!synth_ || !fluid_is_midifile(file_.constData())) return false;
    return makePlayer();
  }

  // False when no audio output could be started.
  bool play() {
    if (!player_) return false;
    if (fluid_player_get_status(player_) == FLUID_PLAYER_DONE) rewind();
    if (!driver_ && !startDriver()) return false;
    fluid_player_play(player_);
    paused_ = false;
    return true;
  }

  void pause() {
    if (!isPlaying()) return;
    fluid_player_stop(player_);
    fluid_synth_all_notes_off(synth_, -1);
    stopDriver();
    paused_ = true;
  }

  // FluidSynth's own seek acts only while the tune plays; a fresh player is
  // at the start in every state.
  void rewind() {
    dropPlayer();
    if (synth_) fluid_synth_system_reset(synth_);
    makePlayer();
  }

  bool isPlaying() const { return player_ && !paused_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING; }
  bool hasEnded() const { return player_ && fluid_player_get_status(player_) == FLUID_PLAYER_DONE; }
  int tick() const { return player_ ? fluid_player_get_current_tick(player_) : 0; }

  void close() {
    dropPlayer();
    file_.clear();
    paused_ = false;
  }

  void ended() {
    stopDriver();
    paused_ = false;
  }

  // The opened tune from its start to its end, as 16-bit stereo frames, made
  // as fast as the synthesiser renders: no driver runs, and the player, timed
  // by the samples rendered, moves on with each block written.
  QByteArray renderAll() {
    QByteArray frames;
    if (!player_ || !hasSoundFont_) return frames;
    rewind();
    fluid_player_play(player_);
    std::array<qint16, 2 * kRenderBlock> block{};
    const auto writeBlock = [&] {
      fluid_synth_write_s16(synth_, kRenderBlock, block.data(), 0, 2, block.data(), 1, 2);
      frames.append(reinterpret_cast<const char*>(block.data()), qsizetype(sizeof block));
    };
    const qsizetype longest = qsizetype(sampleRate() * kLongestTuneSeconds) * 4;
    while (fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING && frames.size() < longest) writeBlock();
    // A file with the MIDI mark but no track that loads has no length.
    if (fluid_player_get_total_ticks(player_) <= 0) frames.clear();
    // The last notes fade as they would in the room, not cut off at the end.
    for (int tail = 0; !frames.isEmpty() && tail < int(sampleRate() * kFadeSeconds) / kRenderBlock; ++tail)
      writeBlock();
    rewind();
    return frames;
  }

 private:
  bool makePlayer() {
    player_ = new_fluid_player(synth_);
    if (!player_) return false;
    if (fluid_player_add(player_, file_.constData()) != FLUID_OK) {
      dropPlayer();
      return false;
    }
    paused_ = false;
    return true;
  }

  void dropPlayer() {
    stopDriver();
    if (player_) {
      fluid_player_stop(player_);
      delete_fluid_player(player_);
      player_ = nullptr;
    }
  }

  // The sound servers first, so that a desktop's mixer is used when there is
  // one; never JACK, which might start a server of its own.
  bool startDriver() {
    for (const char* name : {"pipewire", "pulseaudio", "alsa"}) {
      if (fluid_settings_setstr(settings_, "audio.driver", name) != FLUID_OK) continue;
      driver_ = new_fluid_audio_driver(settings_, synth_);
      if (driver_) return true;
    }
    return false;
  }

  void stopDriver() {
    if (driver_) delete_fluid_audio_driver(driver_);
    driver_ = nullptr;
  }

  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
  fluid_audio_driver_t* driver_ = nullptr;
  QByteArray file_;
  bool hasSoundFont_ = false;
  bool paused_ = false;
};

QStringList SoundFontFolders() {
  QStringList dataFolders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
  // A prefix that was moved is not among the system's data folders.
  const QString ownData = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share"));
  if (!dataFolders.contains(ownData)) dataFolders.append(ownData);
  QStringList folders;
  for (const QString& data : dataFolders)
    for (const char* below : {"sounds/sf2", "soundfonts"}) folders.append(QDir(data).filePath(QLatin1String(below)));
  return folders;
}

QStringList DefaultSoundFonts() {
  QStringList files;
  for (const QString& folder : SoundFontFolders())
    for (const char* name : {"default-GM.sf2", "default.sf2", "TimGM6mb.sf2", "FluidR3_GM.sf2"})
      files.append(QDir(folder).filePath(QLatin1String(name)));
  return files;
}

namespace {

// A WAV file around 16-bit stereo frames.
QByteArray WaveFile(const QByteArray& frames, int sampleRate) {
  constexpr int kChannels = 2, kBytesPerSample = 2;
  QByteArray wave;
  const auto put = [&wave](auto value) {
    char bytes[sizeof value];
    qToLittleEndian(value, bytes);
    wave.append(bytes, sizeof value);
  };
  wave.append("RIFF");
  put(quint32(36 + frames.size()));
  wave.append("WAVEfmt ");
  put(quint32(16));
  put(quint16(1));  // PCM
  put(quint16(kChannels));
  put(quint32(sampleRate));
  put(quint32(sampleRate * kChannels * kBytesPerSample));
  put(quint16(kChannels * kBytesPerSample));
  put(quint16(8 * kBytesPerSample));
  wave.append("data");
  put(quint32(frames.size()));
  wave.append(frames);
  return wave;
}

}  // namespace

RenderedTune RenderTune(const QString& midiFile, const QStringList& soundFonts) {
  MidiTune tune;
  tune.loadFirstSoundFont(soundFonts);
  if (!tune.hasSoundFont()) return {QByteArray(), NoSoundFontDetail(soundFonts)};
  const QByteArray frames = tune.open(midiFile) ? tune.renderAll() : QByteArray();
  if (frames.isEmpty())
    return {QByteArray(),
            QCoreApplication::translate("platform::MediaControl", "The file %1 is not a MIDI tune that can be played.")
                .arg(midiFile)};
  return {WaveFile(frames, int(tune.sampleRate())), QString()};
}

MediaPlayerControl::MediaPlayerControl(QWidget* parent, QStringList soundFonts)
    : MediaControl(parent), soundFonts_(std::move(soundFonts)) {
  buttons_ = AddMediaButtons(this);
  tuneWatch_ = new QTimer(this);
  tuneWatch_->setInterval(kTuneWatchMs);
  connect(tuneWatch_, &QTimer::timeout, this, &MediaPlayerControl::onTuneTick);
  updateButtons();
}

MediaPlayerControl::~MediaPlayerControl() { close(); }

void MediaPlayerControl::sendCommand(const QString& command) {
  const QString word = command.trimmed().toLower();
  if (word == QLatin1String("open"))
    open();
  else if (word == QLatin1String("close"))
    close();
  else if (word == QLatin1String("prev"))
    windBack();
  else if (word == QLatin1String("play"))
    play();
  else if (word == QLatin1String("pause"))
    pause();
  else if (word == QLatin1String("stop"))
    stop();
  updateButtons();
}

bool MediaPlayerControl::isLoaded() const {
  if (!loaded_) return false;
  if (engine_ == Engine::Midi) return true;
  if (engine_ != Engine::QtMedia) return false;
  switch (mediaPlayer_->mediaStatus()) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::EndOfMedia: return true;
    default: return false;
  }
}

bool MediaPlayerControl::isPlaying() const {
  if (engine_ == Engine::QtMedia) return mediaPlayer_->playbackState() == QMediaPlayer::PlayingState;
  if (engine_ == Engine::Midi) return tune_->isPlaying();
  return false;
}

qint64 MediaPlayerControl::position() const {
  if (engine_ == Engine::QtMedia) return mediaPlayer_->position();
  if (engine_ == Engine::Midi) return tune_->tick();
  return 0;
}

QString MediaPlayerControl::statusText() const { return status_; }

QString MediaPlayerControl::statusDetail() const { return toolTip(); }

QWidget* MediaPlayerControl::videoWindow() const { return videoWindow_.get(); }

void MediaPlayerControl::open() {
  close();
  const QString type = deviceType().trimmed();
  if (!QFileInfo(fileName()).isFile()) {
    showStatus(QCoreApplication::translate("platform::MediaControl", kCannotOpenShort),
               QCoreApplication::translate("platform::MediaControl", "The clip %1 cannot be found.").arg(fileName()));
  } else if (type.compare(QLatin1String(kWaveAudio), Qt::CaseInsensitive) == 0) {
    openQtMedia(false);
  } else if (type.compare(QLatin1String(kAviVideo), Qt::CaseInsensitive) == 0) {
    openQtMedia(true);
  } else if (type.compare(QLatin1String(kSequencer), Qt::CaseInsensitive) == 0) {
    openMidi();
  } else {
    showStatus(QCoreApplication::translate("platform::MediaControl", kCannotOpenShort),
               QCoreApplication::translate("platform::MediaControl", "The device type \"%1\" is not known.")
                   .arg(deviceType()));
  }
}

void MediaPlayerControl::close() {
  tuneWatch_->stop();
  if (mediaPlayer_) {
    mediaPlayer_->disconnect(this);
    mediaPlayer_->stop();
    delete mediaPlayer_;  // before the video window that it draws into
    mediaPlayer_ = nullptr;
    audioOutput_ = nullptr;
  }
  videoWindow_.reset();
  if (tune_) tune_->close();
  engine_ = Engine::None;
  loaded_ = false;
  showStatus(QString(), QString());
}

void MediaPlayerControl::openQtMedia(bool withVideo) {
  engine_ = Engine::QtMedia;
  loaded_ = true;
  mediaPlayer_ = new QMediaPlayer(this);
  // An audio output even on a machine without sound: Qt's GStreamer player
  // fails on a sound stream that leads nowhere.
  hasSoundOutput_ = HasSoundOutput();
  audioOutput_ = new QAudioOutput(mediaPlayer_);
  mediaPlayer_->setAudioOutput(audioOutput_);
  if (!hasSoundOutput_)
    showStatus(QCoreApplication::translate("platform::MediaControl", kNoAudioShort),
               QCoreApplication::translate("platform::MediaControl", kNoAudioDetail));
  if (withVideo) {
    videoWindow_ = std::make_unique<QVideoWidget>();
    videoWindow_->setWindowTitle(
        QCoreApplication::translate("platform::MediaControl", "Brightquill: %1").arg(QFileInfo(fileName()).fileName()));
    videoWindow_->resize(kSmallestVideoWindow);
    videoWindow_->installEventFilter(this);
    mediaPlayer_->setVideoOutput(videoWindow_.get());
  }
  connect(mediaPlayer_, &QMediaPlayer::mediaStatusChanged, this, &MediaPlayerControl::onMediaStatus);
  connect(mediaPlayer_, &QMediaPlayer::errorOccurred, this, &MediaPlayerControl::onMediaError);
  connect(mediaPlayer_, &QMediaPlayer::playbackStateChanged, this, &MediaPlayerControl::updateButtons);
  mediaPlayer_->setSource(QUrl::fromLocalFile(QFileInfo(fileName()).absoluteFilePath()));
}

void MediaPlayerControl::openMidi() {
  if (!tune_) tune_ = std::make_unique<MidiTune>();
  tune_->loadFirstSoundFont(soundFonts_);
  if (!tune_->open(fileName())) {
    showStatus(
        QCoreApplication::translate("platform::MediaControl", kCannotOpenShort),
        QCoreApplication::translate("platform::MediaControl", "The file %1 is not a MIDI tune that can be played.")
            .arg(fileName()));
    return;
  }
  engine_ = Engine::Midi;
  loaded_ = true;
  hasSoundOutput_ = HasSoundOutput();
  if (!tune_->hasSoundFont())
    showStatus(QCoreApplication::translate("platform::MediaControl", kNoSoundFontShort),
               NoSoundFontDetail(soundFonts_));
  else if (!hasSoundOutput_)
    showStatus(QCoreApplication::translate("platform::MediaControl", kNoAudioShort),
               QCoreApplication::translate("platform::MediaControl", kNoAudioDetail));
}

// Whether Play can give something to hear or see, known before it is pressed:
// a video without sound is still worth watching, a sound or tune is not.
bool MediaPlayerControl::canPlay() const {
  if (engine_ == Engine::Midi) return hasSoundOutput_ && tune_->hasSoundFont();
  return engine_ == Engine::QtMedia && (hasSoundOutput_ || videoWindow_);
}

void MediaPlayerControl::play() {
  if (!isLoaded() || isPlaying()) return;
  if (!canPlay()) return;
  if (engine_ == Engine::Midi) {
    // The sound server can still refuse the synthesiser's driver.
    if (!tune_->play())
      return showStatus(QCoreApplication::translate("platform::MediaControl", kNoAudioShort),
                        QCoreApplication::translate("platform::MediaControl", kNoAudioDetail));
    tuneWatch_->start();
    return;
  }
  if (videoWindow_) {
    const QSize native = mediaPlayer_->metaData().value(QMediaMetaData::Resolution).toSize();
    if (native.isValid()) videoWindow_->resize(native.expandedTo(kSmallestVideoWindow));
    videoWindow_->show();
    videoWindow_->raise();
  }
  mediaPlayer_->play();
}

void MediaPlayerControl::pause() {
  if (engine_ == Engine::QtMedia) mediaPlayer_->pause();
  if (engine_ == Engine::Midi) tune_->pause();
  tuneWatch_->stop();
}

void MediaPlayerControl::stop() {
  tuneWatch_->stop();
  if (engine_ == Engine::QtMedia) mediaPlayer_->stop();  // also winds back
  if (engine_ == Engine::Midi) tune_->rewind();
}

// Winds the clip back to its start; a clip that was playing plays on from there.
void MediaPlayerControl::windBack() {
  if (engine_ == Engine::QtMedia) {
    mediaPlayer_->setPosition(0);
  } else if (engine_ == Engine::Midi) {
    const bool wasPlaying = tune_->isPlaying();
    tuneWatch_->stop();
    tune_->rewind();
    if (wasPlaying) play();
  }
}

void MediaPlayerControl::onMediaStatus() {
  const QMediaPlayer::MediaStatus status = mediaPlayer_->mediaStatus();
  if (status == QMediaPlayer::EndOfMedia)
    finishClip();
  else if (status == QMediaPlayer::InvalidMedia)
    onMediaError();
  updateButtons();
}

void MediaPlayerControl::onMediaError() {
  loaded_ = false;
  const QString reason = mediaPlayer_->errorString();
  const QString detail =
      reason.isEmpty()
          ? QCoreApplication::translate("platform::MediaControl", "The clip %1 cannot be played.").arg(fileName())
          : QCoreApplication::translate("platform::MediaControl", "The clip %1 cannot be played: %2")
                .arg(fileName(), reason);
  showStatus(QCoreApplication::translate("platform::MediaControl", kCannotOpenShort), detail);
  updateButtons();
}

void MediaPlayerControl::onTuneTick() {
  if (engine_ == Engine::Midi && tune_->hasEnded()) finishClip();
}

// A finished video's window closes: what is left in it after the end differs
// between media back ends (often black), and Play opens it again.
void MediaPlayerControl::finishClip() {
  tuneWatch_->stop();
  if (engine_ == Engine::Midi) tune_->ended();
  if (videoWindow_) videoWindow_->hide();
  updateButtons();
  emit done(kNotifySuccessful);
}

void MediaPlayerControl::showStatus(const QString& shortText, const QString& detail) {
  status_ = shortText;
  ShowMediaStatus(this, buttons_, shortText, detail);
}

void MediaPlayerControl::updateButtons() {
  const bool loaded = isLoaded();
  const bool playing = isPlaying();
  buttons_.prev->setEnabled(loaded);
  buttons_.play->setEnabled(loaded && !playing && canPlay());
  buttons_.pause->setEnabled(playing);
  buttons_.stop->setEnabled(loaded);
}

// Closing the video's window pauses the clip, so that no sound goes on from a
// window the user has put away.
bool MediaPlayerControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == videoWindow_.get() && event->type() == QEvent::Close && isPlaying()) {
    pause();
    updateButtons();
  }
  return MediaControl::eventFilter(watched, event);
}

}  // namespace platform
