#pragma once

#include <QString>

namespace creator {

// The title of the creator's message boxes.
inline const QString kCreatorTitle = QStringLiteral("Brightquill Creator");

}  // namespace creator
