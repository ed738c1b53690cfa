#include "player/question_windows.h"

namespace player {

QWidget* CreateTrueFalseWindow(PlayerServices&) { return nullptr; }

}  // namespace player
