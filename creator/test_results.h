#pragma once
// What one Test run found: the panel below the editor that lists it, and the
// sink that shows the checks' messages as boxes and keeps them for the panel.

#include <QDockWidget>
#include <QList>

#include "platform/dialog_service.h"
#include "quizfile/message_sink.h"

class QListWidget;
class QListWidgetItem;

namespace creator {

inline constexpr char kListOnlyButton[] =
    QT_TRANSLATE_NOOP("creator::TestResults", "Show the rest in the results list only");

// Every message of the run in the order of their lines, each with its line,
// then the summary.
// Choosing a row (a click, or Enter) asks for its line.
class TestResultsPanel : public QDockWidget {
  Q_OBJECT
 public:
  explicit TestResultsPanel(QWidget* parent = nullptr);

  void showResults(const QList<quizfile::Finding>& findings, const QString& summary);
  QListWidget* list() const { return list_; }

 Q_SIGNALS:
  void lineChosen(int line);

 private:
  void choose(const QListWidgetItem* item);

  QListWidget* list_;
};

// The row of a finding: "Line 12: " before the message, or the message alone;
// a warning says so before its text.
QString ResultRowText(const quizfile::Finding& finding);

// Keeps every message of one run. With boxes, shows each in an OK box; the
// first also offers kListOnlyButton, after which the rest go to the list only.
class TestRunSink : public quizfile::MessageSink {
 public:
  TestRunSink(platform::DialogService& dialogs, bool showBoxes) : dialogs_(dialogs), showBoxes_(showBoxes) {}
  void showMessage(const QString& text) override { showMessageAt(text, quizfile::kNoLine); }
  void showMessageAt(const QString& text, int line) override;
  // Each check's sixth box offers to show no more for its section, as the
  // player's boxes do; the first box of the run keeps its own offer.
  void beginSection() override;
  // Kept for the results list only: a warning never comes as a box.
  void showWarningAt(const QString& text, int line) override;
  const QList<quizfile::Finding>& findings() const { return findings_; }
  // Whether a finding is more than a warning.
  bool foundErrors() const;

 private:
  platform::DialogService& dialogs_;
  bool showBoxes_;
  QList<quizfile::Finding> findings_;
  int boxesInSection_ = 0;
  bool sectionSilenced_ = false;
};

}  // namespace creator
