/*
 * Walks one kind's section of a saved quiz and reports what it finds to a message sink.
 * RunSectionCheck sends each filled line either to FeedbackCheck, for "why." and "also." lines, or
 * to the kind's own checkLine, which may read further lines from the same reader. CheckProgress
 * carries the count and the last question number between these calls. A walk that gives up returns
 * nothing; one that ends, even at a stray bar, is judged as a whole and returns its count.
 */
#include "creator/section_check.h"

#include <QCoreApplication>
#include <map>

#include "quizfile/explanations.h"
#include "quizfile/text_rules.h"

namespace creator {

namespace {

// Once, at the question line that first counts past the player's table.
void WarnBeyondThePlayer(const SectionCheck& check, int countBefore, const CheckProgress& progress, int line,
                         quizfile::MessageSink& sink) {
  if (check.beyondPlayer.isEmpty()) return;
  const int shown = quizfile::InfoFor(check.kind).slotCount;
  // Speaks only on the step away from exactly `shown`. With a table of 50, the question that lifts
  // the count from 50 to 51 warns, and the next one, starting from 51, is silent.
  if (countBefore == shown && progress.count > shown) sink.showWarningAt(check.beyondPlayer.arg(shown), line);
}

// Opens the saved quiz and reads past the kind's marker line; false after
// saying why not.
bool OpenSection(quizfile::QuizLineReader& reader, const QString& path, const SectionCheck& check,
                 quizfile::MessageSink& sink) {
  if (!quizfile::OpenOrReport(reader, path, sink)) return false;
  if (quizfile::SeekSection(reader, check.kind)) return true;
  sink.showMessage(check.noSection);
  return false;
}

constexpr char kAlsoOutside[] =
    QT_TRANSLATE_NOOP("creator::FeedbackCheck",
                      "An also. line gives another answer only in fill in the blank: the player "
                      "skips it here.");
constexpr char kWhyTooEarly[] = QT_TRANSLATE_NOOP(
    "creator::FeedbackCheck", "This why. line stands before the first question: the player skips it.");
constexpr char kAlsoTooEarly[] = QT_TRANSLATE_NOOP(
    "creator::FeedbackCheck", "This also. line stands before the first question: the player skips it.");
constexpr char kTooManyAlso[] = QT_TRANSLATE_NOOP(
    "creator::FeedbackCheck", "Question%1 has more than %2 also. lines: the player accepts only the first %2.");
constexpr char kSectionTooLong[] =
    QT_TRANSLATE_NOOP("creator::FeedbackCheck",
                      "The explanation of the section is longer than %1 characters: the player shows only the "
                      "first %1.");
constexpr char kQuestionTooLong[] =
    QT_TRANSLATE_NOOP("creator::FeedbackCheck",
                      "The explanation of question%1 is longer than %2 characters: the player shows only the "
                      "first %2.");

// The context repeats the one in the marks above; with any other the translation would not be
// found.
QString FeedbackText(const char* text) { return QCoreApplication::translate("creator::FeedbackCheck", text); }

// The "why." and "also." lines, which every kind may hold: what the player
// would skip or cut is a warning at the line.
class FeedbackCheck {
 public:
  explicit FeedbackCheck(quizfile::SectionKind kind) : kind_(kind) {}

  void checkLine(quizfile::FeedbackHead head, QStringView line, const CheckProgress& progress, int lineNumber,
                 quizfile::MessageSink& sink) {
    // Either value shows that a question has been read, so both must still be zero.
    const bool beforeAnyQuestion = progress.count == 0 && progress.lastNumber == 0;
    // The number read last is preferred; the count stands in for it while lastNumber is still 0.
    const int question =
        quizfile::FeedbackNumber(kind_, progress.lastNumber != 0 ? progress.lastNumber : progress.count);
    // Tested before the position: in a kind without extra answers, an "also." line ahead of the
    // first question is told that it does not belong here, not that it comes too early.
    if (head == quizfile::FeedbackHead::Also && !quizfile::InfoFor(kind_).takesExtraAnswers) {
      sink.showWarningAt(FeedbackText(kAlsoOutside), lineNumber);
    } else if (beforeAnyQuestion) {
      sink.showWarningAt(head == quizfile::FeedbackHead::Why ? FeedbackText(kWhyTooEarly) : FeedbackText(kAlsoTooEarly),
                         lineNumber);
    } else if (head == quizfile::FeedbackHead::Also) {
      // A new map entry starts at 0, and the test for equality makes the warning come once per
      // question. Were the limit 5, the sixth line would warn and the seventh would not.
      if (++extraAnswers_[question] == quizfile::kMaxExtraAnswers + 1)
        sink.showWarningAt(
            FeedbackText(kTooManyAlso).arg(quizfile::MessageNumber(question)).arg(quizfile::kMaxExtraAnswers),
            lineNumber);
    } else {
      checkExplanation(question, quizfile::FeedbackText(line), lineNumber, sink);
    }
  }

