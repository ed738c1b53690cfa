#pragma once
// Quiz files for tests, written into a temporary folder that goes away with
// the fixture.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testing_doubles {

class TempQuizFolder {
 public:
  // Writes `text` as UTF-8 bytes exactly as given (line ends included).
  QString write(const QString& name, const QString& text);
  QString writeBytes(const QString& name, const QByteArray& bytes);
  QString path(const QString& name) const { return dir_.filePath(name); }
  QString folder() const { return dir_.path() + u'/'; }

 private:
  QTemporaryDir dir_;
};

// Joins lines with CR LF, the creator's line end, and ends the last one too.
QString CrLfLines(const QStringList& lines);

// A multiple-choice section of `blocks` question blocks whose choice and
// answer lines are all wrong: several messages per block, from the player's
// reader and from the creator's check alike.
QStringList FloodingMultipleChoice(int blocks);

}  // namespace testing_doubles
