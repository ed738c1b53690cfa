#include "player/question_windows.h"

namespace player {

QWidget* CreateMatchingWindow(PlayerServices&) { return nullptr; }

}  // namespace player
