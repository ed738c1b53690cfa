#include "platform/print_service.h"

#include <QCoreApplication>

#include "platform/dialog_service.h"
#include "platform/modules.h"

namespace platform {

ModulePrintService::ModulePrintService(DialogService& dialogs, QString title, QString binaryFolder)
    : dialogs_(dialogs), title_(std::move(title)), binaryFolder_(std::move(binaryFolder)) {}

ModulePrintService::~ModulePrintService() = default;

PrintOutcome ModulePrintService::printLines(const QStringList& lines, const QString& documentName) {
  if (!loaded_) {
    const LoadedModule<PrintModule> loaded = LoadPrintModule(binaryFolder_);
    if (!loaded.module) {
      dialogs_.showMessage(QCoreApplication::translate("platform::PrintService",
                                                       "Printing could not be started, so nothing was printed. %1")
                               .arg(loaded.error),
                           title_, MessageButtons::Ok, MessageIcon::Exclamation);
      return PrintOutcome::Failed;
    }
    loaded_ = loaded.module->createPrintService(dialogs_, title_);
  }
  return loaded_->printLines(lines, documentName);
}

}  // namespace platform
