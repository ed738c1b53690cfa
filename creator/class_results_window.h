#pragma once
// frmClassResults: the class's results as a table per version of the quiz,
// a bar chart of each question's share of right answers, and the essays one
// after another; exported as CSV or printed.

#include <QDialog>

#include "creator/class_results.h"
#include "platform/dialog_service.h"
#include "platform/print_service.h"

class QTableWidget;

namespace creator {

class ClassResultsWindow : public QDialog {
  Q_OBJECT
 public:
  // `printer` null prints through the printing module.
  ClassResultsWindow(ClassResults results, platform::DialogService& dialogs, platform::PrintService* printer,
                     QWidget* parent);

  const ClassResults& results() const { return results_; }

 private:
  QWidget* buildTables();
  QWidget* buildChart();
  QWidget* buildEssays();
  QTableWidget* buildTable(const ClassGroup& group, const QString& name);
  void exportCsv();
  void print();

  ClassResults results_;
  platform::DialogService& dialogs_;
  platform::PrintService* printer_;
};

// Results > Open class results: asks for files (or, cancelled, a folder),
// reports the skipped ones in one box, and shows the window; null when
// nothing was read.
ClassResultsWindow* OpenClassResults(platform::DialogService& dialogs, QWidget* parent,
                                     const QStringList& filesOrFolders = {});

}  // namespace creator
