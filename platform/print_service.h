#pragma once
// Printing lines of text on the default printer, with a PDF file offered in
// its place when no printer is set up.

#include <QString>
#include <QStringList>
#include <memory>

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

// Prints through the printing module of a program in `binaryFolder`, loaded
// at the first job. Without the module the user is told that nothing can be
// printed here, as with a printer that refuses the job.
class ModulePrintService : public PrintService {
 public:
  ModulePrintService(DialogService& dialogs, QString title, QString binaryFolder);
  ~ModulePrintService() override;
  PrintOutcome printLines(const QStringList& lines, const QString& documentName) override;

 private:
  DialogService& dialogs_;
  QString title_;
  QString binaryFolder_;
  std::unique_ptr<PrintService> loaded_;
};

}  // namespace platform
