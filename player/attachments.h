#pragma once
// Pictures, sounds, tunes, videos and more-information pages of a question,
// shared by the question windows.

#include <QString>

#include "player/player_services.h"

class QLabel;
class QPushButton;
class QWidget;

namespace player {

// The calling window's own controls that an attachment acts on.
struct AttachmentControls {
  QPushButton* cmdPicture = nullptr;
  platform::MediaControl* mmControl = nullptr;
  QLabel* lblInfo = nullptr;
};

// The media control's settings when a question window loads: hidden, Notify
// false, Wait true, Shareable false.
void SetUpMediaControl(platform::MediaControl* mmControl);

// Hides the picture button and the media control and closes the clip.
void ClearAttachment(const AttachmentControls& controls);

// Shows the picture button or opens the clip of `mediaFile` (relative to the
// quiz folder), after ClearAttachment.
void PrepareAttachment(PlayerServices& services, const AttachmentControls& controls, const QString& mediaFile);

// The picture window, modal, showing QuizContext::pictureFile.
void ShowPictureWindow(PlayerServices& services, QWidget* parent);

// The More information button: a `target` that begins with "www" is a web
// address and gets "https://" before it, any other is resolved against the
// quiz folder; then it opens in the browser.
void OpenMoreInformation(PlayerServices& services, const QString& target);
void OpenInBrowser(PlayerServices& services, const QString& target);

}  // namespace player
