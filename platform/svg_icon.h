#pragma once
// The programs' own icons, drawn from their SVG files by Qt SVG directly.
// QIcon's SVG engine is a plugin whose first use makes Qt look at every
// image format plugin installed; the windows' icons need none of them.

#include <QIcon>
#include <QString>

namespace platform {

// An icon drawn from the SVG file at `path` at whatever size is asked for.
QIcon SvgIcon(const QString& path);

}  // namespace platform
