/*
 * Turns the findings of one Test run into message boxes while the checks run, and into a clickable
 * list afterwards. TestRunSink stores a finding first and only then decides whether a box is
 * shown, so silencing the boxes does not shorten the list. TestResultsPanel takes findings
 * together with the summary text, sorts them by line and emits lineChosen when a row with a line
 * is picked.
 */
#include "creator/test_results.h"

#include <QCoreApplication>
#include <QListWidget>
#include <algorithm>

#include "creator/creator_title.h"
#include "platform/dialog_message_sink.h"

namespace creator {

namespace {

constexpr int kLineRole = Qt::UserRole;

}  // namespace

QString ResultRowText(const quizfile::Finding& finding) {
  const QString text = finding.severity == quizfile::Severity::Warning
                           ? QCoreApplication::translate("creator::TestResults", "Warning: %1").arg(finding.text)
                           : finding.text;
  if (finding.line == quizfile::kNoLine) return text;
  return QCoreApplication::translate("creator::TestResults", "Line %1: %2").arg(QString::number(finding.line), text);
}

TestResultsPanel::TestResultsPanel(QWidget* parent)
    : QDockWidget(tr("Test results"), parent), list_(new QListWidget(this)) {
  setObjectName(QStringLiteral("dockTestResults"));
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
  list_->setObjectName(QStringLiteral("lstTestResults"));
  list_->setAccessibleName(tr("Test results"));
  setWidget(list_);
  // itemActivated comes with Enter (and a double click where the style says
  // so); a single click should be enough to get to the line.
  connect(list_, &QListWidget::itemClicked, this, &TestResultsPanel::choose);
  connect(list_, &QListWidget::itemActivated, this, &TestResultsPanel::choose);
}

void TestResultsPanel::showResults(const QList<quizfile::Finding>& findings, const QString& summary) {
  list_->clear();
  // The checks run section by section, in their own order; the teacher reads
  // the file from the top. A finding of the whole file (no line) comes first,
  // and findings of one line keep the order they were found in.
  QList<quizfile::Finding> inLineOrder = findings;
  std::stable_sort(inLineOrder.begin(), inLineOrder.end(),
                   [](const quizfile::Finding& a, const quizfile::Finding& b) { return a.line < b.line; });
  for (const quizfile::Finding& finding : inLineOrder) {
    auto* row = new QListWidgetItem(ResultRowText(finding), list_);
    row->setData(kLineRole, finding.line);
  }
  // These rows get no data under kLineRole. Skipping empty parts drops the blank row that the
  // summary's final CR LF would otherwise add.
  for (const QString& line : summary.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
    new QListWidgetItem(line, list_);
  if (list_->count() > 0) list_->setCurrentRow(0);
}

void TestResultsPanel::choose(const QListWidgetItem* item) {
  // A null item counts as having no line. A summary row stores nothing under kLineRole and reads
  // as 0, so it stays silent only as long as kNoLine is 0.
  const int line = item ? item->data(kLineRole).toInt() : quizfile::kNoLine;
  if (line != quizfile::kNoLine) Q_EMIT lineChosen(line);
}

void TestRunSink::showMessageAt(const QString& text, int line) {
  // Must be taken before the append, after which the list is never empty.
  const bool first = findings_.isEmpty();
  findings_.append({text, line});
  if (!showBoxes_ || sectionSilenced_) return;
  ++boxesInSection_;
  if (first) {
    if (dialogs_.showMessageWithOption(text, kCreatorTitle,
                                       QCoreApplication::translate("creator::TestResults", kListOnlyButton)) ==
        platform::MessageAnswer::Other)
      showBoxes_ = false;
  } else if (boxesInSection_ == platform::kMessagesBeforeOffer + 1) {
    // The count includes the box about to be shown, so with a limit of 5 the sixth box of a
    // section carries the offer. Yes silences only until the next beginSection, while the other
    // button of the run's first box ends the boxes for the whole run.
    const QString offer = QStringLiteral("%1\n\n%2").arg(text, platform::ShowNoMoreOffer());
    sectionSilenced_ = dialogs_.showMessage(offer, kCreatorTitle, platform::MessageButtons::YesNo) ==
                       platform::MessageAnswer::Yes;
  } else {
    dialogs_.showMessage(text, kCreatorTitle);
  }
}

void TestRunSink::beginSection() {
  boxesInSection_ = 0;
  sectionSilenced_ = false;
}

void TestRunSink::showWarningAt(const QString& text, int line) {
  findings_.append({text, line, quizfile::Severity::Warning});
}

bool TestRunSink::foundErrors() const {
  return std::any_of(findings_.cbegin(), findings_.cend(),
                     [](const quizfile::Finding& finding) { return finding.severity == quizfile::Severity::Error; });
}

}  // namespace creator
