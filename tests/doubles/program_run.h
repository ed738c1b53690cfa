#pragma once
// Runs one of the built programs the way a script would: no display.

#include <QByteArray>
#include <QStringList>

namespace testing_doubles {

struct ProgramRun {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// `program` is a file name in the build's program folder, e.g. "quizplay".
ProgramRun RunProgram(const QString& program, const QStringList& arguments);

}  // namespace testing_doubles
