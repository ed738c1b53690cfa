#include "player/question_windows.h"

namespace player {

namespace {

using quizfile::SectionKind;

constexpr std::array<QuestionWindowKind, quizfile::kKindCount> kWindowKinds = {{
    {SectionKind::MultipleChoice, "cmdMultiple", u"Multiple choice", u'M', 480, &CreateMultipleChoiceWindow},
    {SectionKind::Matching, "cmdMatching", u"Matching", u'a', 1080, &CreateMatchingWindow},
    {SectionKind::Essay, "cmdEssay", u"Essay", u'E', 2880, &CreateEssayWindow},
    {SectionKind::TrueFalse, "cmdTrue", u"True / False", u'T', 1680, &CreateTrueFalseWindow},
    {SectionKind::FillInBlank, "cmdFill", u"Fill in the blank", u'F', 2280, &CreateFillInBlankWindow},
}};
static_assert(quizfile::InScanOrder(kWindowKinds));

}  // namespace

const std::array<QuestionWindowKind, quizfile::kKindCount>& QuestionWindowKinds() { return kWindowKinds; }

const QuestionWindowKind& WindowKindFor(SectionKind kind) { return kWindowKinds[quizfile::KindIndex(kind)]; }

QString ButtonCaption(const QuestionWindowKind& kind) {
  QString caption = QString::fromUtf16(kind.buttonCaption);
  const qsizetype key = caption.indexOf(QChar(kind.accessKey));
  if (key >= 0) caption.insert(key, u'&');
  return caption;
}

QWidget* CreateQuestionWindow(SectionKind kind, PlayerServices& services) {
  return WindowKindFor(kind).create(services);
}

}  // namespace player
