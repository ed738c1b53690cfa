#pragma once
// Attachments as a browser shows or plays them.

#include <QByteArray>
#include <QString>
#include <optional>

namespace creator {

struct WebMedia {
  QString mimeType;
  QByteArray bytes;
};

struct WebMediaResult {
  std::optional<WebMedia> media;
  QString whyLeftOut;  // translated, for the report
};

// By the file's extension, as the player chooses.
WebMediaResult ConvertForWeb(const QString& path);

}  // namespace creator
