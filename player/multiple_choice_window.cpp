#include "player/question_windows.h"

namespace player {

QWidget* CreateMultipleChoiceWindow(PlayerServices&) { return nullptr; }

}  // namespace player
