#pragma once
// Pages made of blocks: a block is a few lines that are printed on one page,
// so that a page breaks between blocks and never inside one. The printing
// module lays out the lines; a program only says what each line is.

#include <QList>
#include <QLocale>
#include <QPageSize>
#include <QString>

namespace platform {

struct PrintLine {
  enum class Style {
    Title,      // large and bold: the first line of the pages
    Heading,    // bold: a group of blocks, such as one kind of question
    Text,       // plain, wrapped at the page's width
    Answer,     // bold, wrapped: what is right
    Box,        // an empty box to tick, then the text
    TickedBox,  // the box ticked, then the text in bold
    Rule,       // the text, then a line to the right margin to write on
  };
  Style style = Style::Text;
  QString text;
  int indent = 0;  // in steps of about a centimetre

  bool operator==(const PrintLine&) const = default;
};

// Printed on one page; a block taller than a whole page starts a page too,
// and goes on over the next ones where it must.
using PrintBlock = QList<PrintLine>;

struct PrintDocument {
  QPageSize::PageSizeId pageSize = QPageSize::A4;
  QList<PrintBlock> blocks;
};

// The paper the locale's country uses: US Letter in the countries that keep
// it (the United States, Canada, Mexico, and Belize, Chile, Colombia, Costa
// Rica, Guatemala, Nicaragua, Panama, the Philippines, Puerto Rico, El
// Salvador and Venezuela), A4 everywhere else and for a locale without one.
QPageSize::PageSizeId PaperSizeFor(const QLocale& locale);

}  // namespace platform
