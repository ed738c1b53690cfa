/*
 * Builds the printable document in two steps. ReadPaperSections scans the quiz and lets the
 * definition of each kind found lay out both sheets; PaperDocument then picks one sheet and joins
 * its blocks under headings. The two loops may run in different orders because the results are
 * stored by KindIndex. The small line builders at the end serve the kinds' own layouts.
 */
#include "creator/paper_layout.h"

#include <QCoreApplication>

#include "creator/section_definition.h"
#include "quizfile/section_kind.h"
#include "quizfile/text_rules.h"

namespace creator {

namespace {

using platform::PrintBlock;
using platform::PrintLine;
using Style = platform::PrintLine::Style;

PrintBlock HeadingBlock(Sheet sheet, const SheetHeading& heading) {
  PrintBlock block{{Style::Title, sheet == Sheet::AnswerKey
                                      ? QCoreApplication::translate("creator::Paper", "Answer key")
                                      : QCoreApplication::translate("creator::Paper", "Worksheet")}};
  if (!heading.quizName.isEmpty()) block.append({Style::Text, heading.quizName});
  if (sheet == Sheet::AnswerKey) {
    block.append({Style::Text, heading.locale.toString(heading.date, QLocale::LongFormat)});
  } else {
    block.append({Style::Rule, QCoreApplication::translate("creator::Paper", "Name:")});
    block.append({Style::Rule, QCoreApplication::translate("creator::Paper", "Date:")});
  }
  return block;
}

}  // namespace

PaperSections ReadPaperSections(const QString& quizPath, quizfile::MessageSink& sink) {
  PaperSections sections;
  const quizfile::ScanResult scan = quizfile::ScanQuizSections(quizPath);
  for (const CreatorKind& kind : CreatorKinds())
    if (scan.contains(kind.kind))
      sections.kinds[quizfile::KindIndex(kind.kind)] = kind.definition().paper(quizPath, sink);
  return sections;
}

platform::PrintDocument PaperDocument(Sheet sheet, const PaperSections& sections, const SheetHeading& heading) {
  platform::PrintDocument document{platform::PaperSizeFor(heading.locale), {}};
  for (const CreatorKind* kind : CreatorKindsBy(&CreatorKind::testPosition)) {
    // A copy, because the heading is put into its first block and the sections must stay as they
    // were for the other sheet.
    QList<PrintBlock> blocks = sections.kinds[quizfile::KindIndex(kind->kind)].on(sheet);
    if (blocks.isEmpty()) continue;
    // The heading is never left alone at the foot of a page.
    blocks.first().prepend({Style::Heading, kind->definition().paperHeading});
    document.blocks += blocks;
  }
  // Added last, so that an empty list still means that there is no question to print.
  if (!document.blocks.isEmpty()) document.blocks.prepend(HeadingBlock(sheet, heading));
  return document;
}

// Counts worksheet blocks, not single items: a matching section with nine terms adds 1.
int PaperQuestionCount(const PaperSections& sections) {
  int count = 0;
  for (const PaperBlocks& kind : sections.kinds) count += static_cast<int>(kind.worksheet.size());
  return count;
}

PrintLine PaperQuestionLine(int number, const QString& text) {
  // The text is filled in last, so a "%1" inside a question is left as typed.
  return {Style::Text, QStringLiteral("%1. %2").arg(number).arg(quizfile::TrimBlanks(text))};
}

PrintLine PaperAnswerLine(const QString& answer) {
  return {Style::Answer,
          answer.isEmpty() ? QCoreApplication::translate("creator::Paper", "(The quiz gives no right answer.)")
                           : QCoreApplication::translate("creator::Paper", "Answer: %1").arg(answer),
          1};
}

// The worksheet gets a plain box even for the right choice, so callers can pass `right` without
// giving the answer away.
PrintLine PaperBoxLine(Sheet sheet, const QString& text, bool right) {
  return {sheet == Sheet::AnswerKey && right ? Style::TickedBox : Style::Box, text, 1};
}

}  // namespace creator
