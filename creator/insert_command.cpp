#include "creator/insert_command.h"

#include "creator/creator_title.h"
#include "quizfile/explanations.h"
#include "quizfile/text_rules.h"

namespace creator {

std::optional<int> ItemCountFromReply(const QString& reply, int minimum, int maximum) {
  const double value = quizfile::LeadingNumber(reply);
  if (value < minimum || value > maximum) return std::nullopt;
  return quizfile::RoundHalfEven(value);
}

void RunInsertCommand(const SectionDefinition& section, QuizEditor& editor, platform::DialogService& dialogs,
                      bool explanationLines) {
  // The whole text is searched whatever is selected, so that a marker left
  // selected by an earlier refusal cannot hide the rest of the text. A find
  // that fails leaves the selection alone.
  if (editor.find(quizfile::MarkerOf(section.kind), 0) >= 0) {
    dialogs.showMessage(section.refusal, kCreatorTitle);
    return;
  }
  // Cancel ends the command; an empty or out-of-range reply asks again.
  std::optional<int> count;
  while (true) {
    const std::optional<QString> reply = dialogs.inputBox(section.prompt(), section.title, kProposedItemCount);
    if (!reply) return;
    if ((count = ItemCountFromReply(*reply, section.minimum, section.maximum))) break;
    dialogs.showMessage(section.rangeMessage(), kCreatorTitle);
  }
  editor.setCaret(0);
  const QString skeleton = section.makeTemplate(*count);
  editor.setSelectedText(
      NormaliseLineBreaks(explanationLines ? quizfile::WithExplanationLines(section.kind, skeleton) : skeleton));
}

}  // namespace creator
