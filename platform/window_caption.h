#pragma once
// Captions that the platform would otherwise fill in by itself.

class QWidget;

namespace platform {

// Gives the top-level `window` an empty caption in its title bar too: Qt hands
// the window manager the program's name for an empty title, so the title bar
// gets a lone blank, while windowTitle() stays empty.
void ShowEmptyCaption(QWidget& window);

}  // namespace platform
