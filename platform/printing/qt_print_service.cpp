/*
 * Paints text lines or blocks onto a QPrinter, which stands for a real printer or a PDF file, so
 * both share the same layout code. print() picks the way: with a default printer it runs the
 * render callback, without one it asks the user and runs the PDF callback. RenderDocument breaks
 * the pages, while BlockPainter measures and paints single lines for it. Settings such as paper,
 * file name and document name go onto the printer before a painter begins, because that starts the
 * job.
 */
#include "platform/printing/qt_print_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/dialog_service.h"

namespace platform {

namespace {

// A line of the layout may hold the student's own line breaks; each of them
// starts a new printed line.
QStringList PhysicalLines(const QStringList& lines) {
  QStringList physical;
  for (const QString& line : lines) {
    QString flat = line;
    // CR LF goes first: replacing a lone CR before it would turn one Windows line break into two,
    // with an empty line between.
    flat.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // An empty line splits into one empty part, so blank lines keep their place on the page.
    physical += flat.split(u'\n');
  }
  return physical;
}

}  // namespace

bool RenderLines(QPrinter& printer, const QStringList& lines) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The painter starts with the printer's default font; nothing else is set.
  const QFontMetrics metrics(painter.font(), &printer);
  const int pageHeight = painter.viewport().height();
  int top = 0;
  for (const QString& line : PhysicalLines(lines)) {
    // The check on top lets the first line of a page be painted there in any case, so no blank
    // page comes before it. With a page of 320, a line height of 100 and a spacing of 110, lines
    // start at 0, 110 and 220; the fourth, at 330, opens a new page.
    if (top > 0 && top + metrics.height() > pageHeight) {
      if (!printer.newPage()) {
        painter.end();
        return false;
      }
      top = 0;
    }
    // drawText takes the baseline, so the ascent is added to reach it from the line's top.
    painter.drawText(0, top + metrics.ascent(), line);
    top += metrics.lineSpacing();
  }
  return painter.end();
}

bool WriteLinesAsPdf(const QStringList& lines, const QString& path, const QString& documentName) {
  QPrinter printer(QPrinter::HighResolution);
  // Set outright, so that `path` gives a PDF whatever its suffix.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setDocName(documentName);
  printer.setCreator(QStringLiteral("Brightquill"));
  return RenderLines(printer, lines);
}

namespace {

// Lines of a document as the printer measures and paints them.
class BlockPainter {
 public:
  // The painter must already have begun on `printer`: its font and pen are read here as the
  // starting point.
  BlockPainter(QPrinter& printer, QPainter& painter) : printer_(printer), painter_(painter) {
    base_ = painter.font();
    base_.setPointSizeF(11);
    // Latin ligatures ("fi") would reach a PDF file's text as one sign, which
    // a search for the word, or a screen reader, does not find.
    base_.setStyleStrategy(QFont::PreferNoShaping);
    bold_ = base_;
    bold_.setBold(true);
    heading_ = bold_;
    heading_.setPointSizeF(13);
    title_ = bold_;
    title_.setPointSizeF(16);
    // Resolution is in dots per inch: at 1200, a step is 480 dots and the pen below 12, where a
    // pen one dot wide would be a hairline.
    indentStep_ = printer.resolution() * 0.4;
    QPen pen = painter.pen();
    pen.setWidthF(printer.resolution() / 100.0);
    painter.setPen(pen);
  }

  qreal width() const { return painter_.viewport().width(); }
  qreal pageHeight() const { return painter_.viewport().height(); }
  // The room left below a block.
  qreal gap() const { return QFontMetricsF(base_, &printer_).lineSpacing(); }

  // Measures with the font, rectangle width and flags that paint() uses for wrapped text; if the
  // two differed, lines would overlap or leave holes. A Text line without text still takes one
  // line spacing.
  qreal height(const PrintLine& line) const {
    const QFontMetricsF metrics(fontOf(line), &printer_);
    const qreal text = metrics.boundingRect(textRect(line, 0), kFlags, line.text).height();
    switch (line.style) {
      case PrintLine::Style::Title: return text + metrics.lineSpacing() * 0.5;
      case PrintLine::Style::Heading: return text + metrics.lineSpacing() * 0.3;
      // Room for a handwritten line above the rule.
      case PrintLine::Style::Rule: return std::max(text, metrics.lineSpacing()) + metrics.lineSpacing();
      default: return std::max(text, metrics.lineSpacing());
    }
  }

