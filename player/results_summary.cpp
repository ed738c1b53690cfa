/*
 * Turns the attempt's record into a dialog, a results file and printed lines. The dialog shows one
 * summary, and its buttons call SaveResults and PrintResults, which both get the student's name
 * first and then take a fresh copy of the results. The on-screen summary and the printout share
 * the wording of the overall and pass lines, while the name typed for one action is kept in the
 * record for the next.
 */
#include "player/results_summary.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/design.h"
#include "platform/file_save.h"
#include "player/essay_print_layout.h"

namespace player {

namespace {

// Rounded to a whole number for display, in the user's locale: 66.67 shows as 67.
QString Percent(double percent) { return QLocale().toString(percent, 'f', 0); }

QString OverallLine(const quizfile::ResultsSummary& summary) {
  // No percentage exists until something is scored, so this test must come before the value is
  // read below.
  if (!summary.percent) return QCoreApplication::translate("player::ResultsSummary", "No answer has been scored yet.");
  return QCoreApplication::translate("player::ResultsSummary", "Overall: %1 of %2 scored answers right (%3 %)")
      .arg(summary.overall.right)
      .arg(summary.overall.right + summary.overall.wrong)
      .arg(Percent(*summary.percent));
}

// Passed or not only where the quiz sets a pass mark.
QString PassLine(const quizfile::ResultsSummary& summary, const quizfile::ResultsSettings& settings) {
  // Three cases in turn: no pass mark, a pass mark with nothing scored yet, and a result. Each
  // test guards the optional that the following lines read.
  if (!settings.passMarkPercent)
    return QCoreApplication::translate("player::ResultsSummary", "This quiz sets no pass mark.");
  if (!summary.passed)
    return QCoreApplication::translate("player::ResultsSummary", "Pass mark: %1 %. No answer has been scored yet.")
        .arg(*settings.passMarkPercent);
  return *summary.passed ? QCoreApplication::translate("player::ResultsSummary", "Passed")
                         : QCoreApplication::translate("player::ResultsSummary", "Not passed");
}

QString Verdict(const quizfile::AnswerRecord& answer) {
  // An answer without a right-or-wrong mark is neither, so it is merely reported as written.
  if (!answer.correct) return QCoreApplication::translate("player::ResultsSummary", "written");
  return *answer.correct ? QCoreApplication::translate("player::ResultsSummary", "right")
                         : QCoreApplication::translate("player::ResultsSummary", "wrong");
}

QTableWidget* SummaryTable(const quizfile::ResultsSummary& summary, QWidget* parent) {
  auto* table = new QTableWidget(static_cast<int>(quizfile::kKindCount), 3, parent);
  table->setObjectName(QStringLiteral("tblResults"));
  table->setHorizontalHeaderLabels({QCoreApplication::translate("player::ResultsSummary", "Answered"),
                                    QCoreApplication::translate("player::ResultsSummary", "Right"),
                                    QCoreApplication::translate("player::ResultsSummary", "Wrong")});
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (const quizfile::SectionKindInfo& info : quizfile::AllSectionKinds()) {
    // The row is the kind's index, the same one that picks its totals, so heading and numbers
    // agree whatever order the kinds are listed in.
    const int row = static_cast<int>(quizfile::KindIndex(info.kind));
    const quizfile::ResultTotals& totals = summary.perKind[quizfile::KindIndex(info.kind)];
    table->setVerticalHeaderItem(row, new QTableWidgetItem(quizfile::KindTitle(info.kind)));
    // A kind that is not scored shows a dash, since a 0 would read as no answer being right or
    // wrong.
    const QString right = info.scored ? QString::number(totals.right) : QStringLiteral("–");
    const QString wrong = info.scored ? QString::number(totals.wrong) : QStringLiteral("–");
    const QString cells[] = {QString::number(totals.answered), right, wrong};
    for (int column = 0; column < 3; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setTextAlignment(Qt::AlignCenter);
      table->setItem(row, column, item);
    }
  }
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Asks for room for all rows and the header together, so it must come after the rows are filled.
  table->setMinimumHeight(table->verticalHeader()->length() + table->horizontalHeader()->height() + 4);
  return table;
}

QPushButton* AddButton(QDialogButtonBox* box, const QString& caption, const char* name) {
  // The action role emits neither accepted nor rejected, so the dialog stays open after a save or
  // a print.
  QPushButton* button = box->addButton(caption, QDialogButtonBox::ActionRole);
  button->setObjectName(QLatin1String(name));
  return button;
}

QString ResultsFolder() {
  // Falls back to the home folder when the documents folder does not exist on disk.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

std::optional<QString> AskStudentName(PlayerServices& services) {
  // A reference into the shared record: the name assigned below is what results() later puts in
  // the file and on the page.
  QString& student = services.context.results.student;
  if (!student.isEmpty()) return student;
  const std::optional<QString> typed = services.dialogs.inputBox(
      QCoreApplication::translate("player::ResultsSummary", "Your name:"), kPlayerTitle, QString());
  // Cancelling leaves the record untouched and makes the caller stop. Blank input is trimmed to an
  // empty name, which still counts as an answer, so saving or printing goes on without a name.
  if (!typed) return std::nullopt;
  student = typed->trimmed();
  return student;
}

QString DefaultResultsFileName(const QString& quizFileTitle, const QString& student, const QDate& date) {
  QString quizName = quizFileTitle;
  // The ending is dropped in any letter case: "Cells.THQ" becomes "Cells". Other endings stay.
  if (quizName.endsWith(QLatin1String(".thq"), Qt::CaseInsensitive)) quizName.chop(4);
  QStringList parts{quizName};
  // An empty name is left out altogether, so that no double " - " appears: "cells.thq" without a
  // student gives "cells - DATE" and the suffix.
  if (!student.isEmpty()) parts.append(student);
  parts.append(date.toString(Qt::ISODate));
  QString name = parts.join(QStringLiteral(" - ")) + QLatin1String(quizfile::kResultsSuffix);
  // Runs over the joined name, so a separator typed in the student's name cannot turn into a
  // folder: "A/B" becomes "A_B".
  for (QChar& c : name)
    if (QStringView(u"/\\:*?\"<>|").contains(c) || c.category() == QChar::Other_Control) c = u'_';
  return name;
}

bool SaveResults(PlayerServices& services) {
  const std::optional<QString> student = AskStudentName(services);
  if (!student) return false;
  // The name must be known by now because it is part of the proposed file name.
  const QString proposed =
      QDir(ResultsFolder())
          .filePath(DefaultResultsFileName(services.context.fileTitle, *student, QDate::currentDate()));
  //: Keep "|*.bqresults.json": the part after "|" is the file pattern.
  const std::optional<QString> path = services.dialogs.saveFile(
      {QCoreApplication::translate("player::ResultsSummary", "Save results"),
       QCoreApplication::translate("player::ResultsSummary", "Brightquill results|*.bqresults.json"), ResultsFolder(),
       QString(), proposed});
  // A cancelled file dialog writes nothing, but the name typed before it stays in the record.
  if (!path || path->isEmpty()) return false;
  // Taken after the dialogs have closed, so the finishing time is that of the save itself and not
  // of the click on the button.
  const QByteArray bytes = quizfile::ResultsJson(services.context.results.results(QDateTime::currentDateTime()));
  const platform::SaveResult saved = platform::SaveWholeFile(*path, bytes);
  // The failure is reported here, with its reason, so callers can ignore the returned value
  // without hiding it from the student.
  if (!saved.ok) {
    services.dialogs.showMessage(
        QCoreApplication::translate("player::ResultsSummary", "The results could not be saved: %1").arg(saved.reason),
        kPlayerTitle, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
  }
  return saved.ok;
}

void PrintResults(PlayerServices& services) {
  // Cancelling the name prints nothing; an empty name prints with nothing after "Name:".
  if (!AskStudentName(services)) return;
  const QStringList lines =
      ResultsPrintLines(services.context.results.results(QDateTime::currentDateTime()), QDate::currentDate());
  services.printer.printLines(lines, QCoreApplication::translate("player::ResultsSummary", "Results"));
}

QStringList ResultsPrintLines(const quizfile::QuizResults& results, const QDate& date) {
  // Summed up from the results handed in and not from the shared record, so the totals match the
  // answers listed below them.
  const quizfile::ResultsSummary summary = quizfile::SummariseResults(results.answers, results.settings);
  QStringList lines{PrintDateLine(date)};
  // A quiz without a title line is headed by its file name.
  lines += WrapPrintText(results.quizTitle.isEmpty() ? results.quizFile : results.quizTitle);
  lines += WrapPrintText(QCoreApplication::translate("player::ResultsSummary", "Name: %1").arg(results.student));
  lines.append(QString());
  for (const quizfile::SectionKindInfo& info : quizfile::AllSectionKinds()) {
    const quizfile::ResultTotals& totals = summary.perKind[quizfile::KindIndex(info.kind)];
    // Unlike the table on screen, kinds that are not scored get numbers here too.
    lines += WrapPrintText(QCoreApplication::translate("player::ResultsSummary", "%1: %2 answered, %3 right, %4 wrong")
                               .arg(quizfile::KindTitle(info.kind))
                               .arg(totals.answered)
                               .arg(totals.right)
                               .arg(totals.wrong));
  }
  lines += WrapPrintText(OverallLine(summary));
  lines += WrapPrintText(PassLine(summary, results.settings));
  lines.append(QString());
  for (const quizfile::AnswerRecord& answer : results.answers) {
    // The question goes in last because each arg call replaces the lowest marker in the whole
    // string: a "%1" inside the question's text would otherwise swallow a later value.
    lines += WrapPrintText(
        QStringLiteral("%1 %2: %3").arg(quizfile::KindTitle(answer.kind)).arg(answer.number).arg(answer.question));
    // Both values go in with one call, which does not look for markers in the inserted text, so a
    // student's answer containing "%2" prints as typed.
    lines += WrapPrintText(
        QCoreApplication::translate("player::ResultsSummary", "Answer: %1 (%2)").arg(answer.given, Verdict(answer)));
    // Tests that there is a mark before reading it: written answers and right ones get no such
    // line.
    if (answer.correct && !*answer.correct)
      lines +=
          WrapPrintText(QCoreApplication::translate("player::ResultsSummary", "Right answer: %1").arg(answer.right));
    lines.append(QString());
  }
  return lines;
}

void ShowResultsSummary(PlayerServices& services, QWidget* owner) {
  QDialog dialog(owner);
  dialog.setObjectName(QStringLiteral("frmResults"));
  dialog.setWindowTitle(QCoreApplication::translate("player::ResultsSummary", "Results"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* quiz = new QLabel(services.context.fileTitle, &dialog);
  quiz->setObjectName(QStringLiteral("lblQuiz"));
  // Keeps a file title that looks like markup from being rendered as rich text.
  quiz->setTextFormat(Qt::PlainText);
  layout->addWidget(quiz);
  // The table and both lines below come from this one summary, taken as the dialog opens, so they
  // cannot disagree.
  const quizfile::ResultsSummary summary = services.context.results.summary();
  layout->addWidget(SummaryTable(summary, &dialog));
  auto* overall = new QLabel(OverallLine(summary), &dialog);
  overall->setObjectName(QStringLiteral("lblOverall"));
  layout->addWidget(overall);
  auto* passed = new QLabel(PassLine(summary, services.context.results.settings()), &dialog);
  passed->setObjectName(QStringLiteral("lblPassed"));
  layout->addWidget(passed);

  auto* buttons = new QDialogButtonBox(&dialog);
  QObject::connect(
      AddButton(buttons, QCoreApplication::translate("player::ResultsSummary", "&Save results…"), "cmdSaveResults"),
      &QPushButton::clicked, &dialog, [&services] { SaveResults(services); });
  QObject::connect(
      AddButton(buttons, QCoreApplication::translate("player::ResultsSummary", "&Print results…"), "cmdPrintResults"),
      &QPushButton::clicked, &dialog, [&services] { PrintResults(services); });
  QPushButton* close =
      buttons->addButton(QCoreApplication::translate("player::ResultsSummary", "&Close"), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("cmdClose"));
  // The Close button makes the box emit rejected, but closing the dialog needs this connection.
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  // Done last because the height hint depends on the widgets added above; the width is fixed by
  // the design.
  dialog.resize(platform::Twips(6000), dialog.sizeHint().height());
  dialog.exec();
}

}  // namespace player
