#include "quizfile/matching.h"

namespace quizfile {

QJsonValue DumpMatchingSection(const QString&) { return QJsonValue(QJsonValue::Undefined); }

}  // namespace quizfile
