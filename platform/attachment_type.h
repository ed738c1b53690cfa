#pragma once
// What a question's attachment is, told by its file name alone: the player
// and the creator's web export read the same rule, so that a page shows what
// the player shows.

#include <QString>

namespace platform {

enum class AttachmentKind { None, Picture, Clip };

struct AttachmentType {
  AttachmentKind kind = AttachmentKind::None;
  const char* deviceType = nullptr;  // a clip's media control device type (media_control.h)
};

// The last three characters of the name decide, with exact letter case; a name
// that matches none has no attachment.
AttachmentType AttachmentTypeOf(const QString& fullName);

}  // namespace platform
