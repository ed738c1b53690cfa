#pragma once
// The menu bar items every player window shares.

#include "player/player_services.h"

class QMainWindow;
class QMenu;

namespace player {

// "E&xit" (mnuExit) as a top-level item of the menu bar; it closes `window`.
void AddExitItem(QMainWindow& window);
// "&Help" (mnuHelp) > "&Contents" (mnuContents), which shows the player's help;
// returned for a window that offers more there.
QMenu* AddHelpMenu(QMainWindow& window, PlayerServices& services);

}  // namespace player
