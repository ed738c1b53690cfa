/*
 * Shows class results in a dialog with tabs for tables, a chart and essays, and exports or prints
 * them. OpenClassResults reads the files, reports what was skipped and creates the window only
 * when at least one group exists, which the code here relies on wherever it takes the first group.
 * The pages are built once, in the constructor, from the results the window holds, and are not
 * refreshed later. The tables and the printout cover every version of the quiz; chart, essays and
 * CSV cover the first group alone.
 */
#include "creator/class_results_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include "creator/creator_title.h"
#include "platform/file_save.h"

namespace creator {

namespace {

// The cells' colours, text and ground set together.
struct CellLook {
  QColor ground;
  QColor text;
};

// Both colours are fixed, so a dark palette cannot put light text on these light grounds.
// Unanswered leaves the switch and takes the final return.
CellLook LookOf(ClassCell cell) {
  switch (cell) {
    case ClassCell::Right: return {QColor(0xd8, 0xf0, 0xd8), QColor(0x10, 0x50, 0x10)};
    case ClassCell::Wrong: return {QColor(0xf8, 0xd8, 0xd8), QColor(0x80, 0x10, 0x10)};
    case ClassCell::Written: return {QColor(0xe0, 0xe8, 0xf8), QColor(0x10, 0x20, 0x60)};
    case ClassCell::Unanswered: break;
  }
  return {QColor(Qt::white), QColor(0x50, 0x50, 0x50)};
}

// The item has no owner yet; the table takes it over with setItem.
QTableWidgetItem* Item(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignCenter);
  return item;
}

QTableWidgetItem* CellItem(ClassCell cell) {
  QTableWidgetItem* item = Item(CellText(cell));
  const CellLook look = LookOf(cell);
  item->setBackground(look.ground);
  item->setForeground(look.text);
  return item;
}

QString PassedCell(std::optional<bool> passed) {
  if (!passed) return QStringLiteral("–");
  return *passed ? ClassResultsWindow::tr("passed") : ClassResultsWindow::tr("not passed");
}

QString GroupTitle(const ClassGroup& group) { return group.quizTitle.isEmpty() ? group.quizFile : group.quizTitle; }

}  // namespace

