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

namespace {

// Cancel ends the command; an empty or out-of-range reply asks again.
std::optional<int> AskCount(platform::DialogService& dialogs, const QString& prompt, const QString& title,
                            const QString& proposed, int minimum, int maximum, const QString& rangeMessage) {
  while (true) {
    const std::optional<QString> reply = dialogs.inputBox(prompt, title, proposed);
    if (!reply) return std::nullopt;
    if (const std::optional<int> count = ItemCountFromReply(*reply, minimum, maximum)) return count;
    dialogs.showMessage(rangeMessage, kCreatorTitle);
  }
}

}  // namespace

void RunInsertCommand(const SectionDefinition& section, QuizEditor& editor, platform::DialogService& dialogs,
                      bool explanationLines) {
  // The whole text is searched whatever is selected, so that a marker left
  // selected by an earlier refusal cannot hide the rest of the text. A find
  // that fails leaves the selection alone.
  if (editor.find(quizfile::MarkerOf(section.kind), 0) >= 0) {
    dialogs.showMessage(section.refusal, kCreatorTitle);
    return;
  }
  const std::optional<int> count = AskCount(dialogs, section.prompt(), section.title, kProposedItemCount,
                                            section.minimum, section.maximum, section.rangeMessage());
  if (!count) return;
  QString skeleton;
  if (section.makeTemplateOf) {
    const std::optional<int> answers = AskCount(dialogs, section.answersPrompt(), section.title,
                                                QString::number(section.proposedAnswers), section.minimumAnswers,
                                                section.maximumAnswers, section.answersRangeMessage());
    if (!answers) return;
    skeleton = section.makeTemplateOf(*count, *answers);
  } else {
    skeleton = section.makeTemplate(*count);
  }
  editor.setCaret(0);
  editor.setSelectedText(
      NormaliseLineBreaks(explanationLines ? quizfile::WithExplanationLines(section.kind, skeleton) : skeleton));
}

}  // namespace creator
