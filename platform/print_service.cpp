/*
 * Puts off loading the printing module until there is something to print, then hands the job on to
 * it. Both job methods go through loaded(), which keeps the service it made for later jobs;
 * WriteDocumentPdf keeps nothing and asks for the module at each call. Jobs report a missing
 * module in a dialog, the PDF function in its return value.
 */
#include "platform/print_service.h"

#include <QCoreApplication>

#include "platform/dialog_service.h"
#include "platform/modules.h"

namespace platform {

ModulePrintService::ModulePrintService(DialogService& dialogs, QString title, QString binaryFolder)
    : dialogs_(dialogs), title_(std::move(title)), binaryFolder_(std::move(binaryFolder)) {}

ModulePrintService::~ModulePrintService() = default;

// A failure is not remembered: loaded_ stays null, so the next job asks for the module again and,
// if that fails too, shows the message again.
PrintService* ModulePrintService::loaded() {
  if (loaded_) return loaded_.get();
  const LoadedModule<PrintModule> loaded = LoadPrintModule(binaryFolder_);
  if (!loaded.module) {
    dialogs_.showMessage(QCoreApplication::translate("platform::PrintService",
                                                     "Printing could not be started, so nothing was printed. %1")
                             .arg(loaded.error),
                         title_, MessageButtons::Ok, MessageIcon::Exclamation);
    return nullptr;
  }
  loaded_ = loaded.module->createPrintService(dialogs_, title_);
  return loaded_.get();
}

PrintOutcome ModulePrintService::printLines(const QStringList& lines, const QString& documentName) {
  PrintService* service = loaded();
  return service ? service->printLines(lines, documentName) : PrintOutcome::Failed;
}

PrintOutcome ModulePrintService::printDocument(const PrintDocument& document, const QString& documentName) {
  PrintService* service = loaded();
  return service ? service->printDocument(document, documentName) : PrintOutcome::Failed;
}

QString WriteDocumentPdf(const QString& binaryFolder, const PrintDocument& document, const QString& path,
                         const QString& documentName) {
  const LoadedModule<PrintModule> loaded = LoadPrintModule(binaryFolder);
  // The loader's reason goes back to the caller as it is, since there is no dialog here to show it
  // in.
  if (!loaded.module) return loaded.error;
  if (loaded.module->writePdf(document, path, documentName)) return QString();
  return QCoreApplication::translate("platform::PrintService", "The PDF file %1 could not be written.").arg(path);
}

}  // namespace platform
