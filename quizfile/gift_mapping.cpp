/*
 * Converts quizzes both ways between parsed GIFT documents and the quiz file's marked sections,
 * and reports what did not survive the trip. On import, each question is either carried into a
 * table for its kind or recorded with a reason, and the tables are then laid out as quiz text. On
 * export, the quiz is scanned for sections, each one found is read on its own, and the collected
 * questions go to the GIFT writer together. Both directions fill the same two sets of counters,
 * which turn into the report's lines once the last question has been handled.
 */
#include "quizfile/gift_mapping.h"

#include <QCoreApplication>

#include <array>
#include <map>
#include <vector>

#include "quizfile/essay.h"
#include "quizfile/fill_in_blank.h"
#include "quizfile/quiz_settings.h"
#include "quizfile/gift_writer.h"
#include "quizfile/matching.h"
#include "quizfile/multiple_choice.h"
#include "quizfile/section_kind.h"
#include "quizfile/true_false.h"

namespace quizfile {

namespace {

// Ends each line of the quiz text built here, whatever the platform.
const QString kCrLf = QStringLiteral("\r\n");

// The report's texts in the user's language.
QString Tr(const char* text) { return QCoreApplication::translate("quizfile::GiftReport", text); }

// `one` or `many` with the count for %1.
QString Counted(int count, const char* one, const char* many) { return Tr(count == 1 ? one : many).arg(count); }

// What had no place on the other side, by kind of thing.
struct DropCounts {
  // The import raises the counters from here down to categories; the export raises the last two,
  // infoPages and mediaFiles.
  int titles = 0;
  // General feedback, true/false feedback and feedback on single answers all add to this one
  // count.
  int feedback = 0;
  int weights = 0;
  int otherAnswers = 0;
  int distractors = 0;
  int matchingTexts = 0;
  int categories = 0;
  int infoPages = 0;
  int mediaFiles = 0;

