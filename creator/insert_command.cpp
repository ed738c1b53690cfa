#include "creator/insert_command.h"

#include "creator/creator_title.h"
#include "quizfile/text_rules.h"

namespace creator {

std::optional<int> ItemCountFromReply(const QString& reply, int minimum, int maximum) {
  const double value = quizfile::LeadingNumber(reply);
  if (value < minimum || value > maximum) return std::nullopt;
  return quizfile::RoundHalfEven(value);
}

void RunInsertCommand(const SectionSpec& spec, QuizEditor& editor, platform::DialogService& dialogs) {
  if (editor.find(quizfile::MarkerOf(spec.kind)) >= 0) {
    dialogs.showMessage(spec.refusal, kCreatorTitle);
    return;
  }
  std::optional<int> count;
  // A cancelled box gives an empty reply, which is refused like any other:
  // the only way on is a number in range.
  while (!(count = ItemCountFromReply(dialogs.inputBox(spec.prompt, spec.title, spec.proposed), spec.minimum,
                                      spec.maximum)))
    dialogs.showMessage(spec.rangeMessage, kCreatorTitle);
  editor.setCaret(0);
  editor.setSelectedText(NormaliseLineBreaks(spec.makeTemplate(*count)));
}

}  // namespace creator
