#pragma once
// The menu bar items every player window shares.

#include "player/player_services.h"

class QMainWindow;
class QMenu;

namespace player {

// "E&xit" (mnuExit) as a top-level item of the menu bar; it closes `window`.
void AddExitItem(QMainWindow& window);
// "&Help" (mnuHelp) > "&Contents" (mnuContents), which shows the player's help;
// returned for a window that offers more there. `title` is "&Help" in the
// user's language, translated with the window's menu bar so that its access
// key is weighed against that bar's others. F1 in `window` shows the help's
// section about that window.
QMenu* AddHelpMenu(QMainWindow& window, PlayerServices& services, const QString& title);

}  // namespace player
