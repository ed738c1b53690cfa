#include "player/question_windows.h"

namespace player {

QWidget* CreateEssayWindow(PlayerServices&) { return nullptr; }

}  // namespace player