  qreal height(const PrintBlock& block) const {
    qreal total = 0;
    for (const PrintLine& line : block) total += height(line);
    return total;
  }

  void paint(const PrintLine& line, qreal top) {
    const qreal lineHeight = height(line);
    painter_.setFont(fontOf(line));
    const QFontMetricsF metrics(painter_.font(), &printer_);
    // With an ascent of 150, a descent of 40 and a spacing of 190, a one-line rule is 380 high and
    // its baseline lies 340 below top, which leaves the upper 190 free.
    if (line.style == PrintLine::Style::Rule) {
      // The text sits on the rule, which runs from its end to the margin.
      const qreal baseline = top + lineHeight - metrics.descent();
      const qreal left = indentOf(line);
      // The added space keeps the rule off the last letter; without text the rule starts at the
      // indent.
      const qreal textWidth = line.text.isEmpty() ? 0 : metrics.horizontalAdvance(line.text + u' ');
      painter_.drawText(QPointF(left, baseline), line.text);
      painter_.drawLine(QPointF(left + textWidth, baseline), QPointF(width(), baseline));
      return;
    }
    if (line.style == PrintLine::Style::Box || line.style == PrintLine::Style::TickedBox) paintBox(line, top, metrics);
    painter_.drawText(textRect(line, top), kFlags, line.text);
  }

 private:
  static constexpr int kFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

  const QFont& fontOf(const PrintLine& line) const {
    switch (line.style) {
      case PrintLine::Style::Title: return title_;
      case PrintLine::Style::Heading: return heading_;
      case PrintLine::Style::Answer:
      case PrintLine::Style::TickedBox: return bold_;
      default: return base_;
    }
  }
  qreal indentOf(const PrintLine& line) const { return indentStep_ * line.indent; }
  bool hasBox(const PrintLine& line) const {
    return line.style == PrintLine::Style::Box || line.style == PrintLine::Style::TickedBox;
  }
  // Taken from the plain font even for a ticked line in bold, so that ticked and empty boxes have
  // one size.
  qreal boxSide() const { return QFontMetricsF(base_, &printer_).ascent() * 0.8; }
  QRectF textRect(const PrintLine& line, qreal top) const {
    // The text starts 0.8 of a side after the box: with an indent of 480 and a side of 100, at
    // 660.
    const qreal left = indentOf(line) + (hasBox(line) ? boxSide() * 1.8 : 0);
    // At least 1 wide, in case the indent passes the right margin; the great height lets wrapped
    // text run as long as it needs.
    return QRectF(left, top, std::max<qreal>(width() - left, 1), 1e6);
  }

  void paintBox(const PrintLine& line, qreal top, const QFontMetricsF& metrics) {
    const qreal side = boxSide();
    // The box stands on the baseline of the first line, also when the text wraps further down.
    const QRectF box(indentOf(line), top + metrics.ascent() - side, side, side);
    painter_.drawRect(box);
    if (line.style != PrintLine::Style::TickedBox) return;
    painter_.drawLine(box.topLeft(), box.bottomRight());
    painter_.drawLine(box.topRight(), box.bottomLeft());
  }

  QPrinter& printer_;
  QPainter& painter_;
  QFont base_, bold_, heading_, title_;
  qreal indentStep_ = 0;
};

}  // namespace

// Must run before the painter begins, since the viewport is the area inside these margins: 174 by
// 261 mm on A4.
void SetUpPaper(QPrinter& printer, const PrintDocument& document) {
  printer.setPageSize(QPageSize(document.pageSize));
  printer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
}

