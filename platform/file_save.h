#pragma once
// Writing a whole file, the one way both programs save: the quiz and its GIFT
// conversions, the essay drafts. A regular file is written to a temporary
// file beside it that replaces it only once everything is on disk, so a
// failed save (a full disk, the file-size limit) leaves what was there as it
// was and says why. Every write is unbuffered: a buffered one only fills the
// buffer, and its failure would surface in the final flush without a reason.

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace platform {

struct SaveResult {
  bool ok = false;
  QString reason;  // for people and without the path, when !ok
};

// Writes the file's contents to the open device; false when a write failed
// (the device's error then says why).
using ContentWriter = std::function<bool(QIODevice& device)>;

// Saves to `path`: a regular file, a symbolic link to one (its target is
// replaced) or a name not yet taken goes through the temporary file. A
// device, FIFO or socket is written directly, without a temporary file or a
// rename, so that saving to /dev/null or a pipe never replaces the node. A
// folder is refused.
SaveResult SaveWholeFile(const QString& path, const ContentWriter& writeContents);
SaveResult SaveWholeFile(const QString& path, const QByteArray& bytes);

// Writes all of `bytes`: a write cut short (the disk filled up, the file-size
// limit was reached) reports no error, and writing the rest then fails.
bool WriteAll(QIODevice& device, const QByteArray& bytes);

}  // namespace platform
