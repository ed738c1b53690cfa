#include "player/question_windows.h"

namespace player {

QWidget* CreateFillInBlankWindow(PlayerServices&) { return nullptr; }

}  // namespace player
