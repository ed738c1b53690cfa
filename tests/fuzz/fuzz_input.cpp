#include "fuzz_input.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace fuzzing {

QString WriteInput(const uint8_t* data, size_t size) {
  static const QTemporaryDir folder;
  static const QString path = folder.filePath(QStringLiteral("fuzz.thq"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
    std::abort();  // a harness that cannot write its input tests nothing
  return path;
}

}  // namespace fuzzing
