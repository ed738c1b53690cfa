#pragma once
// A question's attachment as a web page can hold it: pictures as PNG, sounds
// as they are, tunes rendered to audio and videos transcoded, because browsers
// play neither MIDI nor AVI. What cannot be converted is left out, with the
// reason for the export's report.

#include <QByteArray>
#include <QString>
#include <optional>

namespace creator {

// What a browser shows or plays.
struct WebMedia {
  QString mimeType;
  QByteArray bytes;
};

struct WebMediaResult {
  std::optional<WebMedia> media;
  QString whyLeftOut;  // translated, for the report; empty when converted
};

// By the file's name, as the player chooses what an attachment is.
WebMediaResult ConvertForWeb(const QString& path);

}  // namespace creator
