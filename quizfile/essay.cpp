#include "quizfile/essay.h"

namespace quizfile {

QJsonValue DumpEssaySection(const QString&) { return QJsonValue(QJsonValue::Undefined); }

}  // namespace quizfile
