#pragma once
// Turns a picture file named in a quiz (BMP, DIB, ICO, WMF) into an image.
// Files that cannot be decoded, EMF among them, give a readable reason instead.

#include <QImage>
#include <QString>

namespace platform {

struct LoadedPicture {
  QImage image;   // null when the file could not be decoded
  QString error;  // why, for the user; empty on success
  bool ok() const { return !image.isNull(); }
};

LoadedPicture LoadPicture(const QString& path);

}  // namespace platform