bool RenderDocument(QPrinter& printer, const PrintDocument& document) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  BlockPainter lines(printer, painter);
  qreal top = 0;
  // Resets top along with the page, so that the gap left after the last block is not carried over.
  const auto startPage = [&] {
    top = 0;
    return printer.newPage();
  };
  for (const PrintBlock& block : document.blocks) {
    // A block moves to a new page whole: with 1000 to a page and top at 700, a block of 400 starts
    // the next page. One of 1200 does so too, and the test on its lines then breaks it. At top 0
    // no page is added, as that would leave a blank one.
    if (top > 0 && top + lines.height(block) > lines.pageHeight() && !startPage()) break;
    for (const PrintLine& line : block) {
      // Only a block taller than a page is broken, where it must be.
      const qreal height = lines.height(line);
      if (top > 0 && top + height > lines.pageHeight() && !startPage()) break;
      lines.paint(line, top);
      top += height;
    }
    // Added after the fit test, so a block that ends right at the page's foot still fits.
    top += lines.gap();
  }
  return painter.end();
}

bool WriteDocumentAsPdf(const PrintDocument& document, const QString& path, const QString& documentName) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setDocName(documentName);
  printer.setCreator(QStringLiteral("Brightquill"));
  SetUpPaper(printer, document);
  return RenderDocument(printer, document);
}

PrintOutcome QtPrintService::printLines(const QStringList& lines, const QString& documentName) {
  // The lambdas hold references to the arguments, which is enough because print() runs them before
  // it returns.
  return print([&lines](QPrinter& printer) { return RenderLines(printer, lines); },
               [&](const QString& path) { return WriteLinesAsPdf(lines, path, documentName); }, documentName);
}

PrintOutcome QtPrintService::printDocument(const PrintDocument& document, const QString& documentName) {
  return print(
      [&document](QPrinter& printer) {
        // The paper is set here because print() makes the printer without knowing the document.
        SetUpPaper(printer, document);
        return RenderDocument(printer, document);
      },
      [&](const QString& path) { return WriteDocumentAsPdf(document, path, documentName); }, documentName);
}

PrintOutcome QtPrintService::print(const Render& render, const WritePdf& writePdf, const QString& documentName) {
  const QPrinterInfo target = QPrinterInfo::defaultPrinter();
  // Just a missing printer leads to the PDF offer; a printer that refuses the job ends in Failed.
  if (target.isNull()) return offerPdf(writePdf, documentName);
  QPrinter printer(target, QPrinter::HighResolution);
  printer.setDocName(documentName);
  if (render(printer)) return PrintOutcome::Printed;
  dialogs_.showMessage(QCoreApplication::translate("platform::PrintService",
                                                   "The printer %1 did not accept the job, so nothing was printed.")
                           .arg(target.printerName()),
                       title_, MessageButtons::Ok, MessageIcon::Exclamation);
  return PrintOutcome::Failed;
}

PrintOutcome QtPrintService::offerPdf(const WritePdf& writePdf, const QString& documentName) {
  const MessageAnswer answer = dialogs_.showMessage(
      QCoreApplication::translate(
          "platform::PrintService",
          "There is no printer set up on this computer. Do you want to save the pages as a PDF file instead?"),
      title_, MessageButtons::YesNo, MessageIcon::Question);
  if (answer != MessageAnswer::Yes) return PrintOutcome::Declined;
  const std::optional<QString> path =
      dialogs_.saveFile({QCoreApplication::translate("platform::PrintService", "Save the pages as a PDF file"),
                         //: Keep "|*.pdf": the part after "|" is the file pattern.
                         QCoreApplication::translate("platform::PrintService", "PDF files|*.pdf"), QDir::homePath(),
                         QStringLiteral("pdf"), documentName + QStringLiteral(".pdf")});
  // No path and an empty path both count as a cancelled dialog: nothing is written and no message
  // is shown.
  if (!path || path->isEmpty()) return PrintOutcome::Declined;
  if (writePdf(*path)) return PrintOutcome::SavedAsPdf;
  dialogs_.showMessage(
      QCoreApplication::translate("platform::PrintService", "The PDF file %1 could not be written.").arg(*path), title_,
      MessageButtons::Ok, MessageIcon::Exclamation);
  return PrintOutcome::Failed;
}

}  // namespace platform