  // The table's order is the order of the report, and a count of zero gives no line. With titles
  // at 1 and feedback at 3 the result is "Dropped: 1 title." and "Dropped: 3 feedback texts."
  QStringList lines() const {
    // QT_TRANSLATE_NOOP only marks the literals for the translation tools; Counted() looks up the
    // translation when the line is built, so the table can hold plain pointers.
    const std::pair<int, std::pair<const char*, const char*>> things[] = {
        {titles,
         {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 title."),
          QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 titles.")}},
        {feedback,
         {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 feedback text."),
          QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 feedback texts.")}},
        {weights,
         {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 answer weight."),
          QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 answer weights.")}},
        {otherAnswers,
         {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 further accepted answer."),
          QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 further accepted answers.")}},
        {distractors,
         {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 matching distractor."),
          QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 matching distractors.")}},
        {matchingTexts,
         {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 matching question text."),
          QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 matching question texts.")}},
        {categories,
         {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 category line."),
          QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 category lines.")}},
        {infoPages,
         {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 more-information page."),
          QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 more-information pages.")}},
        {mediaFiles,
         {QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 media file."),
          QT_TRANSLATE_NOOP("quizfile::GiftReport", "Dropped: %1 media files.")}},
    };
    QStringList lines;
    for (const auto& [count, words] : things)
      if (count > 0) lines.append(Counted(count, words.first, words.second));
    return lines;
  }
};

// Questions carried over, by kind, in the order a quiz lists its sections.
struct KindCounts {
  int multipleChoice = 0;
  int trueFalse = 0;
  int fillInBlank = 0;
  int essay = 0;
  // 0 or 1: a matching section counts as one question however many pairs it holds.
  int matching = 0;

  int total() const { return multipleChoice + trueFalse + fillInBlank + essay + matching; }
  // Each arg() fills the lowest-numbered marker left, so the calls must stay in the order of %1 to
  // %5. Kinds with a count of zero are listed too.
  QString summary() const {
    return QCoreApplication::translate(
               "quizfile::GiftReport",
               "Carried over: %1 multiple choice, %2 true/false, %3 fill in the blank, %4 essay, %5 matching.")
        .arg(multipleChoice)
        .arg(trueFalse)
        .arg(fillInBlank)
        .arg(essay)
        .arg(matching);
  }
};

// ---- GIFT to quiz ---------------------------------------------------------

struct ChoiceQuestion {
  QString text;
  // In the order of the GIFT answers; index 0 is written as choice a, 1 as b, 2 as c.
  std::array<QString, 3> choices;
  // The letter of the one right choice, a to c; null until carryChoice() reaches that answer.
  QChar rightLetter;
};

// One line of each half of the matching section. Term and definition are tied by their shared
// index alone: the pair at index 0 is written as "1." and "a.", the next as "2." and "b."
struct Pair {
  QString term;
  QString definition;
};

// The quiz being built, one table per kind.
struct ImportedQuiz {
  std::vector<ChoiceQuestion> multipleChoice;
  // The statement and whether it is true.
  std::vector<std::pair<QString, bool>> trueFalse;
  // The sentence with its gap, and the single accepted answer without brackets.
  std::vector<std::pair<QString, QString>> fillInBlank;
  QStringList essays;
  // Unset until a matching question is carried; once set, a further matching question is refused.
  std::optional<std::vector<Pair>> matching;
};

// The question text with the gap where the block stood; a block at the end
// leaves no gap, unless `gapAtEnd` (a short answer asks for its gap).
QString TextWithGap(const GiftQuestion& question, bool gapAtEnd = false) {
  // blankAt is an index into the text and must lie within 0 and its length, as first() and
  // sliced() demand. With the text "The  is red" and blankAt 4, the gap goes between "The " and "
  // is red".
  if (question.blankAt)
    return question.text.first(*question.blankAt) + kImportedGap + question.text.sliced(*question.blankAt);
  if (!gapAtEnd) return question.text;
  // An empty text becomes the bare gap, so that the sentence does not start with a stray blank.
  return question.text.isEmpty() ? kImportedGap : question.text + u' ' + kImportedGap;
}

// A right answer without a weight counts in full; one with a weight of 50 does not, though its
// `right` flag is set.
bool FullyRight(const GiftAnswer& answer) { return answer.right && (!answer.weight || *answer.weight == 100); }

// Every text the question would put into the quiz.
QStringList QuizTexts(const GiftQuestion& question) {
  // Title and feedback are absent because they are never written to the quiz, so a marker inside
  // them does no harm.
  QStringList texts{question.text};
  for (const GiftAnswer& answer : question.answers) texts << answer.text << answer.matchTarget;
  return texts;
}

// A text holding a marker or "|end|" would open or close a section in the
// middle of the quiz and garble everything after it.
bool HoldsSectionMark(const QStringList& texts) {
  for (const QString& text : texts) {
    if (text.contains(QStringView(kEndMarker))) return true;
    for (const SectionKindInfo& info : AllSectionKinds())
      if (text.contains(QStringView(info.marker))) return true;
  }
  return false;
}

// Sorts the questions of a GIFT document into carried and left out: a question passed to take()
// ends either in one of the tables of `quiz` or in `leftOut`, not in both. The public members are
// the results and are complete only after the last take() and leaveOut().
class Importer {
 public:
  // The marker check comes before carry(), so that no such text reaches a table. Titles and
  // feedback are counted as dropped only for a carried question; one left out is reported as a
  // whole instead.
  void take(const GiftQuestion& question) {
    if (HoldsSectionMark(QuizTexts(question))) {
      leaveOut(question,
               QCoreApplication::translate("quizfile::GiftReport",
                                           "its text holds a section marker or \"|end|\", which would break the quiz"));
      return;
    }
    // An empty result means success here: carry() returns the reason for a refusal, or nullopt
    // when the question is in the quiz.
    const std::optional<QString> reason = carry(question);
    if (reason) {
      leaveOut(question, *reason);
      return;
    }
    if (!question.title.isEmpty()) ++drops.titles;
    if (!question.generalFeedback.isEmpty()) ++drops.feedback;
    drops.feedback += static_cast<int>(question.truthFeedback.size());
  }

  // Public because problems found while parsing, which have no GiftQuestion, are reported through
  // it too. All three values go into one arg() call, which replaces the markers in a single pass;
  // a "%1" inside a question's name therefore stays as it is.
  void leaveOut(int line, const QString& name, const QString& reason) {
    leftOut.emplace(line, QCoreApplication::translate("quizfile::GiftReport", "Line %1: \"%2\" left out: %3.")
                              .arg(QString::number(line), name, reason));
  }

  QString quizText() const;

  ImportedQuiz quiz;
  KindCounts carried;
  DropCounts drops;
  // Sorted by line, so parse problems and refused questions appear in document order although they
  // arrive in two separate rounds. Entries with the same line keep the order in which they were
  // added.
  std::multimap<int, QString> leftOut;  // by line

 private:
  void leaveOut(const GiftQuestion& question, const QString& reason) {
    leaveOut(question.line, question.name(), reason);
  }
  // This and the three below make their checks before they touch `quiz`, `carried` or `drops`, so
  // a refused question leaves no trace in them. New checks must go ahead of the first change as
  // well.
  std::optional<QString> carry(const GiftQuestion& question);
  std::optional<QString> carryChoice(const GiftQuestion& question);
  std::optional<QString> carryShortAnswer(const GiftQuestion& question);
  std::optional<QString> carryMatching(const GiftQuestion& question);
};

// `kind` is the untranslated literal marked at the call; it is translated here, inside the
// sentence.
QString Full(const char* kind, int most) {
  //: %1 is the count, %2 the kind of question, e.g. "true/false".
  return QCoreApplication::translate("quizfile::GiftReport",
                                     "the quiz already holds %1 %2 questions, the most it can hold")
      .arg(QString::number(most), Tr(kind));
}

std::optional<QString> Importer::carry(const GiftQuestion& question) {
  switch (question.kind) {
    case GiftKind::MultipleChoice: return carryChoice(question);
    case GiftKind::TrueFalse:
      // Comparing for equality is enough, since the count grows by one at a time and is tested
      // before each addition.
      if (carried.trueFalse == TrueFalseSection::kMaxQuestions)
        return Full(QT_TRANSLATE_NOOP("quizfile::GiftReport", "true/false"), TrueFalseSection::kMaxQuestions);
      quiz.trueFalse.emplace_back(TextWithGap(question), question.truth);
      ++carried.trueFalse;
      return std::nullopt;
    case GiftKind::ShortAnswer: return carryShortAnswer(question);
    case GiftKind::Essay:
      if (carried.essay == kMaxEssayQuestions)
        return Full(QT_TRANSLATE_NOOP("quizfile::GiftReport", "essay"), kMaxEssayQuestions);
      quiz.essays.append(TextWithGap(question));
      ++carried.essay;
      return std::nullopt;
    case GiftKind::Matching: return carryMatching(question);
    // The kinds from here on are refused whatever they contain, with a reason naming the kind.
    case GiftKind::Numerical:
      return QCoreApplication::translate("quizfile::GiftReport",
                                         "a numerical question has no form in a Brightquill quiz");
    case GiftKind::MultipleResponse:
      return QCoreApplication::translate(
          "quizfile::GiftReport",
          "a multiple-response question (several weighted right answers) has no form in a Brightquill quiz");
    case GiftKind::Description:
      return QCoreApplication::translate("quizfile::GiftReport",
                                         "a description without an answer block has no form in a Brightquill quiz");
  }
  return std::nullopt;
}

// The checks on the question's shape come before the one for a full section, so a question with
// four answers is told about its answers even when there is no room left.
std::optional<QString> Importer::carryChoice(const GiftQuestion& question) {
  const auto answers = static_cast<int>(question.answers.size());
  if (answers != 3)
    return QCoreApplication::translate("quizfile::GiftReport",
                                       "a multiple-choice question here has exactly three answers, this one has %1")
        .arg(answers);
  // Counts the `right` flags without regard to weight. The quiz stores a single letter as the
  // answer, so two right answers could not be kept.
  const auto right =
      std::count_if(question.answers.begin(), question.answers.end(), [](const GiftAnswer& a) { return a.right; });
  if (right != 1)
    return QCoreApplication::translate("quizfile::GiftReport",
                                       "a multiple-choice question here has exactly one right answer, this one has %1")
        .arg(right);
  if (carried.multipleChoice == MultipleChoiceSection::kMaxQuestions)
    return Full(QT_TRANSLATE_NOOP("quizfile::GiftReport", "multiple choice"), MultipleChoiceSection::kMaxQuestions);
  ChoiceQuestion choice{TextWithGap(question), {}, QChar()};
  for (int i = 0; i < 3; ++i) {
    const GiftAnswer& answer = question.answers[static_cast<size_t>(i)];
    choice.choices[static_cast<size_t>(i)] = answer.text;
    // The third answer, i = 2, gives 'c'. Exactly one answer is right at this point, so the letter
    // is set once and is not overwritten.
    if (answer.right) choice.rightLetter = QChar(u'a' + i);
  }
  quiz.multipleChoice.push_back(choice);
  ++carried.multipleChoice;
  // Losses are counted only now that nothing can refuse the question any more.
  for (const GiftAnswer& answer : question.answers) {
    if (!answer.feedback.isEmpty()) ++drops.feedback;
    // A weight is a loss when the quiz's plain right or wrong does not express it: a right answer
    // at 50 or a wrong one at -25 counts, a right one at 100 or a wrong one at 0 does not.
    if (answer.weight && !FullyRight(answer) && *answer.weight != 0) ++drops.weights;
  }
  return std::nullopt;
}

std::optional<QString> Importer::carryShortAnswer(const GiftQuestion& question) {
  // The quiz keeps one accepted answer, and the first with full credit wins. An answer with
  // partial credit is not taken in its place.
  const auto accepted = std::find_if(question.answers.begin(), question.answers.end(), FullyRight);
  if (accepted == question.answers.end())
    return QCoreApplication::translate("quizfile::GiftReport", "none of its answers is fully right");
  // FillInBlankText() puts the answer between "[" and "]", so a bracket within it would blur where
  // the answer ends.
  if (accepted->text.contains(u'[') || accepted->text.contains(u']'))
    return QCoreApplication::translate(
        "quizfile::GiftReport", "its accepted answer holds a square bracket, which a quiz cannot keep in an answer");
  if (carried.fillInBlank == FillInBlankSection::kMaxQuestions)
    return Full(QT_TRANSLATE_NOOP("quizfile::GiftReport", "fill in the blank"), FillInBlankSection::kMaxQuestions);
  quiz.fillInBlank.emplace_back(TextWithGap(question, true), accepted->text);
  ++carried.fillInBlank;
  // Walks by iterator so that the accepted answer is recognised by its place, not its text. For
  // Paris, Lutetia at 50 and another Paris, the first is kept, two further answers are counted as
  // dropped, and one weight.
  for (auto answer = question.answers.begin(); answer != question.answers.end(); ++answer) {
    if (!answer->feedback.isEmpty()) ++drops.feedback;
    if (answer == accepted) continue;
    ++drops.otherAnswers;
    if (answer->weight) ++drops.weights;
  }
  return std::nullopt;
}

std::optional<QString> Importer::carryMatching(const GiftQuestion& question) {
  // Tested first, so a second matching question is refused for this reason whatever pairs it has.
  if (quiz.matching)
    return QCoreApplication::translate("quizfile::GiftReport", "the quiz already holds its one matching section");
  std::vector<Pair> pairs;
  int distractors = 0;
  for (const GiftAnswer& answer : question.answers) {
    // An answer with an empty question side is a distractor: a definition that belongs to no term.
    // It is set aside, since the quiz's section pairs each definition with a term.
    if (answer.text.isEmpty())
      ++distractors;
    else
      pairs.push_back({answer.text, answer.matchTarget});
  }
  if (pairs.empty()) return QCoreApplication::translate("quizfile::GiftReport", "it has no pair with a question side");
  // Distractors are already out of `pairs`, so they do not use up the limit.
  if (pairs.size() > static_cast<size_t>(kMaxMatchingItems))
    return QCoreApplication::translate("quizfile::GiftReport",
                                       "a matching section holds at most %1 pairs, this question has %2")
        .arg(kMaxMatchingItems)
        .arg(pairs.size());
  quiz.matching = pairs;
  carried.matching = 1;
  drops.distractors += distractors;
  for (const GiftAnswer& answer : question.answers) {
    if (!answer.feedback.isEmpty()) ++drops.feedback;
    if (answer.weight) ++drops.weights;
  }
  // exportMatching() gives each matching question this fixed text, so finding it again on import
  // loses nothing and is not reported.
  if (!question.text.isEmpty() && question.text != kMatchingQuestionText) ++drops.matchingTexts;
  return std::nullopt;
}

// Each section laid out as the creator's skeleton lays it out, filled in.
QString MultipleChoiceText(const std::vector<ChoiceQuestion>& questions) {
  QString text = MarkerOf(SectionKind::MultipleChoice) + kCrLf;
  int number = 0;
  for (const ChoiceQuestion& question : questions) {
    // Questions are numbered from 1 within each section, whatever their place in the GIFT
    // document.
    text += QString::number(++number) + QStringLiteral(". ") + question.text + kCrLf;
    text += QStringLiteral("     a. ") + question.choices[0] + kCrLf;
    text += QStringLiteral("     b. ") + question.choices[1] + kCrLf;
    text += QStringLiteral("     c. ") + question.choices[2] + kCrLf;
    // The right letter stands on a line of its own after the choices, for example "   b".
    text += QStringLiteral("   ") + question.rightLetter + kCrLf;
    // The "url." and "mm." lines are written empty, as an imported question has neither a page nor
    // a media file.
    text += QStringLiteral("url. ") + kCrLf + QStringLiteral("mm. ") + kCrLf;
  }
  return text + kCrLf + kCrLf + QString::fromUtf16(kEndMarker) + kCrLf;
}

QString TrueFalseText(const std::vector<std::pair<QString, bool>>& questions) {
  QString text = MarkerOf(SectionKind::TrueFalse) + kCrLf;
  int number = 0;
  for (const auto& [statement, truth] : questions) {
    text += QString::number(++number) + QStringLiteral(". ") + statement + kCrLf;
    // Fixed words of the file format, not to be translated: exportTrueFalse() compares the stored
    // answer with "true".
    text += (truth ? QStringLiteral("true") : QStringLiteral("false")) + kCrLf;
    text += QStringLiteral("url. ") + kCrLf + QStringLiteral("mm. ") + kCrLf;
  }
  return text + kCrLf + kCrLf + QString::fromUtf16(kEndMarker) + kCrLf;
}

QString FillInBlankText(const std::vector<std::pair<QString, QString>>& questions) {
  QString text = MarkerOf(SectionKind::FillInBlank) + kCrLf;
  int number = 0;
  for (const auto& [sentence, answer] : questions) {
    text += QString::number(++number) + QStringLiteral(". ") + sentence + kCrLf;
    // The brackets frame the answer, and an empty line closes the question. This kind has no
    // "url." or "mm." line.
    text += u'[' + answer + u']' + kCrLf + kCrLf;
  }
  return text + QString::fromUtf16(kEndMarker) + kCrLf;
}

QString EssayText(const QStringList& questions) {
  QString text = MarkerOf(SectionKind::Essay) + kCrLf;
  int number = 0;
  for (const QString& question : questions)
    text +=
        QString::number(++number) + QStringLiteral(". ") + question + kCrLf + QStringLiteral("url. ") + kCrLf + kCrLf;
  return text + QString::fromUtf16(kEndMarker) + kCrLf;
}

// Writes the terms first, numbered from 1, and then the definitions, lettered from a, both in the
// order of `pairs`. Reordering one loop without the other would pair terms with the wrong
// definitions. The "url." line appears once for the whole section.
QString MatchingText(const std::vector<Pair>& pairs) {
  QString text = MarkerOf(SectionKind::Matching) + kCrLf;
  for (size_t i = 0; i < pairs.size(); ++i)
    text += QString::number(i + 1) + QStringLiteral(". ") + pairs[i].term + kCrLf;
  text += kCrLf;
  for (size_t i = 0; i < pairs.size(); ++i)
    text += QChar(u'a' + static_cast<int>(i)) + QStringLiteral(". ") + pairs[i].definition + kCrLf;
  return text + kCrLf + QStringLiteral("url. ") + kCrLf + QString::fromUtf16(kEndMarker) + kCrLf;
}

// Sections come in the fixed order of KindCounts, and a kind without questions gets no section,
// not even its markers. Each section ends with a line break, so the one added by join() makes an
// empty line between two sections.
QString Importer::quizText() const {
  QStringList sections;
  if (!quiz.multipleChoice.empty()) sections.append(MultipleChoiceText(quiz.multipleChoice));
  if (!quiz.trueFalse.empty()) sections.append(TrueFalseText(quiz.trueFalse));
  if (!quiz.fillInBlank.empty()) sections.append(FillInBlankText(quiz.fillInBlank));
  if (!quiz.essays.isEmpty()) sections.append(EssayText(quiz.essays));
  if (quiz.matching) sections.append(MatchingText(*quiz.matching));
  return sections.join(kCrLf);
}

}  // namespace

// Questions left out come first, then the dropped parts, and the summary is the last line.
QStringList GiftReport::lines() const { return leftOut + dropped + QStringList{summary}; }

int GiftImport::exitCode() const {
  if (!quizText) return kConvertedNothing;
  return report.complete() ? kConvertedAll : kConvertedPart;
}

GiftImport ImportGift(const GiftDocument& document) {
  Importer importer;
  for (const GiftQuestion& question : document.questions) importer.take(question);
  for (const GiftProblem& problem : document.problems) importer.leaveOut(problem.line, problem.name, problem.reason);
  // Category lines are counted by the parser and not by take(), so the number must be copied
  // before drops.lines() is called.
  importer.drops.categories = document.categories;
  GiftImport result;
  for (const auto& line : importer.leftOut) result.report.leftOut.append(line.second);
  result.report.dropped = importer.drops.lines();
  result.report.summary = importer.carried.summary();
  if (!document.questions.empty()) result.quizText = importer.quizText();
  return result;
}

namespace {

// ---- quiz to GIFT ---------------------------------------------------------

GiftAnswer Answer(const QString& text, bool right, const QString& target = QString()) {
  // The weight stays unset, which FullyRight() reads as full credit for a right answer.
  GiftAnswer answer;
  answer.text = text;
  answer.right = right;
  answer.matchTarget = target;
  return answer;
}

// A choice line as the reader keeps it, "a. Mercury", without its label.
QString ChoiceText(const QString& line, QChar letter) {
  // For "a. Mercury" the label "a." is cut and the blank after it trimmed, giving "Mercury". A
  // line that does not start with its label is kept whole apart from the trimming.
  const QString label = QString(letter) + u'.';
  return (line.startsWith(label) ? line.sliced(label.size()) : line).trimmed();
}

// The gap the creator writes, "[         ]": a "[" and a "]" with nothing but
// blanks between them. Where it stands, or -1.
qsizetype GapPosition(const QString& text, qsizetype& length) {
  // Goes on to the next "[" when this one holds anything but blanks, so in "[sic] the [   ] sea"
  // the second bracket is found. Only the first gap is reported; later ones remain in the text.
  for (qsizetype open = text.indexOf(u'['); open >= 0; open = text.indexOf(u'[', open + 1)) {
    qsizetype close = open + 1;
    while (close < text.size() && text[close] == u' ') ++close;
    if (close < text.size() && text[close] == u']') {
      // Covers both brackets: "The [   ] is" gives position 4 and length 5, and "[]" gives length
      // 2. `length` is left untouched when there is no gap.
      length = close - open + 1;
      return open;
    }
  }
  return -1;
}

// The block stands where the sentence's gap stood (a missing-word question);
// with the gap at the very end, or none, the block ends the question.
void SetTextAroundGap(GiftQuestion& question, const QString& sentence) {
  qsizetype gapLength = 0;
  const qsizetype gap = GapPosition(sentence, gapLength);
  if (gap < 0) {
    question.text = sentence;
  } else if (gap + gapLength == sentence.size()) {
    // The blank before the gap goes too: "The capital is [   ]" becomes "The capital is". On
    // import, TextWithGap() puts both the blank and the gap back.
    question.text = sentence.first(gap).trimmed();
  } else {
    // "The [   ] is red" becomes "The  is red" with blankAt 4. The blanks on both sides stay, so
    // that TextWithGap() can put a gap back at the same place. A full stop after the gap is enough
    // to lead here.
    question.text = sentence.first(gap) + sentence.sliced(gap + gapLength);
    question.blankAt = gap;
  }
}

// Reads the quiz at `path_` section by section and gathers GIFT questions, losses and counts in
// its public members. Each section has its own message sink, so a section that cannot be read is
// reported with its own message and does not stop the others.
class Exporter {
 public:
  explicit Exporter(const QString& quizPath) : path_(quizPath) {}

  // The order of these calls, not the order of sections in the file, decides the order of the
  // questions in the GIFT text.
  void exportSections(const ScanResult& scan) {
    if (scan.contains(SectionKind::MultipleChoice)) exportMultipleChoice();
    if (scan.contains(SectionKind::TrueFalse)) exportTrueFalse();
    if (scan.contains(SectionKind::FillInBlank)) exportFillInBlank();
    if (scan.contains(SectionKind::Essay)) exportEssay();
    if (scan.contains(SectionKind::Matching)) exportMatching();
  }

  std::vector<GiftQuestion> questions;
  QStringList leftOut;
  KindCounts carried;
  DropCounts drops;
  int quizQuestions = 0;  // every question the quiz holds, carried or not

 private:
  void leaveOut(const char* kind, int number, const QString& text, const QString& reason) {
    // The name brings its own leading blank, so a question without text reads "Essay question 3
    // left out" with no double blank.
    const QString words = FirstWords(text);
    const QString name = words.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(words);
    //: %1 is the kind of question, e.g. "Multiple choice", %2 its number, %3 its first words with a blank before
    //: them (or nothing), %4 the reason.
    leftOut.append(QCoreApplication::translate("quizfile::GiftReport", "%1 question %2%3 left out: %4.")
                       .arg(Tr(kind), QString::number(number), name, reason));
  }
  void sectionUnread(const char* kind, const QStringList& messages) {
    // The reader's last message serves as the reason; the general wording stands in when the
    // reader gave none.
    leftOut.append(QCoreApplication::translate("quizfile::GiftReport", "The %1 section could not be read: %2")
                       .arg(Tr(kind), messages.isEmpty()
                                          ? QCoreApplication::translate("quizfile::GiftReport", "it is broken.")
                                          : messages.last()));
  }
  // Essays and the matching section have no media file and leave the second argument empty, which
  // counts nothing.
  void countAttachments(const QString& infoUrl, const QString& mediaFile = QString()) {
    if (!infoUrl.isEmpty()) ++drops.infoPages;
    if (!mediaFile.isEmpty()) ++drops.mediaFiles;
  }
  // The reference points into the `questions` vector and may dangle after the next add() or
  // push_back(), so finish with it before adding another question.
  GiftQuestion& add(GiftKind kind, const QString& text) {
    GiftQuestion& question = questions.emplace_back();
    question.kind = kind;
    // For these two kinds a gap becomes the place of the answer block. The others keep their text
    // as it stands, brackets included.
    if (kind == GiftKind::ShortAnswer || kind == GiftKind::MultipleChoice)
      SetTextAroundGap(question, text);
    else
      question.text = text;
    return question;
  }

  void exportMultipleChoice();
  void exportTrueFalse();
  void exportFillInBlank();
  void exportEssay();
  void exportMatching();

  QString path_;
};

void Exporter::exportMultipleChoice() {
  CollectingMessageSink sink;
  const SectionRead<MultipleChoiceSection> reading = ReadMultipleChoiceSection(path_, sink);
  if (reading.outcome == ReadOutcome::Failed)
    return sectionUnread(QT_TRANSLATE_NOOP("quizfile::GiftReport", "multiple choice"), sink.messages);
  for (int n = 1; n <= reading.section.questionCount; ++n) {
    const MultipleChoiceQuestion& q = reading.section.slot(n);
    // Counted ahead of the checks, so a quiz whose questions are all left out is not taken for one
    // that holds none.
    ++quizQuestions;
    // Also ahead of the checks: the page and media file of a question left out are reported as
    // dropped as well.
    countAttachments(q.infoUrl, q.mediaFile);
    if (q.text.isEmpty()) {
      leaveOut(QT_TRANSLATE_NOOP("quizfile::GiftReport", "Multiple choice"), n, q.text,
               QCoreApplication::translate("quizfile::GiftReport", "it has no text"));
      continue;
    }
    if (q.rightLetter.isEmpty()) {
      leaveOut(QT_TRANSLATE_NOOP("quizfile::GiftReport", "Multiple choice"), n, q.text,
               QCoreApplication::translate("quizfile::GiftReport", "it has no right answer"));
      continue;
    }
    GiftQuestion& question = add(GiftKind::MultipleChoice, q.text);
    // Points at the strings of `q` instead of copying them; they live as long as `reading` does.
    const std::array<std::pair<const QString*, QChar>, 3> choices{
        {{&q.choiceA, u'a'}, {&q.choiceB, u'b'}, {&q.choiceC, u'c'}}};
    for (const auto& [line, letter] : choices)
      question.answers.push_back(Answer(ChoiceText(*line, letter), q.rightLetter == letter));
    ++carried.multipleChoice;
  }
}

void Exporter::exportTrueFalse() {
  CollectingMessageSink sink;
  const SectionRead<TrueFalseSection> read = ReadTrueFalseSection(path_, sink);
  if (read.outcome == ReadOutcome::Failed)
    return sectionUnread(QT_TRANSLATE_NOOP("quizfile::GiftReport", "true/false"), sink.messages);
  const TrueFalseSection& section = read.section;
  for (int n = 1; n <= section.questionCount; ++n) {
    const TrueFalseQuestion& q = section.slot(n);
    ++quizQuestions;
    countAttachments(q.infoUrl, q.mediaFile);
    // One test for both gaps; when text and answer are both missing, the missing text is the
    // reason given.
    if (q.text.isEmpty() || q.answer.isEmpty()) {
      leaveOut(QT_TRANSLATE_NOOP("quizfile::GiftReport", "True/false"), n, q.text,
               q.text.isEmpty() ? QCoreApplication::translate("quizfile::GiftReport", "it has no text")
                                : QCoreApplication::translate("quizfile::GiftReport", "it has no answer"));
      continue;
    }
    add(GiftKind::TrueFalse, q.text).truth = q.answer == u"true";
    ++carried.trueFalse;
  }
}

void Exporter::exportFillInBlank() {
  CollectingMessageSink sink;
  const SectionRead<FillInBlankSection> read = ReadFillInBlankSection(path_, sink);
  if (read.outcome == ReadOutcome::Failed)
    return sectionUnread(QT_TRANSLATE_NOOP("quizfile::GiftReport", "fill in the blank"), sink.messages);
  for (int n = 1; n <= read.section.questionCount; ++n) {
    const FillInBlankQuestion& q = read.section.slot(n);
    ++quizQuestions;
    if (q.text.isEmpty() || q.answer.isEmpty()) {
      leaveOut(QT_TRANSLATE_NOOP("quizfile::GiftReport", "Fill in the blank"), n, q.text,
               q.text.isEmpty() ? QCoreApplication::translate("quizfile::GiftReport", "it has no text")
                                : QCoreApplication::translate("quizfile::GiftReport", "it has no accepted answer"));
      continue;
    }
    // The gap in the sentence has been turned into blankAt by add(), or removed if it stood at the
    // end.
    GiftQuestion& question = add(GiftKind::ShortAnswer, q.text);
    question.answers.push_back(Answer(q.answer, true));
    ++carried.fillInBlank;
  }
}

void Exporter::exportEssay() {
  CollectingMessageSink sink;
  const SectionRead<EssaySection> read = ReadEssaySection(path_, sink);
  if (read.outcome != ReadOutcome::Read)
    return sectionUnread(QT_TRANSLATE_NOOP("quizfile::GiftReport", "essay"), sink.messages);
  const EssaySection& section = read.section;
  for (int n = 1; n <= section.questionCount; ++n) {
    // Trimmed before the test, so a question of nothing but blanks counts as having no text.
    const QString text = section.question(n).trimmed();
    ++quizQuestions;
    countAttachments(section.infoTarget(n).trimmed());
    if (text.isEmpty()) {
      leaveOut(QT_TRANSLATE_NOOP("quizfile::GiftReport", "Essay"), n, text,
               QCoreApplication::translate("quizfile::GiftReport", "it has no text"));
      continue;
    }
    add(GiftKind::Essay, text);
    ++carried.essay;
  }
}

void Exporter::exportMatching() {
  CollectingMessageSink sink;
  const SectionRead<MatchingSection> read = ReadMatchingSection(path_, sink);
  if (read.outcome == ReadOutcome::TooManyTerms)
    return sectionUnread(QT_TRANSLATE_NOOP("quizfile::GiftReport", "matching"), sink.messages);
  const MatchingSection& section = read.section;
  countAttachments(section.infoUrl);
  // Built apart and not through add(), since it joins `questions` only if at least one full pair
  // turns up.
  GiftQuestion matching;
  matching.kind = GiftKind::Matching;
  matching.text = kMatchingQuestionText;
  for (int n = 1; n <= std::min(section.termCount, kMaxMatchingItems); ++n) {
    const QString term = section.term(n).trimmed();
    const QString definition = section.definition(n).trimmed();
    if (term.isEmpty() && definition.isEmpty()) continue;  // an untouched skeleton line
    if (term.isEmpty() || definition.isEmpty()) {
      // The side that is filled in names the pair in the report, as the other has nothing to show.
      // The number given is that of the line within the section.
      leaveOut(QT_TRANSLATE_NOOP("quizfile::GiftReport", "Matching"), n, term.isEmpty() ? definition : term,
               term.isEmpty() ? QCoreApplication::translate("quizfile::GiftReport", "its term is empty")
                              : QCoreApplication::translate("quizfile::GiftReport", "its definition is empty"));
      continue;
    }
    // The term becomes the question side and the definition its target, the same roles
    // carryMatching() reads back.
    matching.answers.push_back(Answer(term, true, definition));
  }
  // The section counts as one question, in line with `carried.matching`, no matter how many terms
  // it has.
  if (section.termCount > 0) ++quizQuestions;
  // A matching question without pairs is not written; the half-filled lines are already in
  // `leftOut`.
  if (matching.answers.empty()) return;
  questions.push_back(matching);
  carried.matching = 1;
}

}  // namespace

int GiftExport::exitCode() const {
  if (!giftText) return kConvertedNothing;
  return report.complete() ? kConvertedAll : kConvertedPart;
}

GiftExport ExportGift(const QString& quizPath) {
  GiftExport result;
  const ScanResult scan = ScanQuizSections(quizPath);
  if (scan.error) {
    // A quiz that cannot be opened returns here with a failure, no GIFT text and an empty report.
    result.failure = CannotOpenQuizMessage(quizPath, scan.error->reason);
    return result;
  }
  Exporter exporter(quizPath);
  exporter.exportSections(scan);
  result.report.leftOut = exporter.leftOut;
  result.report.dropped = exporter.drops.lines();
  // The settings belong to no question, so they have no counter and get a sentence of their own
  // after the counted losses.
  if (QuizSettingsPresent(quizPath))
    result.report.dropped.append(
        QCoreApplication::translate("quizfile::GiftReport",
                                    "The settings section (time limit, shuffling, pass mark) is left out: GIFT "
                                    "has no place for it."));
  result.report.summary = exporter.carried.summary();
  // Both tests are needed: a section that could not be read adds to `leftOut` but not to
  // `quizQuestions`, and such a quiz must not be called empty.
  if (exporter.quizQuestions == 0 && exporter.leftOut.isEmpty()) {
    result.failure =
        QCoreApplication::translate("quizfile::GiftReport", "The quiz %1 holds no question.").arg(quizPath);
    return result;
  }
  result.giftText = WriteGift(exporter.questions);
  return result;
}

}  // namespace quizfile
