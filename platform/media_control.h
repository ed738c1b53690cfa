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

  // The clip's settings are plain values that every control keeps alike;
  // only the command words differ from one control to another.
  void setDeviceType(const QString& deviceType) { deviceType_ = deviceType; }
  QString deviceType() const { return deviceType_; }
  void setFileName(const QString& fileName) { fileName_ = fileName; }
  QString fileName() const { return fileName_; }

  // Kept as settings; they do not change how the control works here.
  void setNotify(bool notify) { notify_ = notify; }
  void setWait(bool wait) { wait_ = wait; }
  void setShareable(bool shareable) { shareable_ = shareable; }
  bool notify() const { return notify_; }
  bool wait() const { return wait_; }
  bool shareable() const { return shareable_; }

  // "Open", "Prev", "Close", "Play", "Pause", "Stop", taken without regard
  // to letter case. The control never starts playing by itself.
  virtual void sendCommand(const QString& command) = 0;

 Q_SIGNALS:
  // The clip played to its end; the argument is the notify code.
  void done(int notifyCode);

 private:
  QString deviceType_, fileName_;
  bool notify_ = false, wait_ = true, shareable_ = false;
};

using MediaControlFactory = std::function<MediaControl*(QWidget* parent)>;

}  // namespace platform
