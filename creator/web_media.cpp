#include "creator/web_media.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include "creator/web_video.h"
#include "platform/attachment_type.h"
#include "platform/media_control.h"
#include "platform/media_buttons.h"
#include "platform/picture_loader.h"

namespace creator {

namespace {

WebMediaResult LeftOut(const QString& why) { return {std::nullopt, why}; }
WebMediaResult Converted(const char* mimeType, QByteArray bytes) {
  return {WebMedia{QLatin1String(mimeType), std::move(bytes)}, QString()};
}

// The picture as the player draws it, so that the page shows the same pixels
// whatever the browser makes of BMP, icons or metafiles.
WebMediaResult PictureAsPng(const QString& path) {
  const platform::LoadedPicture picture = platform::LoadPicture(path);
  if (!picture.ok()) return LeftOut(picture.error);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(picture.image))
    return LeftOut(QCoreApplication::translate("creator::WebMedia", "The picture could not be written as PNG: %1.")
                       .arg(writer.errorString()));
  return Converted("image/png", std::move(png));
}

WebMediaResult WaveAsIs(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return LeftOut(
        QCoreApplication::translate("creator::WebMedia", "The file could not be read: %1.").arg(file.errorString()));
  QByteArray bytes = file.readAll();
  if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
    return LeftOut(QCoreApplication::translate("creator::WebMedia", "The file is not a WAV sound."));
  return Converted("audio/wav", std::move(bytes));
}

// Browsers play no MIDI: the tune is rendered by the media module with the
// SoundFont the player's control would play it with, then made Ogg Vorbis
// (the sample tune: 83 KB for 1.3 MB of WAV) where Vorbis can be encoded.
WebMediaResult TuneAsAudio(const QString& path) {
  platform::RenderedTune tune = platform::RenderTuneFrom(QCoreApplication::applicationDirPath(), path);
  if (tune.wave.isEmpty()) return LeftOut(tune.error);
  if (std::optional<WebMedia> ogg = SoundAsOgg(tune.wave)) return {std::move(ogg), QString()};
  return Converted("audio/wav", std::move(tune.wave));
}

WebMediaResult ClipForWeb(const QString& path, const char* deviceType) {
  if (qstrcmp(deviceType, platform::kWaveAudio) == 0) return WaveAsIs(path);
  if (qstrcmp(deviceType, platform::kSequencer) == 0) return TuneAsAudio(path);
  return VideoForWeb(path);
}

}  // namespace

WebMediaResult ConvertForWeb(const QString& path) {
  if (!QFileInfo(path).isFile())
    return LeftOut(QCoreApplication::translate("creator::WebMedia", "The file does not exist."));
  const platform::AttachmentType type = platform::AttachmentTypeOf(path);
  switch (type.kind) {
    case platform::AttachmentKind::Picture: return PictureAsPng(path);
    case platform::AttachmentKind::Clip: return ClipForWeb(path, type.deviceType);
    case platform::AttachmentKind::None: break;
  }
  return LeftOut(QCoreApplication::translate("creator::WebMedia",
                                             "The player neither shows nor plays files whose names end in \"%1\".")
                     .arg(path.right(3)));
}

}  // namespace creator
