#include "quizfile/multiple_choice.h"

namespace quizfile {

QJsonValue DumpMultipleChoiceSection(const QString&) { return QJsonValue(QJsonValue::Undefined); }

}  // namespace quizfile
