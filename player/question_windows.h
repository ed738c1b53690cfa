#pragma once
// The five question windows, created modeless by the main window's buttons.
// Each returns a new top-level window that deletes itself when closed.

#include <QString>
#include <QWidget>
#include <array>

#include "player/player_services.h"
#include "quizfile/section_kind.h"

namespace player {

QWidget* CreateMultipleChoiceWindow(PlayerServices& services);
QWidget* CreateMatchingWindow(PlayerServices& services);
QWidget* CreateEssayWindow(PlayerServices& services);
QWidget* CreateTrueFalseWindow(PlayerServices& services);
QWidget* CreateFillInBlankWindow(PlayerServices& services);

// What the player knows about one kind: its main-window button and its window.
struct QuestionWindowKind {
  quizfile::SectionKind kind;
  const char* buttonName;         // the button's object name, e.g. "cmdMultiple"
  const char16_t* buttonCaption;  // without its access key, e.g. u"Multiple choice"
  char16_t accessKey;             // the caption's letter that Alt chooses, e.g. u'M'
  int buttonTop;                  // in twips, in the main window's client area
  QWidget* (*create)(PlayerServices& services);
};

// The player's registry: every kind once, in scan order.
const std::array<QuestionWindowKind, quizfile::kKindCount>& QuestionWindowKinds();
const QuestionWindowKind& WindowKindFor(quizfile::SectionKind kind);

// The caption with "&" before the first occurrence of its access key, as the
// button shows it: "M&atching".
QString ButtonCaption(const QuestionWindowKind& kind);

QWidget* CreateQuestionWindow(quizfile::SectionKind kind, PlayerServices& services);

}  // namespace player
