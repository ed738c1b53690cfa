/*
 * Writes quiz texts byte for byte into a temporary folder and builds the line lists and line ends
 * that such texts need.
 */
#include "doubles/temp_quiz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace testing_doubles {

QString TempQuizFolder::write(const QString& name, const QString& text) { return writeBytes(name, text.toUtf8()); }

QString TempQuizFolder::writeBytes(const QString& name, const QByteArray& bytes) {
  const QString file = dir_.filePath(name);
  // QFile does not create folders, so a name such as "sub/quiz.thq" needs its parent made first.
  QDir().mkpath(QFileInfo(file).absolutePath());
  QFile out(file);
  if (out.open(QIODevice::WriteOnly)) out.write(bytes);
  return file;
}

QString CrLfLines(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  return text;
}

QStringList FloodingMultipleChoice(int blocks) {
  QStringList lines{QStringLiteral("|multiple choice|")};
  // Question numbers run from 1 to 30 and start over, so the 31st block is number 1 again. Each
  // block adds five lines: two blocks make 12 lines with the opening and end markers.
  for (int i = 0; i < blocks; ++i)
    lines << QStringLiteral("%1. Which?").arg(i % 30 + 1) << QStringLiteral("x") << QStringLiteral("y")
          << QStringLiteral("z") << QStringLiteral("?");
  lines << QStringLiteral("|end|");
  return lines;
}

}  // namespace testing_doubles
