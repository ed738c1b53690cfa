#include "creator/insert_command.h"

#include "creator/creator_title.h"
#include "quizfile/text_rules.h"

namespace creator {

std::optional<int> ItemCountFromReply(const QString& reply, int minimum, int maximum) {
  const double value = quizfile::LeadingNumber(reply);
  if (value < minimum || value > maximum) return std::nullopt;
  return quizfile::RoundHalfEven(value);
}

void RunInsertCommand(const SectionDefinition& section, QuizEditor& editor, platform::DialogService& dialogs) {
  if (editor.find(quizfile::MarkerOf(section.kind)) >= 0) {
    dialogs.showMessage(section.refusal, kCreatorTitle);
    return;
  }
  std::optional<int> count;
  // A cancelled box gives an empty reply, which is refused like any other:
  // the only way on is a number in range.
  while (!(count = ItemCountFromReply(dialogs.inputBox(section.prompt(), section.title, kProposedItemCount),
                                      section.minimum, section.maximum)))
    dialogs.showMessage(section.rangeMessage(), kCreatorTitle);
  editor.setCaret(0);
  editor.setSelectedText(NormaliseLineBreaks(section.makeTemplate(*count)));
}

}  // namespace creator
