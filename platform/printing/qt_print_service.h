#pragma once
// Printing on Qt Print Support: the printing module's own part.

#include <functional>

#include "platform/print_service.h"

class QPrinter;

namespace platform {

// Paints `lines` on `printer`, which must be set up already. Returns false when
// the printer refuses the job or a page.
bool RenderLines(QPrinter& printer, const QStringList& lines);

// Writes the pages of `lines` as a PDF file at `path`.
bool WriteLinesAsPdf(const QStringList& lines, const QString& path, const QString& documentName);

// Paints the blocks of `document` on `printer`, set up already with the
// document's paper (SetUpPaper), a block only on the page it starts on.
bool RenderDocument(QPrinter& printer, const PrintDocument& document);
void SetUpPaper(QPrinter& printer, const PrintDocument& document);

// Writes the pages of `document` as a PDF file at `path`.
bool WriteDocumentAsPdf(const PrintDocument& document, const QString& path, const QString& documentName);

// QPrinter on the system's default printer. Its questions and messages go
// through `dialogs` with `title` on every box.
class QtPrintService : public PrintService {
 public:
  QtPrintService(DialogService& dialogs, QString title) : dialogs_(dialogs), title_(std::move(title)) {}
  PrintOutcome printLines(const QStringList& lines, const QString& documentName) override;
  PrintOutcome printDocument(const PrintDocument& document, const QString& documentName) override;

 private:
  // How a job is painted on a printer set up for it, and written as a PDF file.
  using Render = std::function<bool(QPrinter&)>;
  using WritePdf = std::function<bool(const QString& path)>;
  PrintOutcome print(const Render& render, const WritePdf& writePdf, const QString& documentName);
  PrintOutcome offerPdf(const WritePdf& writePdf, const QString& documentName);

  DialogService& dialogs_;
  QString title_;
};

}  // namespace platform
