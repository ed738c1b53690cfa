/*
 * Checks, lays out and describes the section that pairs numbered terms with lettered definitions.
 * MatchingDefinition hands out CheckMatching and, through PaperOf, MatchingBlocks as function
 * pointers, so nothing here calls them directly. The check tallies line heads while
 * RunSectionCheck drives it. The paper side takes the section as read and turns the shuffled
 * numbers of MatchingPaperOrder into letters. That order is worked out anew for each sheet, so it
 * must depend on nothing but the section and the count.
 */
#include "creator/section_check.h"

#include <QCoreApplication>
#include <algorithm>
#include <numeric>

#include "creator/paper_layout.h"
#include "creator/section_definition.h"
#include "quizfile/matching.h"
#include "quizfile/text_rules.h"

namespace creator {

namespace {

// The size test comes first because a very short line gives a shorter head, which must not be
// indexed. Only one character fits before the point: "9." is a term, while "10. x" has the head
// "10" and is reported as unrecognized.
bool IsPairOf(QStringView head, char16_t lowest, char16_t highest) {
  return head.size() == 2 && head[0] >= lowest && head[0] <= highest && head[1] == u'.';
}

// The check counts every term and definition line, whatever its number, and
// reports each line it cannot place; only a lack of definitions is judged.
std::optional<int> CheckMatching(const QString& path, quizfile::MessageSink& out) {
  // Both lambdas hold this by reference, so they must not be called after this function returns.
  int definitions = 0;
  const auto checkLine = [&definitions](QStringView line, quizfile::QuizLineReader&, CheckProgress& progress,
                                        quizfile::MessageSink& sink) {
    const QStringView head = line.left(2);
    if (IsPairOf(head, u'1', u'9'))
      ++progress.count;
    else if (IsPairOf(head, u'a', u'i'))
      ++definitions;
    else if (head != u"ur")
      sink.showMessage(
          QCoreApplication::translate("creator::MatchingSection",
                                      "Unrecognized line in Matching section. Character string %1 Check format.")
              .arg(head));
    return LineVerdict::Continue;
  };
  // Three terms with two definitions give the message; two terms with three definitions give none.
  const auto judgeSection = [&definitions](const CheckProgress& progress, quizfile::MessageSink& sink) {
    if (definitions < progress.count)
      sink.showMessage(QCoreApplication::translate(
          "creator::MatchingSection", "There are not enought definitions to match the terms in the matching section."));
  };
  return RunSectionCheck(
      path,
      {.kind = quizfile::SectionKind::Matching,
       .noSection = QCoreApplication::translate("creator::MatchingSection", "error in  matching questions"),
       .noEnd = QCoreApplication::translate("creator::MatchingSection", "No |end| statement after matching questions."),
       .strayBar = QCoreApplication::translate("creator::MatchingSection",
                                               "There appears to be no |end| statement after the matching questions."),
       .checkLine = checkLine,
       .judgeSection = judgeSection},
      out);
}

// ---- on paper ----

using platform::PrintBlock;
using Style = platform::PrintLine::Style;

int MatchingCount(const quizfile::MatchingSection& section) {
  return std::min(section.termCount, quizfile::kMaxMatchingItems);
}

QChar LetterAt(int place) { return QChar(u'a' + place); }

// The whole section is one question: the terms, each with a line for the
// letter, then the lettered definitions; on the answer key each term with its
// definition.
QList<PrintBlock> MatchingBlocks(const quizfile::MatchingSection& section, Sheet sheet) {
  const int count = MatchingCount(section);
  if (count == 0) return {};
  // Holds definition numbers by place: with {2, 3, 1} the worksheet prints definition 2 as a, 3 as
  // b and 1 as c.
  const std::vector<int> order = MatchingPaperOrder(section, count);
  PrintBlock block;
  if (sheet == Sheet::Worksheet) {
    block.append(
        {Style::Text, QCoreApplication::translate(
                          "creator::Paper", "Write the letter of the right definition on the line before each term.")});
    for (int number = 1; number <= count; ++number)
      block.append(
          {Style::Text, QStringLiteral("____ %1. %2").arg(number).arg(quizfile::TrimBlanks(section.term(number))), 1});
    block.append({Style::Text, QString(), 1});
    for (int place = 0; place < count; ++place)
      block.append({Style::Text,
                    QStringLiteral("%1. %2")
                        .arg(LetterAt(place))
                        .arg(quizfile::TrimBlanks(section.definition(order[static_cast<size_t>(place)]))),
                    1});
    return {block};
  }
  for (int number = 1; number <= count; ++number) {
    // The lookup the other way round: in {2, 3, 1} the number 1 stands at index 2, so term 1 is
    // answered by c. The search always succeeds, as the order holds each number from 1 to count
    // once.
    const auto place = std::find(order.begin(), order.end(), number) - order.begin();
    // The three texts go into one arg call, so that a "%3" typed in a term is printed as it stands
    // and not filled in as a placeholder.
    block.append({Style::Answer,
                  QStringLiteral("%1. %2 \u2014 %3. %4")
                      .arg(number)
                      .arg(quizfile::TrimBlanks(section.term(number)), QString(LetterAt(static_cast<int>(place))),
                           quizfile::TrimBlanks(section.definition(number))),
                  1});
  }
  return {block};
}

}  // namespace

// The maximum of 9 agrees with the check, which accepts only the heads 1 to 9 and a to i.
SectionDefinition MatchingDefinition() {
  return {
      .kind = quizfile::SectionKind::Matching,
      .menuItemName = QStringLiteral("mnuMatching"),
      .refusal =
          QCoreApplication::translate("creator::MatchingSection", "This quiz already contains a matching section."),
      .title = QCoreApplication::translate("creator::MatchingSection", "Matching question items"),
      .minimum = 3,
      .maximum = 9,
      .summaryLine =
          QCoreApplication::translate("creator::MatchingSection", "There were %1 matching questions in the file."),
      .makeTemplate = &quizfile::MatchingSkeleton,
      .check = &CheckMatching,
      .paperHeading = QCoreApplication::translate("creator::Paper", "Matching"),
      .paper = &PaperOf<&quizfile::ReadMatchingSection, &MatchingBlocks>,
  };
}

std::vector<int> MatchingPaperOrder(const quizfile::MatchingSection& section, int count) {
  std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
  std::iota(order.begin(), order.end(), 1);
  // A small generator of our own: the same on every system and library.
  QByteArray texts;
  // The line breaks mark where each text ends, so "ab" with "c" and "a" with "bc" give different
  // bytes to the checksum.
  for (int number = 1; number <= count; ++number)
    texts += (section.term(number) + u'\n' + section.definition(number) + u'\n').toUtf8();
  quint32 state = qChecksum(texts) + 1u;
  // Fisher-Yates from the back: each round settles place i - 1 with one of the first i entries.
  // The unsigned state wraps on overflow by design, and the shift drops the low bits, which repeat
  // in short cycles in such a generator. Changing a constant here would letter already printed
  // quizzes differently.
  for (size_t i = order.size(); i > 1; --i) {
    state = state * 1103515245u + 12345u;
    std::swap(order[i - 1], order[(state >> 8) % i]);
  }
  // The shuffle can end where it began; 1, 2, 3 then becomes 2, 3, 1. A single definition has no
  // other place to go.
  if (count > 1 && std::is_sorted(order.begin(), order.end()))
    std::rotate(order.begin(), order.begin() + 1, order.end());
  return order;
}

}  // namespace creator
