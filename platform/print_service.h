#pragma once
// Printing lines of text on the default printer, with a PDF file offered in
// its place when no printer is set up.

#include <QString>
#include <QStringList>

class QPrinter;

namespace platform {

class DialogService;

enum class PrintOutcome {
  Printed,     // sent to the printer
  SavedAsPdf,  // no printer; the user chose a PDF file and it was written
  Declined,    // no printer; the user wanted no PDF file, or cancelled its dialog
  Failed,      // the job or the file failed; the user has been told
};

class PrintService {
 public:
  virtual ~PrintService() = default;
  // One job: each line on a line of its own in the printer's default font, a
  // new page only when one is full. A line break inside a line starts a new
  // printed line, as it would on a line printer.
  virtual PrintOutcome printLines(const QStringList& lines, const QString& documentName) = 0;
};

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
