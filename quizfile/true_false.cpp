#include "quizfile/true_false.h"

namespace quizfile {

QJsonValue DumpTrueFalseSection(const QString&) { return QJsonValue(QJsonValue::Undefined); }

}  // namespace quizfile
