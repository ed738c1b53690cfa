#include "doubles/temp_quiz.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace testing_doubles {

QString TempQuizFolder::write(const QString& name, const QString& text) { return writeBytes(name, text.toUtf8()); }

QString TempQuizFolder::writeBytes(const QString& name, const QByteArray& bytes) {
  const QString file = dir_.filePath(name);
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

}  // namespace testing_doubles
