#pragma once
// frmPicture: the picture of the current question, at its own size, in a
// fixed-size modal window.

#include <QDialog>

#include "player/player_services.h"

class QLabel;

namespace player {

class PictureWindow : public QDialog {
  Q_OBJECT
 public:
  PictureWindow(PlayerServices& services, QWidget* parent);

  // True when the file gave a picture; otherwise Picture1 holds a notice.
  bool showsPicture() const { return showsPicture_; }

 private:
  void showNotice(const QString& fileName, const QString& reason);

  QLabel* pictureLabel_;
  bool showsPicture_ = false;
};

}  // namespace player
