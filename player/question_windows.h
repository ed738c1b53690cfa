#pragma once
// The question windows, one per kind, created modeless by the main window's buttons.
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
QWidget* CreateChoiceWindow(PlayerServices& services);

// What the player knows about one kind: its main-window button and its window.
struct QuestionWindowKind {
  quizfile::SectionKind kind;
  const char* buttonName;  // the button's object name, e.g. "cmdMultiple"
  const char* windowName;  // the window's designed name, e.g. "frmMchoice"
  const char* helpTopic;   // the help file's section about the window, which F1 shows
  struct {
    const char* source;   // with "&" before the letter that Alt chooses, e.g. "M&atching"
    const char* comment;  // the translation's disambiguation
  } buttonCaption;
  int buttonTop;  // in twips, in the main window's client area
  QWidget* (*create)(PlayerServices& services);
};

// The player's registry: every kind once, in scan order.
const std::array<QuestionWindowKind, quizfile::kKindCount>& QuestionWindowKinds();
const QuestionWindowKind& WindowKindFor(quizfile::SectionKind kind);
// The entry whose window has the designed name `windowName`; none for another window.
const QuestionWindowKind* WindowKindNamed(QStringView windowName);

// The caption as the button shows it, in the user's language: "M&atching".
QString ButtonCaption(const QuestionWindowKind& kind);

QWidget* CreateQuestionWindow(quizfile::SectionKind kind, PlayerServices& services);

}  // namespace player
