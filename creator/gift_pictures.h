#pragma once
// The pictures of an imported GIFT file's [html] text, carried into the quiz:
// the player finds a question's attachment relative to the quiz file, so a
// picture goes beside the quiz, under the path it had beside the GIFT file.

#include <QString>

#include "quizfile/gift/gift_mapping.h"

namespace creator {

// The pictures for a quiz written into `quizFolder` from the GIFT file at
// `giftPath`. A picture the player shows (a bitmap, an icon or a metafile) is
// copied; any other that can be read (PNG, JPEG, GIF) is saved as a bitmap of
// the same name ending in ".bmp". A file already standing where the picture
// would go is never replaced: it is named as it is (the GIFT file's own
// picture when the quiz goes beside it).
quizfile::GiftPictures GiftPicturesFor(const QString& giftPath, const QString& quizFolder);

// The folder of the quiz that `--import-gift` writes to `out`: its folder,
// or the current one for standard output and for an output that is no file
// (a pipe, a device).
QString ImportedQuizFolder(const QString& out);

}  // namespace creator