// `results` must hold at least one group. `dialogs` and a given `printer` must outlive the window,
// which does not own them.
ClassResultsWindow::ClassResultsWindow(ClassResults results, platform::DialogService& dialogs,
                                       platform::PrintService* printer, QWidget* parent)
    : QDialog(parent), results_(std::move(results)), dialogs_(dialogs), printer_(printer) {
  setObjectName(QStringLiteral("frmClassResults"));
  // Reads the member, since the parameter has been moved from by now.
  setWindowTitle(tr("Class results - %1").arg(GroupTitle(results_.groups.front())));
  // Closing deletes the window, also through reject, so it must be created with new and a pointer
  // to it must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("tabClassResults"));
  tabs->addTab(buildTables(), tr("&Table"));
  tabs->addTab(buildChart(), tr("C&hart"));
  tabs->addTab(buildEssays(), tr("&Essays"));
  layout->addWidget(tabs);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* csv = buttons->addButton(tr("Export as &CSV…"), QDialogButtonBox::ActionRole);
  csv->setObjectName(QStringLiteral("cmdExportCsv"));
  connect(csv, &QPushButton::clicked, this, &ClassResultsWindow::exportCsv);
  QPushButton* print = buttons->addButton(tr("&Print class results…"), QDialogButtonBox::ActionRole);
  print->setObjectName(QStringLiteral("cmdPrintClass"));
  connect(print, &QPushButton::clicked, this, &ClassResultsWindow::print);
  QPushButton* close = buttons->addButton(tr("Cl&ose"), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("cmdClose"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(900, 560);
}

QWidget* ClassResultsWindow::buildTables() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  for (std::size_t g = 0; g < results_.groups.size(); ++g) {
    const ClassGroup& group = results_.groups[g];
    auto* heading = new QLabel(page);
    // A label would otherwise guess the format and could render a title with tags in it as markup.
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    if (g == 0) {
      heading->setText(GroupTitle(group));
    } else {
      // Results of a changed quiz cannot be compared with the others question by question.
      heading->setText(
          tr("Another version of the quiz (SHA-256 %1…): %2").arg(group.sha256.left(12), GroupTitle(group)));
      heading->setObjectName(QStringLiteral("lblOtherVersion%1").arg(g));
      QFont bold = heading->font();
      bold.setBold(true);
      heading->setFont(bold);
    }
    layout->addWidget(heading);
    // The first table gets a stretch of 3 against 1 for each other version, so it takes the
    // largest share of the spare height. The names of the further tables start at
    // tblOtherVersion1.
    layout->addWidget(
        buildTable(group, g == 0 ? QStringLiteral("tblClass") : QStringLiteral("tblOtherVersion%1").arg(g)),
        g == 0 ? 3 : 1);
  }
  return page;
}

// A row per student and a last row of each question's share of right
// answers; the student's total, percent and pass after the questions.
QTableWidget* ClassResultsWindow::buildTable(const ClassGroup& group, const QString& name) {
  const int questionColumns = static_cast<int>(group.questions.size());
  const int rows = static_cast<int>(group.students.size());
  // One extra row for the shares and three extra columns: 20 students and 10 questions make 21
  // rows by 13 columns, with Total, Percent and Passed at 10, 11 and 12.
  auto* table = new QTableWidget(rows + 1, questionColumns + 3, this);
  table->setObjectName(name);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QStringList headers;
  for (const ClassQuestion& question : group.questions) headers.append(QuestionTitle(question));
  headers << tr("Total") << tr("Percent") << tr("Passed");
  table->setHorizontalHeaderLabels(headers);
  // The header items exist only once the labels are set; before that horizontalHeaderItem returns
  // null.
  for (int column = 0; column < questionColumns; ++column)
    table->horizontalHeaderItem(column)->setToolTip(group.questions[static_cast<std::size_t>(column)].text);
  for (int row = 0; row < rows; ++row) {
    const ClassStudent& student = group.students[static_cast<std::size_t>(row)];
    table->setVerticalHeaderItem(row, new QTableWidgetItem(student.name));
    for (int column = 0; column < questionColumns; ++column)
      table->setItem(row, column, CellItem(student.cells[static_cast<std::size_t>(column)]));
    table->setItem(row, questionColumns, Item(tr("%1 of %2").arg(student.right).arg(student.scored)));
    table->setItem(row, questionColumns + 1, Item(PercentText(student.percent)));
    table->setItem(row, questionColumns + 2, Item(PassedCell(student.passed)));
  }
  // Row index `rows` is the extra one behind the last student. Its cells under Total, Percent and
  // Passed are left unset.
  table->setVerticalHeaderItem(rows, new QTableWidgetItem(tr("Share right")));
  for (int column = 0; column < questionColumns; ++column) {
    const std::optional<double> share = group.shareRight(static_cast<std::size_t>(column));
    table->setItem(rows, column, Item(share ? PercentText(share) + QStringLiteral(" %") : QStringLiteral("–")));
  }
  // Widths are measured from the contents, so this has to follow the filling.
  table->resizeColumnsToContents();
  return table;
}

// The share of right answers per scored question of the quiz most students answered.
QWidget* ClassResultsWindow::buildChart() {
  const ClassGroup& group = results_.groups.front();
  auto* shares = new QBarSet(tr("Share of right answers (%)"));
  QStringList categories;
  for (std::size_t column = 0; column < group.questions.size(); ++column) {
    const std::optional<double> share = group.shareRight(column);
    // Skipping before both appends keeps bars and categories in step: bar i belongs to category i.
    if (!share) continue;
    *shares << *share;
    categories.append(QuestionTitle(group.questions[column]));
  }
  auto* series = new QBarSeries;
  series->append(shares);
  auto* chart = new QChart;
  // The chart takes over the series and axes added to it, and the view takes over the chart. An
  // axis has to be in the chart before the series is attached to it.
  chart->addSeries(series);
  chart->setTitle(tr("Share of right answers per question"));
  chart->legend()->hide();
  auto* questions = new QBarCategoryAxis;
  questions->append(categories);
  // Turned upright, a title such as "Multiple choice 4" shows whole under its bar.
  questions->setLabelsAngle(-90);
  chart->addAxis(questions, Qt::AlignBottom);
  series->attachAxis(questions);
  auto* percent = new QValueAxis;
  // With a fixed range a bar's height can be compared between classes; otherwise the axis would
  // fit itself to the data.
  percent->setRange(0, 100);
  percent->setLabelFormat(QStringLiteral("%d %"));
  chart->addAxis(percent, Qt::AlignLeft);
  series->attachAxis(percent);
  auto* view = new QChartView(chart, this);
  view->setObjectName(QStringLiteral("chartShareRight"));
  view->setRenderHint(QPainter::Antialiasing);
  return view;
}

QWidget* ClassResultsWindow::buildEssays() {
  auto* essays = new QPlainTextEdit(this);
  essays->setObjectName(QStringLiteral("txtEssays"));
  essays->setReadOnly(true);
  const QString text = ClassEssays(results_.groups.front());
  // Set as plain text, so tags in a student's answer show as typed.
  essays->setPlainText(text.isEmpty() ? tr("No student wrote an essay.") : text);
  return essays;
}

void ClassResultsWindow::exportCsv() {
  const ClassGroup& group = results_.groups.front();
  // Proposes the folder of the first student's file and the quiz's name without its last suffix:
  // unit.3.txt gives "unit.3 - class.csv".
  const QString proposed = QFileInfo(group.students.front().file)
                               .dir()
                               .filePath(QFileInfo(group.quizFile).completeBaseName() + QStringLiteral(" - class.csv"));
  //: Keep "|*.csv": the part after "|" is the file pattern.
  const std::optional<QString> path =
      dialogs_.saveFile({tr("Export as CSV"), tr("CSV files|*.csv"), QString(), QStringLiteral("csv"), proposed});
  if (!path || path->isEmpty()) return;
  const platform::SaveResult saved = platform::SaveWholeFile(*path, ClassCsv(group));
  if (!saved.ok) {
    dialogs_.showMessage(tr("The CSV file could not be written: %1").arg(saved.reason), kCreatorTitle,
                         platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
    return;
  }
  // Told after a successful save, because ClassCsv got the first group alone while the window
  // shows them all.
  if (results_.groups.size() > 1)
    dialogs_.showMessage(tr("The CSV file holds the results of this quiz; those of other versions are left out."),
                         kCreatorTitle);
}

void ClassResultsWindow::print() {
  const QStringList lines = ClassPrintLines(results_);
  const QString documentName = tr("Class results");
  // Without a given service, one for the printing module is made for this call alone. The lines
  // cover every version, unlike the CSV.
  if (printer_) {
    printer_->printLines(lines, documentName);
    return;
  }
  platform::ModulePrintService printer(dialogs_, kCreatorTitle, QCoreApplication::applicationDirPath());
  printer.printLines(lines, documentName);
}

namespace {

// Collects what the reading skips, to tell it in one box.
class SkippedFiles : public quizfile::MessageSink {
 public:
  void showMessage(const QString& text) override { lines.append(text); }
  QStringList lines;
};

}  // namespace

ClassResultsWindow* OpenClassResults(platform::DialogService& dialogs, QWidget* parent,
                                     const QStringList& filesOrFolders) {
  SkippedFiles skipped;
  ClassResults results = ReadClassResults(filesOrFolders, skipped);
  // Shown before the test for an empty result, so the reasons are told even when no file could be
  // read.
  if (!skipped.lines.isEmpty()) dialogs.showMessage(skipped.lines.join(u'\n'), kCreatorTitle);
  if (results.groups.empty()) {
    dialogs.showMessage(ClassResultsWindow::tr("No results file was read."), kCreatorTitle);
    return nullptr;
  }
  // No printer is passed, so print goes through the printing module. show does not wait: the
  // caller gets the pointer while the window is open.
  auto* window = new ClassResultsWindow(std::move(results), dialogs, nullptr, parent);
  window->show();
  return window;
}

}  // namespace creator
