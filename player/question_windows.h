#pragma once
// The five question windows, created modeless by the main window's buttons.
// Each returns a new top-level window that deletes itself when closed.

#include <QWidget>

#include "player/player_services.h"
#include "quizfile/section_kind.h"

namespace player {

QWidget* CreateMultipleChoiceWindow(PlayerServices& services);
QWidget* CreateMatchingWindow(PlayerServices& services);
QWidget* CreateEssayWindow(PlayerServices& services);
QWidget* CreateTrueFalseWindow(PlayerServices& services);
QWidget* CreateFillInBlankWindow(PlayerServices& services);

QWidget* CreateQuestionWindow(quizfile::SectionKind kind, PlayerServices& services);

}  // namespace player
