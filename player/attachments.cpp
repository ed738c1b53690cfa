#include "player/attachments.h"

namespace player {

void SetUpMediaControl(platform::MediaControl*) {}
void ClearAttachment(const AttachmentControls&) {}
void PrepareAttachment(PlayerServices&, const AttachmentControls&, const QString&) {}
void OpenMoreInformation(PlayerServices&, const QString&) {}
void OpenInBrowser(PlayerServices&, const QString&) {}

}  // namespace player
