/*
 * Runs poppler's command line tools as child processes and hands back their standard output as
 * text, with every failure turned into an empty string that callers read as no pages.
 */
#include "doubles/pdf_text.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace testing_doubles {

namespace {

QString Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A tool that cannot be started also makes waitForFinished return false, so it ends here too.
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// One "Name: value" line of pdfinfo's answer.
QString InfoValue(const QString& pdf, const QString& name) {
  // With the name "Pages", a line "Pages:   3" gives "3"; MultilineOption lets ^ and $ match at
  // each line of the answer.
  const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(name), QRegularExpression::MultilineOption);
  return line.match(Output(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

}  // namespace

bool HavePdfTools() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

QStringList PdfPageTexts(const QString& pdf) {
  QStringList pages;
  // An empty value converts to 0, so the loop below does not run for an unreadable file.
  const int count = InfoValue(pdf, QStringLiteral("Pages")).toInt();
  for (int page = 1; page <= count; ++page) {
    const QString number = QString::number(page);
    pages.append(Output(QStringLiteral("pdftotext"),
                        {QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf, QStringLiteral("-")}));
  }
  return pages;
}

QString PdfPageSize(const QString& pdf) { return InfoValue(pdf, QStringLiteral("Page size")); }

}  // namespace testing_doubles
