// The printing module: jobs on Qt Print Support, with a PDF file offered when
// no printer is set up.

#include "platform/modules.h"
#include "platform/printing/qt_print_service.h"

namespace platform {

class PrintPlugin : public QObject, public PrintModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID BRIGHTQUILL_PRINT_MODULE_IID)
  Q_INTERFACES(platform::PrintModule)
 public:
  std::unique_ptr<PrintService> createPrintService(DialogService& dialogs, const QString& title) override {
    return std::make_unique<QtPrintService>(dialogs, title);
  }
  bool writePdf(const PrintDocument& document, const QString& path, const QString& documentName) override {
    return WriteDocumentAsPdf(document, path, documentName);
  }
};

}  // namespace platform

#include "print_module.moc"
