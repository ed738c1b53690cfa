#pragma once
// Printing lines of text, or pages of blocks, on the default printer, with a
// PDF file offered in its place when no printer is set up.

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/print_document.h"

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
  // One job on the document's paper: its blocks one after another, each on
  // the page it starts on, a new page when the next block does not fit.
  virtual PrintOutcome printDocument(const PrintDocument& document, const QString& documentName) = 0;
};

// Prints through the printing module of a program in `binaryFolder`, loaded
// at the first job. Without the module the user is told that nothing can be
// printed here, as with a printer that refuses the job.
class ModulePrintService : public PrintService {
 public:
  ModulePrintService(DialogService& dialogs, QString title, QString binaryFolder);
  ~ModulePrintService() override;
  PrintOutcome printLines(const QStringList& lines, const QString& documentName) override;
  PrintOutcome printDocument(const PrintDocument& document, const QString& documentName) override;

 private:
  // The module's service, loaded at the first job; null after the user has
  // been told why it could not be loaded.
  PrintService* loaded();

  DialogService& dialogs_;
  QString title_;
  QString binaryFolder_;
  std::unique_ptr<PrintService> loaded_;
};

// Writes `document` as a PDF file at `path` through the printing module of a
// program in `binaryFolder`, with no dialog: for the command line. Empty when
// written; else why not, for the user.
QString WriteDocumentPdf(const QString& binaryFolder, const PrintDocument& document, const QString& path,
                         const QString& documentName);

}  // namespace platform
