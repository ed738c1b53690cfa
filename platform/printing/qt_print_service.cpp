#include "platform/printing/qt_print_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/dialog_service.h"

namespace platform {

namespace {

// A line of the layout may hold the student's own line breaks; each of them
// starts a new printed line.
QStringList PhysicalLines(const QStringList& lines) {
  QStringList physical;
  for (const QString& line : lines) {
    QString flat = line;
    flat.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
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
    if (top > 0 && top + metrics.height() > pageHeight) {
      if (!printer.newPage()) {
        painter.end();
        return false;
      }
      top = 0;
    }
    painter.drawText(0, top + metrics.ascent(), line);
    top += metrics.lineSpacing();
  }
  return painter.end();
}

bool WriteLinesAsPdf(const QStringList& lines, const QString& path, const QString& documentName) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setDocName(documentName);
  printer.setCreator(QStringLiteral("Brightquill"));
  return RenderLines(printer, lines);
}

PrintOutcome QtPrintService::printLines(const QStringList& lines, const QString& documentName) {
  const QPrinterInfo target = QPrinterInfo::defaultPrinter();
  if (target.isNull()) return offerPdf(lines, documentName);
  QPrinter printer(target, QPrinter::HighResolution);
  printer.setDocName(documentName);
  if (RenderLines(printer, lines)) return PrintOutcome::Printed;
  dialogs_.showMessage(QCoreApplication::translate("platform::PrintService",
                                                   "The printer %1 did not accept the job, so nothing was printed.")
                           .arg(target.printerName()),
                       title_, MessageButtons::Ok, MessageIcon::Exclamation);
  return PrintOutcome::Failed;
}

PrintOutcome QtPrintService::offerPdf(const QStringList& lines, const QString& documentName) {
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
  if (!path || path->isEmpty()) return PrintOutcome::Declined;
  if (WriteLinesAsPdf(lines, *path, documentName)) return PrintOutcome::SavedAsPdf;
  dialogs_.showMessage(
      QCoreApplication::translate("platform::PrintService", "The PDF file %1 could not be written.").arg(*path), title_,
      MessageButtons::Ok, MessageIcon::Exclamation);
  return PrintOutcome::Failed;
}

}  // namespace platform
