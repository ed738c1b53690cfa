#pragma once
// Runs one of the built programs the way a script would: no display, unless asked.

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

namespace testing_doubles {

struct ProgramRun {
  int exitCode = -1;  // also -1 when the program crashed or did not end in time
  QByteArray out;
  QByteArray err;
};

// `program` is a file name in the build's program folder, e.g. "quizplay".
// `platform`, when given, is the Qt window system the program gets
// ("offscreen" stands in for a display).
// `locale`, when given, is the program's LANG, with LC_ALL, LC_MESSAGES and
// LANGUAGE removed so that LANG decides.
ProgramRun RunProgram(const QString& program, const QStringList& arguments, const QString& platform = QString(),
                      const QString& locale = QString());

// What `quizplay --dump quizPath` prints; a status other than 0 fails the
// calling test, with the program's standard error.
QJsonObject QuizplayDump(const QString& quizPath);

}  // namespace testing_doubles
