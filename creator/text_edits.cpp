#include "creator/text_edits.h"

namespace creator {

void RemoveTabs(QuizEditor& editor) {
  int start = 0;
  while ((start = editor.find(QStringLiteral("\t"), start)) >= 0) editor.setSelectedText(QString());
}

}  // namespace creator
