#pragma once
// Videos and sounds re-encoded for browsers by GStreamer's own tools, each
// run as a process of its own with a time limit, in the first format whose
// encoders are installed.

#include <QString>
#include <chrono>

#include "creator/web_media.h"

namespace creator {

inline constexpr std::chrono::seconds kLongestEncoding{300};

// The AVI video at `path` as WebM (VP8 or VP9 with Vorbis or Opus), else as
// MP4 (H.264 with AAC); left out when no such encoder is installed, when the
// file is no video, or when encoding takes longer than `limit`.
WebMediaResult VideoForWeb(const QString& path, std::chrono::seconds limit = kLongestEncoding);

// The WAV sound `wave` as Ogg Vorbis, a small part of its size; nothing
// when Vorbis cannot be encoded here, so that the caller keeps the WAV.
std::optional<WebMedia> SoundAsOgg(const QByteArray& wave, std::chrono::seconds limit = kLongestEncoding);

}  // namespace creator
