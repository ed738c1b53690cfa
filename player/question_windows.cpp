/*
 * Keeps one constant table that ties each question kind to its button, window name, help topic and
 * factory function. Lookups by kind index straight into it, and lookups by window name search it.
 * CreateQuestionWindow goes through the same row that supplies the button's caption.
 */
#include "player/question_windows.h"

#include <QCoreApplication>

namespace player {

namespace {

using quizfile::SectionKind;

// The captions are only marked for translation here; ButtonCaption translates them when asked,
// under the same context and comment, so both places must change together.
constexpr std::array<QuestionWindowKind, quizfile::kKindCount> kWindowKinds = {{
    {SectionKind::MultipleChoice, "cmdMultiple", "frmMchoice", "mchoice",
     QT_TRANSLATE_NOOP3("player::MainQuizWindow", "&Multiple choice", "buttons"), 480, &CreateMultipleChoiceWindow},
    {SectionKind::Matching, "cmdMatching", "frmMatching", "matching",
     QT_TRANSLATE_NOOP3("player::MainQuizWindow", "M&atching", "buttons"), 1080, &CreateMatchingWindow},
    {SectionKind::Essay, "cmdEssay", "frmEssay", "essay",
     QT_TRANSLATE_NOOP3("player::MainQuizWindow", "&Essay", "buttons"), 2880, &CreateEssayWindow},
    {SectionKind::TrueFalse, "cmdTrue", "frmTrueFalse", "truefalse",
     QT_TRANSLATE_NOOP3("player::MainQuizWindow", "&True / False", "buttons"), 1680, &CreateTrueFalseWindow},
    {SectionKind::FillInBlank, "cmdFill", "frmFillBlank", "fill",
     QT_TRANSLATE_NOOP3("player::MainQuizWindow", "&Fill in the blank", "buttons"), 2280, &CreateFillInBlankWindow},
    {SectionKind::Choice, "cmdChoice", "frmChoice", "choice",
     QT_TRANSLATE_NOOP3("player::MainQuizWindow", "&Choice questions", "buttons"), 3480, &CreateChoiceWindow},
}};
// WindowKindFor uses the kind's index as the row number, so a row out of place would open another
// kind's window; this stops the build instead.
static_assert(quizfile::InScanOrder(kWindowKinds));

}  // namespace

const std::array<QuestionWindowKind, quizfile::kKindCount>& QuestionWindowKinds() { return kWindowKinds; }

const QuestionWindowKind& WindowKindFor(SectionKind kind) { return kWindowKinds[quizfile::KindIndex(kind)]; }

// The pointer leads into the constant table, so callers must not delete it.
const QuestionWindowKind* WindowKindNamed(QStringView windowName) {
  for (const QuestionWindowKind& kind : kWindowKinds)
    if (windowName == QLatin1String(kind.windowName)) return &kind;
  return nullptr;
}

QString ButtonCaption(const QuestionWindowKind& kind) {
  return QCoreApplication::translate("player::MainQuizWindow", kind.buttonCaption.source, kind.buttonCaption.comment);
}

QWidget* CreateQuestionWindow(SectionKind kind, PlayerServices& services) {
  return WindowKindFor(kind).create(services);
}

}  // namespace player
