#pragma once
// An environment variable set for one test, with the old value put back.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace testing_doubles {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QString& value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value.toLocal8Bit());
  }
  ~ScopedEnv() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  QByteArray old_;
  bool had_;
};

}  // namespace testing_doubles
