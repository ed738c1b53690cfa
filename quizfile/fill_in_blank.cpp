#include "quizfile/fill_in_blank.h"

namespace quizfile {

QJsonValue DumpFillInBlankSection(const QString&) { return QJsonValue(QJsonValue::Undefined); }

}  // namespace quizfile
