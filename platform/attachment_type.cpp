/*
 * Sorts file names into pictures, clips or neither by comparing their endings without looking for
 * a dot: "xbmp" is a picture, while "a.BMP" is nothing.
 */
#include "platform/attachment_type.h"

#include "platform/media_control.h"

namespace platform {

AttachmentType AttachmentTypeOf(const QString& fullName) {
  const QString ending = fullName.right(3);
  for (const char* picture : {"bmp", "dib", "wmf", "emf", "ico"})
    if (ending == QLatin1String(picture)) return {AttachmentKind::Picture, nullptr};
  if (ending == u"wav") return {AttachmentKind::Clip, kWaveAudio};
  if (ending == u"mid") return {AttachmentKind::Clip, kSequencer};
  if (ending == u"avi") return {AttachmentKind::Clip, kAviVideo};
  return {};
}

}  // namespace platform
