/*
 * Supplies what the creator needs to handle an essay section, gathered in the one record that
 * EssayDefinition returns. Checking and printing are separate paths through it. The check hands
 * RunSectionCheck its messages and two callbacks, one that recognises the closing line and one
 * that judges a line. Printing pairs the quiz reader's section with EssayBlocks, which lays out
 * the questions that have text.
 */
#include "creator/section_check.h"

#include <QCoreApplication>
#include "creator/paper_layout.h"
#include "creator/section_definition.h"
#include "quizfile/essay.h"
#include "quizfile/text_rules.h"

namespace creator {

namespace {

// Only marked for translation here; the lookup happens in CheckEssay, when the translators in
// force can be used. It serves both as the missing-end and as the stray-bar message.
constexpr char kMissingEnd[] = QT_TRANSLATE_NOOP(
    "creator::EssaySection", "There appears to be no |end| statement after the essay question section.");

bool IsEssayEnd(QStringView line) { return line == QStringLiteral("|end|"); }

// A line with a question number raises the count, and a "url." line passes without counting.
// Anything else is reported with the count so far: after two question lines, a bad line is
// reported at position 2. The reader goes unused because nothing beyond the line itself is needed,
// and the result is always Continue because IsEssayEnd decides where the section closes.
LineVerdict CheckEssayLine(QStringView line, quizfile::QuizLineReader&, CheckProgress& progress,
                           quizfile::MessageSink& sink) {
  const QStringView head = quizfile::EssayHead(line);
  if (quizfile::EssayQuestionNumber(head))
    ++progress.count;
  else if (head != QStringLiteral("url."))
    sink.showMessage(QCoreApplication::translate("creator::EssaySection", "Improper characters at essay position %1")
                         .arg(quizfile::MessageNumber(progress.count)));
  return LineVerdict::Continue;
}

// Unlike the player's reader, the check counts question lines without limit
// and only a line that is exactly "|end|" closes the section cleanly.
std::optional<int> CheckEssay(const QString& path, quizfile::MessageSink& out) {
  // The texts are translated at each call. The one in beyondPlayer goes over with its %1 still
  // open.
  return RunSectionCheck(
      path,
      {.kind = quizfile::SectionKind::Essay,
       .noSection = QCoreApplication::translate("creator::EssaySection", "Error in essay questions"),
       .noEnd = QCoreApplication::translate("creator::EssaySection", kMissingEnd),
       .strayBar = QCoreApplication::translate("creator::EssaySection", kMissingEnd),
       .beyondPlayer = QCoreApplication::translate(
           "creator::EssaySection",
           "The player shows only the first %1 essay questions: this one and those after it are never shown."),
       .closes = &IsEssayEnd,
       .checkLine = &CheckEssayLine},
      out);
}

// ---- on paper ----

using platform::PrintBlock;
using Style = platform::PrintLine::Style;

// A question made up of blanks alone counts as empty and gets no place on paper.
std::vector<int> EssayNumbers(const quizfile::EssaySection& section) {
  return FilledSlots<quizfile::EssaySection>(
      section.questionCount, [&](int n) { return !quizfile::TrimBlanks(section.question(n)).isEmpty(); });
}

QList<PrintBlock> EssayBlocks(const quizfile::EssaySection& section, Sheet sheet) {
  // Ruled room for the answer, or a little for the teacher's notes.
  constexpr int kAnswerRules = 8;
  constexpr int kNoteRules = 3;
  QList<PrintBlock> blocks;
  // The number is the question's own slot, used both to fetch its text and to print it, not a
  // running count of the blocks.
  for (int number : EssayNumbers(section)) {
    PrintBlock block{PaperQuestionLine(number, section.question(number))};
    const bool key = sheet == Sheet::AnswerKey;
    // The student's sheet gets the question and eight rules; the answer key gets the question and
    // three, the first of them labelled "Notes:".
    for (int rule = 0; rule < (key ? kNoteRules : kAnswerRules); ++rule)
      block.append(
          {Style::Rule, key && rule == 0 ? QCoreApplication::translate("creator::Paper", "Notes:") : QString(), 1});
    blocks.append(block);
  }
  return blocks;
}

}  // namespace

// The texts are looked up as the record is built, so it keeps the language in force at the time of
// the call. PaperOf takes the reader and the layout as template arguments, which lets a plain
// function address stand for the pair.
SectionDefinition EssayDefinition() {
  return {
      .kind = quizfile::SectionKind::Essay,
      .menuItemName = QStringLiteral("mnuEssay"),
      .refusal = QCoreApplication::translate("creator::EssaySection", "This quiz already contains an essay section."),
      .title = QCoreApplication::translate("creator::EssaySection", "Essay question items"),
      .minimum = 1,
      .maximum = 15,
      //: %1 is the count with a blank before it: the summary has always set it off so.
      .summaryLine = QCoreApplication::translate("creator::EssaySection", "There were %1 essay questions in the file."),
      .makeTemplate = &quizfile::EssaySkeleton,
      .check = &CheckEssay,
      .paperHeading = QCoreApplication::translate("creator::Paper", "Essay"),
      .paper = &PaperOf<&quizfile::ReadEssaySection, &EssayBlocks>,
  };
}

}  // namespace creator
