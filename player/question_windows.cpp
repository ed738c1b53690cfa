#include "player/question_windows.h"

namespace player {

QWidget* CreateQuestionWindow(quizfile::SectionKind kind, PlayerServices& services) {
  using quizfile::SectionKind;
  switch (kind) {
    case SectionKind::MultipleChoice: return CreateMultipleChoiceWindow(services);
    case SectionKind::Matching: return CreateMatchingWindow(services);
    case SectionKind::Essay: return CreateEssayWindow(services);
    case SectionKind::TrueFalse: return CreateTrueFalseWindow(services);
    case SectionKind::FillInBlank: return CreateFillInBlankWindow(services);
  }
  return nullptr;
}

}  // namespace player
