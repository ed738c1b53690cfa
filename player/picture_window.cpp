#include "player/attachments.h"

namespace player {

void ShowPictureWindow(PlayerServices&, QWidget*) {}

}  // namespace player
