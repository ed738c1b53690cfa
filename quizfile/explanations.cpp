/*
 * Collects the teacher's explanations and extra answers from a quiz, puts empty lines for them
 * into a new section, and judges replies against the accepted answers. Reading is one forward
 * pass: the outer loop looks for a section marker, then hands the same reader to the body loop,
 * which leaves it just past the section's end line. What is found is kept per kind and question
 * number, and a lookup that finds nothing gives a shared empty record.
 */
#include "quizfile/explanations.h"

#include <optional>

#include "quizfile/line_reader.h"
#include "quizfile/text_rules.h"

namespace quizfile {

namespace {

// One static record, so that lookups can return a reference for a missing question without adding
// it to the map.
const QuestionFeedback& NoFeedback() {
  static const QuestionFeedback none;
  return none;
}

// The kind whose marker `line` holds and whose section was not read yet:
// only a kind's first section counts, as for its reader.
std::optional<SectionKind> SectionBegun(QStringView line, const std::array<bool, kKindCount>& read) {
  for (const SectionKindInfo& info : AllSectionKinds())
    if (!read[KindIndex(info.kind)] && HoldsMarker(line, info.kind)) return info.kind;
  return std::nullopt;
}

// Reads one section's body, its marker line read: a question line (a numbered
// head) makes its question the one the next feedback lines are about.
void ReadSectionFeedback(QuizLineReader& reader, SectionKind kind, SectionFeedback& feedback) {
  std::optional<int> question;
  while (!reader.atEnd()) {
    const QStringView line = TrimBlanksView(reader.readLineView());
    // Stopping here leaves the reader where the search for the next marker goes on; without an end
    // line the section runs to the end of the file.
    if (HoldsEnd(line)) return;
    if (const std::optional<int> number = HeadNumber(HeadBeforeFirstPointView(line))) {
      question = FeedbackNumber(kind, *number);
      continue;
    }
    if (!question) continue;
    const FeedbackHead head = FeedbackHeadOf(line);
    if (head == FeedbackHead::Why)
      feedback.addExplanation(*question, FeedbackText(line));
    else if (head == FeedbackHead::Also && InfoFor(kind).takesExtraAnswers)
      feedback.addExtraAnswer(*question, FeedbackText(line));
  }
}

}  // namespace

int FeedbackNumber(SectionKind kind, int number) { return InfoFor(kind).explainedAsWhole ? kWholeSection : number; }

FeedbackHead FeedbackHeadOf(QStringView line) {
  const QStringView head = HeadBeforeFirstPointView(line);
  // "why" alone is its own head, 3 of 3 characters, and is no feedback line; "why." has a head of
  // 3 in 4. The comparisons below heed letter case.
  if (head.size() == line.size()) return FeedbackHead::None;  // no point
  if (head == u"why") return FeedbackHead::Why;
  if (head == u"also") return FeedbackHead::Also;
  return FeedbackHead::None;
}

// Only the first point cuts: "why. See 1.2" gives "See 1.2".
QStringView FeedbackText(QStringView line) { return TrimBlanksView(TextAfterFirstPointView(line)); }

QString JoinExplanation(const QString& explanation, QStringView more) {
  if (more.isEmpty()) return explanation;
  if (explanation.isEmpty()) return more.toString();
  QString joined = explanation;
  joined += u' ';
  joined += more;
  return joined;
}

bool SectionFeedback::hasExplanations() const {
  // An entry alone proves nothing: a question may have only extra answers, or an empty "why." line
  // that still created its record.
  for (const auto& [number, question] : questions_)
    if (!question.explanation.isEmpty()) return true;
  return false;
}

void SectionFeedback::addExplanation(int number, QStringView text) {
  QString& explanation = questions_[number].explanation;
  if (explanation.size() >= kMaxExplanationChars) return;
  // The joining blank counts towards the limit: 990 characters kept and 20 more make 1011, of
  // which the last 11 are cut.
  explanation = JoinExplanation(explanation, text).left(kMaxExplanationChars);
}

bool SectionFeedback::addExtraAnswer(int number, QStringView answer) {
  QStringList& answers = questions_[number].extraAnswers;
  // The limit is tested first, so a full question refuses even an empty answer; below the limit an
  // empty one is accepted but not stored.
  if (answers.size() >= kMaxExtraAnswers) return false;
  if (!answer.isEmpty()) answers.append(answer.toString());
  return true;
}

const QuestionFeedback& SectionFeedback::of(int number) const {
  const auto found = questions_.find(number);
  return found == questions_.end() ? NoFeedback() : found->second;
}

QuizFeedback ReadQuizFeedback(QuizLineReader& reader) {
  QuizFeedback feedback;
  std::array<bool, kKindCount> read{};
  while (!reader.atEnd()) {
    const std::optional<SectionKind> kind = SectionBegun(reader.readLineView(), read);
    if (!kind) continue;
    // Marked before the body is read, so a later section of this kind is no longer recognised and
    // cannot add to the first one's feedback.
    read[KindIndex(*kind)] = true;
    ReadSectionFeedback(reader, *kind, feedback.of(*kind));
  }
  return feedback;
}

QuizFeedback ReadQuizFeedback(const QString& quizPath) {
  QuizLineReader reader;
  if (!reader.open(quizPath)) return {};
  return ReadQuizFeedback(reader);
}

QString WithExplanationLines(SectionKind kind, const QString& skeleton) {
  const QString lineEnd = QStringLiteral("\r\n");
  QString added = QStringLiteral("why. ") + lineEnd;
  if (InfoFor(kind).takesExtraAnswers) added += QStringLiteral("also. ") + lineEnd;
  const bool perQuestion = !InfoFor(kind).explainedAsWhole;
  QString text;
  QString blanks;  // blank lines held back until it is known what follows them
  bool questionOpen = false;
  QList<QStringView> lines = QStringView(skeleton).split(lineEnd);
  // The split leaves an empty piece after the final CR LF, which would come out as an extra blank
  // line.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();  // after the last line end
  for (const QStringView line : lines) {
    const QStringView trimmed = TrimBlanksView(line);
    // A line without a point is its own head, so bare digits would pass as a question if the point
    // were not asked for too.
    const bool question = HeadNumber(HeadBeforeFirstPointView(trimmed)).has_value() && HoldsChar(trimmed, u'.');
    // The lines are added before the held blanks are written: for "1.", blank, "2." the result is
    // "1.", "why.", blank, "2.". A kind explained as a whole waits for the end line.
    if (questionOpen && (HoldsEnd(trimmed) || (question && perQuestion))) {
      text += added;
      questionOpen = false;
    }
    if (trimmed.isEmpty()) {
      blanks += line;
      blanks += lineEnd;
      continue;
    }
    text += blanks;
    blanks.clear();
    text += line;
    text += lineEnd;
    questionOpen = questionOpen || question;
  }
  return text + blanks;
}

bool IsAcceptedAnswer(QStringView reply, const QString& answer, const QStringList& extraAnswers) {
  // The bracketed answer is not trimmed here because FillInBlankAnswer has done so; extra answers
  // are, since addExtraAnswer stores them as given.
  const QString given = TrimBlanks(reply).toLower();
  if (given == answer.toLower()) return true;
  for (const QString& extra : extraAnswers)
    if (given == TrimBlanks(extra).toLower()) return true;
  return false;
}

}  // namespace quizfile
