#pragma once
// Explanations and extra accepted answers: the "why." and "also." lines that
// a teacher may add to any section. The readers of the kinds skip these lines
// as they skip every line whose head they do not know; this one reading adds
// them to what the windows show, in one pass over the quiz.
//
//   why. text   the explanation of the question read last (of the whole
//               section in matching); several join with a blank
//   also. text  in fill in the blank, one more accepted answer for the
//               question read last

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <map>

#include "quizfile/section_kind.h"

namespace quizfile {

// What is kept of a question's explanation; more is a finding of the check.
inline constexpr qsizetype kMaxExplanationChars = 1000;
// Extra accepted answers kept for one fill-in-the-blank question.
inline constexpr int kMaxExtraAnswers = 9;
// The number under which matching keeps the explanation of its section.
inline constexpr int kWholeSection = 0;

// The number under which `kind` keeps the feedback of its question `number`:
// the question's own, or kWholeSection for a kind explained as a whole.
int FeedbackNumber(SectionKind kind, int number);

enum class FeedbackHead { None, Why, Also };

// Whether the trimmed `line` is a "why." or an "also." line: its head (the
// text before its first point) is exactly "why" or "also".
FeedbackHead FeedbackHeadOf(QStringView line);
// The text after the head's point, trimmed of blanks.
QStringView FeedbackText(QStringView line);
// `explanation` with `more` joined on by a blank; an empty part adds nothing.
QString JoinExplanation(const QString& explanation, QStringView more);

struct QuestionFeedback {
  QString explanation;       // at most kMaxExplanationChars
  QStringList extraAnswers;  // at most kMaxExtraAnswers, as written
};

// One kind's feedback by question number (kWholeSection in matching).
class SectionFeedback {
 public:
  bool isEmpty() const { return questions_.empty(); }
  // Empty for a question without feedback.
  const QString& explanation(int number) const { return of(number).explanation; }
  const QStringList& extraAnswers(int number) const { return of(number).extraAnswers; }
  // Whether any question of the section has an explanation.
  bool hasExplanations() const;

  void addExplanation(int number, QStringView text);
  // False when the question has kMaxExtraAnswers already: the answer is dropped.
  bool addExtraAnswer(int number, QStringView answer);

 private:
  const QuestionFeedback& of(int number) const;
  std::map<int, QuestionFeedback> questions_;
};

struct QuizFeedback {
  std::array<SectionFeedback, kKindCount> sections;
  const SectionFeedback& of(SectionKind kind) const { return sections[KindIndex(kind)]; }
  SectionFeedback& of(SectionKind kind) { return sections[KindIndex(kind)]; }
};

// The feedback of the first section of each kind in the quiz at `quizPath`
// (nothing for a file that cannot be read: its readers report that). A
// "why." line before the section's first question, an "also." line outside
// fill in the blank or before its first question are skipped.
QuizFeedback ReadQuizFeedback(const QString& quizPath);
// The same for a quiz already in `reader`, read from where it stands.
QuizFeedback ReadQuizFeedback(QuizLineReader& reader);

// `skeleton` (a kind's empty section, lines ended by CR LF) with an empty
// "why. " line closing each question ("also. " too in fill in the blank;
// matching's one line closing its section), before the blank lines that
// part the questions.
QString WithExplanationLines(SectionKind kind, const QString& skeleton);

// Whether `reply` is the question's bracketed answer or one of its extra
// answers, letter case and outer blanks aside.
bool IsAcceptedAnswer(QStringView reply, const QString& answer, const QStringList& extraAnswers);

}  // namespace quizfile
