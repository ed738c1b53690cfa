#pragma once
// Extra time that a school grants a student without changing the quiz: a
// share added to the quiz's time limit, or no limit at all. It comes from
// the command line (--extra-time), else from the user's configuration, else
// from the system-wide one (QSettings INI files, key "extra-time").

#include <QString>
#include <QStringView>
#include <optional>

namespace player {

inline constexpr int kMaxExtraTimePercent = 1000;

struct ExtraTime {
  int percent = 0;
  bool unlimited = false;
  bool operator==(const ExtraTime&) const = default;
};

// "25", "25%" (0 to kMaxExtraTimePercent) or "unlimited", letter case and
// outer blanks aside; nothing for anything else.
std::optional<ExtraTime> ParseExtraTime(QStringView text);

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
