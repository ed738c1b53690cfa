/*
 * Supplies a media control that plays nothing: it remembers the settings it is given, ignores
 * command words and is handed out as a plain MediaControl.
 */
#include "platform/media_player_control.h"

namespace platform {

namespace {

// Holds the settings until the real players are in place.
class SettingsOnlyMediaControl : public MediaControl {
 public:
  using MediaControl::MediaControl;
  void setDeviceType(const QString& deviceType) override { deviceType_ = deviceType; }
  QString deviceType() const override { return deviceType_; }
  void setFileName(const QString& fileName) override { fileName_ = fileName; }
  QString fileName() const override { return fileName_; }
  void setNotify(bool notify) override { notify_ = notify; }
  void setWait(bool wait) override { wait_ = wait; }
  void setShareable(bool shareable) override { shareable_ = shareable; }
  bool notify() const override { return notify_; }
  bool wait() const override { return wait_; }
  bool shareable() const override { return shareable_; }
  // No command changes the settings or emits done, so callers must not count on that signal after
  // sending one.
  void sendCommand(const QString&) override {}

 private:
  QString deviceType_, fileName_;
  bool notify_ = false, wait_ = true, shareable_ = false;
};

}  // namespace

// A parent, when given, deletes the control with itself; with a null parent the caller owns it.
MediaControl* CreateMediaControl(QWidget* parent) { return new SettingsOnlyMediaControl(parent); }

}  // namespace platform
