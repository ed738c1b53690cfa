/*
 * Decodes a picture file by its suffix: bitmaps and icons go through Qt's image reader, WMF
 * through the metafile module, and EMF is refused with a reason. A suffix it does not know still
 * gets a try, with Qt judging the content. Both readers return the same pair of image and error,
 * with just one of the two filled.
 */
#include "platform/picture_loader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "platform/modules.h"

namespace platform {

namespace {

LoadedPicture Failure(const QString& reason) { return {QImage(), reason}; }

LoadedPicture ReadWithQt(const QString& path, const QByteArray& format) {
  QImageReader reader(path, format);
  // A DIB is a BMP by another name, so the format is named rather than guessed
  // from the file name.
  reader.setDecideFormatFromContent(format.isEmpty());
  QImage image = reader.read();
  // An icon holds several sizes; the largest shows the most.
  while (!image.isNull() && reader.jumpToNextImage()) {
    QImage next = reader.read();
    // A later size that fails to decode ends the search; the best one so far is still returned.
    if (next.isNull()) break;
    // Sizes are compared by area and a tie keeps the earlier one: 16x16, 48x48 and 32x32 (256,
    // 2304 and 1024 pixels) give 48x48.
    if (next.width() * next.height() > image.width() * image.height()) image = next;
  }
  if (image.isNull())
    return Failure(QCoreApplication::translate("platform::PictureLoader", "The picture could not be read: %1.")
                       .arg(reader.errorString()));
  return {image, QString()};
}

LoadedPicture ReadMetafile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return Failure(QCoreApplication::translate("platform::PictureLoader", "The picture could not be opened: %1.")
                       .arg(file.errorString()));
  // Loaded after the file has opened, so an unreadable file gives its own error without loading
  // the module.
  const LoadedModule<MetafileModule> drawing = LoadMetafileModule();
  if (!drawing.module)
    return Failure(QCoreApplication::translate("platform::PictureLoader", "Windows metafiles cannot be drawn here. %1")
                       .arg(drawing.error));
  QByteArray bytes = file.readAll();
  QImage image = drawing.module->renderMetafile(bytes);
  if (image.isNull())
    return Failure(QCoreApplication::translate("platform::PictureLoader",
                                               "The file is not a Windows metafile that can be drawn."));
  return {image, QString()};
}

}  // namespace

LoadedPicture LoadPicture(const QString& path) {
  if (!QFileInfo(path).isFile())
    return Failure(QCoreApplication::translate("platform::PictureLoader", "The picture file does not exist."));
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("bmp") || suffix == QLatin1String("dib")) return ReadWithQt(path, "bmp");
  if (suffix == QLatin1String("ico")) return ReadWithQt(path, "ico");
  if (suffix == QLatin1String("wmf")) return ReadMetafile(path);
  if (suffix == QLatin1String("emf"))
    return Failure(QCoreApplication::translate("platform::PictureLoader",
                                               "Enhanced metafiles (EMF) cannot be shown on this system."));
  // The empty format makes ReadWithQt decide from the content, so a PNG under an unlisted suffix
  // can still be read.
  return ReadWithQt(path, QByteArray());
}

}  // namespace platform
