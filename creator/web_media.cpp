#include "creator/web_media.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>

namespace creator {

// Pictures Qt reads become PNG, WAV stays as it is; tunes, videos and
// metafiles wait for their converters.
WebMediaResult ConvertForWeb(const QString& path) {
  const QString ending = path.right(3);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {std::nullopt, QCoreApplication::translate("creator::WebMedia", "the file cannot be read")};
  const QByteArray bytes = file.readAll();
  if (ending == u"wav") return {WebMedia{QStringLiteral("audio/wav"), bytes}, QString()};
  if (ending == u"bmp" || ending == u"dib" || ending == u"ico") {
    QImage image;
    if (!image.loadFromData(bytes, ending == u"ico" ? "ICO" : "BMP"))
      return {std::nullopt, QCoreApplication::translate("creator::WebMedia", "the picture cannot be read")};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {WebMedia{QStringLiteral("image/png"), png}, QString()};
  }
  return {std::nullopt, QCoreApplication::translate("creator::WebMedia", "no converter for this kind of file")};
}

}  // namespace creator
