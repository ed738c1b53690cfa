#pragma once
// Extra time that a school grants a student without changing the quiz: a
// share added to the quiz's time limit, or no limit at all. It comes from
// the command line (--extra-time), else from the user's configuration, else
// from the system-wide one (QSettings INI files, key "extra-time").

#include <QString>
#include <QStringView>
#include <optional>

#include "quizfile/extra_time.h"

namespace player {

using quizfile::ExtraTime;
using quizfile::kMaxExtraTimePercent;
using quizfile::ParseExtraTime;

struct ExtraTimeSources {
  std::optional<QString> commandLine;
  QString userFile;    // ~/.config/Brightquill/quizplay.conf
  QString systemFile;  // /etc/xdg/Brightquill/quizplay.conf
};

// The first source that gives a value that can be read; none extra without one.
ExtraTime ResolveExtraTime(const ExtraTimeSources& sources);

// The configuration files as the desktop places them.
QString UserConfigFile();
QString SystemConfigFile();

// The seconds a limit of `minutes` allows with `extra`; nothing when unlimited.
std::optional<qint64> AllowedSeconds(int minutes, const ExtraTime& extra);

}  // namespace player
