#pragma once
// What every player window needs from the rest of the program.

#include <QString>
#include <functional>

#include "platform/dialog_service.h"
#include "platform/help_service.h"
#include "platform/media_control.h"
#include "platform/print_service.h"
#include "platform/program_launcher.h"
#include "player/extra_time.h"
#include "player/quiz_clock.h"
#include "player/quiz_context.h"

namespace player {

struct PlayerServices {
  QuizContext& context;
  platform::DialogService& dialogs;
  platform::HelpService& help;
  platform::ProgramLauncher& launcher;
  platform::PrintService& printer;
  platform::MediaControlFactory mediaFactory;
  QString programFolder;  // the read-only data, help file and samples (platform::ProgramDataFolder)
  QString helpFile;       // set by the main window at start-up
  // Tests fix the matching window's shuffle with this; empty, the window seeds
  // its own generator from the time of day.
  std::function<double()> randomOverride;
  // The time limit's clock; without one the main window keeps the system's.
  QuizClock* clock = nullptr;
  ExtraTime extraTime;  // granted by the command line or the configuration
  // Where attempts of timed quizzes are kept; empty, beside the essay drafts.
  QString attemptFolder;
};

// The program's title, used on message boxes without a title of their own.
inline const QString kPlayerTitle = QStringLiteral("Brightquill");

// The program's icon, in the resources linked into the player.
inline const QString kPlayerIcon = QStringLiteral(":/icons/quizplay.svg");

// Help > Contents of every player window.
void ShowHelpContents(PlayerServices& services, QWidget* owner);

}  // namespace player
