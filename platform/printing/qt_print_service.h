#pragma once
// Printing on Qt Print Support: the printing module's own part.

#include "platform/print_service.h"

class QPrinter;

namespace platform {

// Paints `lines` on `printer`, which must be set up already. Returns false when
// the printer refuses the job or a page.
bool RenderLines(QPrinter& printer, const QStringList& lines);

// Writes the pages of `lines` as a PDF file at `path`.
bool WriteLinesAsPdf(const QStringList& lines, const QString& path, const QString& documentName);

// QPrinter on the system's default printer. Its questions and messages go
// through `dialogs` with `title` on every box.
class QtPrintService : public PrintService {
 public:
  QtPrintService(DialogService& dialogs, QString title) : dialogs_(dialogs), title_(std::move(title)) {}
  PrintOutcome printLines(const QStringList& lines, const QString& documentName) override;

 private:
  PrintOutcome offerPdf(const QStringList& lines, const QString& documentName);

  DialogService& dialogs_;
  QString title_;
};

}  // namespace platform
