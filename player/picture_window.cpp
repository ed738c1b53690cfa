/*
 * Opens a modal dialog on the picture file named in the quiz context and keeps it open until the
 * student closes it. The constructor loads the file at once and either sizes the label to the
 * picture or hands over to showNotice with the reason. ShowPictureWindow creates the dialog,
 * brings it onto the screen and runs it.
 */
#include "player/picture_window.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>

#include "platform/design.h"
#include "platform/on_screen.h"
#include "platform/picture_loader.h"
#include "platform/svg_icon.h"
#include "player/attachments.h"

namespace player {

namespace {

// The window's designed place and outer size, and the picture's designed
// corner, in twips.
constexpr int kLeft = 1605, kTop = 1545, kWidth = 8115, kHeight = 6000;
constexpr int kPictureLeft = 120, kPictureTop = 120;

}  // namespace

PictureWindow::PictureWindow(PlayerServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmPicture"));
  setModal(true);
  setWindowIcon(platform::SvgIcon(kPlayerIcon));
  const QString name = services.context.pictureFile;
  setWindowTitle(QStringLiteral("%1: %2").arg(kPlayerTitle, name));
  move(platform::Twips(kLeft), platform::Twips(kTop));
  // showNotice measures its label from width() and height(), so the size has to be fixed before
  // the picture is tried.
  setFixedSize(platform::Twips(kWidth), platform::Twips(kHeight));

  pictureLabel_ = new QLabel(this);
  pictureLabel_->setObjectName(QStringLiteral("Picture1"));
  const platform::LoadedPicture loaded = platform::LoadPicture(InQuizFolder(services.context, name));
  if (!loaded.ok()) {
    // showsPicture_ keeps its initial false on this path.
    showNotice(name, loaded.error);
    return;
  }

  showsPicture_ = true;
  const QPixmap pixmap = QPixmap::fromImage(loaded.image);
  pictureLabel_->setPixmap(pixmap);
  // Centred across the window's outer width when narrower than it; a larger
  // picture keeps its size and is cut off by the window's edges.
  const int outerWidth = platform::Twips(kWidth);
  // A picture 300 pixels wide in an outer width of 500 starts at 100; one of 500 or more starts at
  // the designed left edge.
  const int left = outerWidth > pixmap.width() ? (outerWidth - pixmap.width()) / 2 : platform::Twips(kPictureLeft);
  pictureLabel_->setGeometry(left, platform::Twips(kPictureTop), pixmap.width(), pixmap.height());
}

void PictureWindow::showNotice(const QString& fileName, const QString& reason) {
  pictureLabel_->setText(tr("The picture \"%1\" cannot be shown.\n\n%2").arg(fileName, reason));
  pictureLabel_->setWordWrap(true);
  pictureLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const int margin = platform::Twips(kPictureLeft);
  pictureLabel_->setGeometry(margin, platform::Twips(kPictureTop), width() - 2 * margin, height() - 2 * margin);
}

void ShowPictureWindow(PlayerServices& services, QWidget* parent) {
  PictureWindow window(services, parent);
  // exec() returns only after the dialog has closed, so the position is corrected first.
  platform::KeepOnScreen(&window);
  window.exec();
}

}  // namespace player
