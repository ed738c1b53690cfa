/*
 * Places pictures named by a GIFT file beside the quiz and gives back the name the quiz should
 * use, or nothing when a picture could not be placed. GiftPicturesFor wraps this as a callback
 * bound to both folders, and ImportedQuizFolder works out the quiz's folder from an output path.
 */
#include "creator/gift_pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "platform/attachment_type.h"

namespace creator {

namespace {

// "img/cell.png" gives "img/cell.bmp"; a name without an ending gains one.
QString BitmapName(const QString& name) {
  // A dot counts only after the last slash: "img.v2/cell" becomes "img.v2/cell.bmp", not
  // "img.bmp".
  const qsizetype dot = name.lastIndexOf(u'.');
  return (dot > name.lastIndexOf(u'/') ? name.first(dot) : name) + QStringLiteral(".bmp");
}

std::optional<QString> PlacePicture(const QDir& giftFolder, const QDir& quizFolder, const QString& inGiftFolder) {
  const bool shown = platform::AttachmentTypeOf(inGiftFolder).kind == platform::AttachmentKind::Picture;
  const QString name = shown ? inGiftFolder : BitmapName(inGiftFolder);
  const QString target = quizFolder.filePath(name);
  // Tested before the source is touched, so an existing target is enough even if the source cannot
  // be read.
  if (QFileInfo::exists(target)) return name;
  // The quiz's own folder is never made here: a quiz that cannot be written
  // fails alike with pictures and without.
  if (!quizFolder.exists() || !quizFolder.mkpath(QFileInfo(name).path())) return std::nullopt;
  const QString source = giftFolder.filePath(inGiftFolder);
  if (shown) return QFile::copy(source, target) ? std::optional(name) : std::nullopt;
  const QImage picture(source);
  // An image that cannot be read comes back null.
  if (picture.isNull() || !picture.save(target, "BMP")) return std::nullopt;
  return name;
}

}  // namespace

quizfile::GiftPictures GiftPicturesFor(const QString& giftPath, const QString& quizFolder) {
  const QString giftFolder = QFileInfo(giftPath).absolutePath();
  // Both folders are captured by value because the callback outlives this call.
  return {giftFolder, [giftFolder, quizFolder](const QString& inGiftFolder) {
            return PlacePicture(QDir(giftFolder), QDir(quizFolder), inGiftFolder);
          }};
}

QString ImportedQuizFolder(const QString& out) {
  const QFileInfo file(out);
  if (out.isEmpty() || (file.exists() && !file.isFile())) return QDir::currentPath();
  return file.absolutePath();
}

}  // namespace creator
