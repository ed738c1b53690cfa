#pragma once
// The media control that question windows place beside their picture button:
// a clip is opened with a device type and a file name, driven by command words
// and played by the user with the control's own buttons.

#include <QString>
#include <QWidget>
#include <functional>

namespace platform {

inline constexpr char kWaveAudio[] = "WaveAudio";
inline constexpr char kSequencer[] = "Sequencer";
inline constexpr char kAviVideo[] = "AviVideo";

class MediaControl : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;

  virtual void setDeviceType(const QString& deviceType) = 0;
  virtual QString deviceType() const = 0;
  virtual void setFileName(const QString& fileName) = 0;
  virtual QString fileName() const = 0;

  // Kept as settings; they do not change how the control works here.
  virtual void setNotify(bool notify) = 0;
  virtual void setWait(bool wait) = 0;
  virtual void setShareable(bool shareable) = 0;
  virtual bool notify() const = 0;
  virtual bool wait() const = 0;
  virtual bool shareable() const = 0;

  // "Open", "Prev", "Close", "Play", "Pause", "Stop", taken without regard
  // to letter case. The control never starts playing by itself.
  virtual void sendCommand(const QString& command) = 0;

 Q_SIGNALS:
  // The clip played to its end; the argument is the notify code.
  void done(int notifyCode);
};

using MediaControlFactory = std::function<MediaControl*(QWidget* parent)>;

}  // namespace platform
