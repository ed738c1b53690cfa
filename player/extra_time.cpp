#include "player/extra_time.h"

#include <QSettings>
#include <QStandardPaths>

namespace player {

namespace {

const QString kConfigName = QStringLiteral("/Brightquill/quizplay.conf");
const QString kExtraTimeKey = QStringLiteral("extra-time");

std::optional<ExtraTime> FromFile(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  const QSettings file(path, QSettings::IniFormat);
  const QVariant value = file.value(kExtraTimeKey);
  // QSettings splits a value with commas into a list; such a value is no share.
  if (!value.isValid() || value.typeId() != QMetaType::QString) return std::nullopt;
  return ParseExtraTime(value.toString());
}

}  // namespace

ExtraTime ResolveExtraTime(const ExtraTimeSources& sources) {
  if (sources.commandLine)
    if (const std::optional<ExtraTime> given = ParseExtraTime(*sources.commandLine)) return *given;
  if (const std::optional<ExtraTime> user = FromFile(sources.userFile)) return *user;
  if (const std::optional<ExtraTime> system = FromFile(sources.systemFile)) return *system;
  return {};
}

QString UserConfigFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + kConfigName;
}

QString SystemConfigFile() {
  // The first place after the user's own, which is /etc/xdg unless
  // XDG_CONFIG_DIRS says otherwise.
  const QStringList places = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
  return places.size() > 1 ? places.at(1) + kConfigName : QStringLiteral("/etc/xdg") + kConfigName;
}

std::optional<qint64> AllowedSeconds(int minutes, const ExtraTime& extra) {
  if (extra.unlimited) return std::nullopt;
  return static_cast<qint64>(minutes) * 60 * (100 + extra.percent) / 100;
}

}  // namespace player