 private:
  // Gathers a question's "why." lines into one text and warns only at the line that takes it over
  // the limit. With a limit of 1000, growing from 990 to 1010 warns; a further line starts from
  // 1010, has not `fitted`, and stays silent.
  void checkExplanation(int question, QStringView text, int lineNumber, quizfile::MessageSink& sink) {
    QString& explanation = explanations_[question];
    const bool fitted = explanation.size() <= quizfile::kMaxExplanationChars;
    explanation = quizfile::JoinExplanation(explanation, text);
    if (!fitted || explanation.size() <= quizfile::kMaxExplanationChars) return;
    const QString limit = QString::number(quizfile::kMaxExplanationChars);
    // Kinds explained as a whole get the text without a question number, where %1 is the limit; in
    // the other text the number is %1 and the limit %2.
    sink.showWarningAt(quizfile::InfoFor(kind_).explainedAsWhole
                           ? FeedbackText(kSectionTooLong).arg(limit)
                           : FeedbackText(kQuestionTooLong).arg(quizfile::MessageNumber(question), limit),
                       lineNumber);
  }

  quizfile::SectionKind kind_;
  // Both maps are keyed by what FeedbackNumber returns and last for one walk, so each
  // RunSectionCheck needs a FeedbackCheck of its own.
  std::map<int, QString> explanations_;
  std::map<int, int> extraAnswers_;
};

}  // namespace

std::optional<int> RunSectionCheck(const QString& path, const SectionCheck& check, quizfile::MessageSink& out) {
  quizfile::QuizLineReader reader;
  if (!OpenSection(reader, path, check, out)) return std::nullopt;
  // Every message names the line read last: the one that decided it.
  quizfile::LineTaggingSink sink(out, reader);
  CheckProgress progress;
  FeedbackCheck feedback(check.kind);
  for (;;) {
    const QStringView line = NextFilledLine(reader);
    // Tested before the end of the file, because the end marker may well be the file's last line.
    if (check.closes(line)) break;
    if (reader.atEnd()) {
      sink.showMessage(check.noEnd);
      return std::nullopt;
    }
    // A bar ends the section but does not give up: the loop is left by break, so the section is
    // still judged and its count returned.
    if (quizfile::HoldsChar(line, u'|')) {
      sink.showMessage(check.strayBar);
      break;
    }
    if (!check.noPoint.isEmpty() && !quizfile::HoldsChar(line, u'.')) {
      sink.showMessage(check.noPoint.arg(quizfile::MessageNumber(progress.lastNumber)));
      return std::nullopt;
    }
    // Taken now, since checkLine may read on and move the reader to a later line; the warning
    // about the player's table has to name the question's first line.
    const int lineNumber = reader.lineNumber();
    // These lines leave the count alone and do not reach the kind's own check. Their warnings
    // carry a line number themselves and go straight to `out`.
    if (const quizfile::FeedbackHead head = quizfile::FeedbackHeadOf(line); head != quizfile::FeedbackHead::None) {
      feedback.checkLine(head, line, progress, lineNumber, out);
      continue;
    }
    const int countBefore = progress.count;
    const LineVerdict verdict = check.checkLine(line, reader, progress, sink);
    if (verdict == LineVerdict::FileEndedInside) {
      // A file that stops inside a question has lost its end as well.
      sink.showMessage(check.noEnd);
      return std::nullopt;
    }
    WarnBeyondThePlayer(check, countBefore, progress, lineNumber, out);
    // When checkLine has already taken the section's end, another read would run into what follows
    // the section.
    if (verdict == LineVerdict::SectionEnded || reader.atEnd()) break;
  }
  // Reached only when the section has ended, as giving up returns earlier. The test is needed
  // because calling an empty std::function throws.
  if (check.judgeSection) check.judgeSection(progress, sink);
  return progress.count;
}

QStringView NextFilledLine(quizfile::QuizLineReader& reader) {
  QStringView line;
  // The end of the file is tested after reading, so a last line without a line break is still
  // returned. The result may be empty then, and callers have to check atEnd() themselves.
  do line = quizfile::TrimBlanksView(reader.readLineView());
  while (line.isEmpty() && !reader.atEnd());
  return line;
}

}  // namespace creator
