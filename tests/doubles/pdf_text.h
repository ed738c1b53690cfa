#pragma once
// What a PDF file holds, read back with poppler's pdftotext and pdfinfo.

#include <QString>
#include <QStringList>

namespace testing_doubles {

// Whether pdftotext and pdfinfo are installed; a test without them skips.
bool HavePdfTools();

// The text of every page, page by page (pdftotext -f N -l N); empty when the
// file cannot be read.
QStringList PdfPageTexts(const QString& pdf);

// pdfinfo's "Page size:" value, e.g. "612 x 792 pts (letter)".
QString PdfPageSize(const QString& pdf);

}  // namespace testing_doubles
