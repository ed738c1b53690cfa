#pragma once
// The printed pages of the essay window, as lines of text: a pure function of
// the questions, the answers and the date, so that the layout can be tested
// without a printer.

#include <QDate>
#include <QLocale>
#include <QStringList>

namespace player {

// Texts of 75 characters or more are broken after the last blank among their
// first 75 characters, or after the 75th when those hold no blank. Every line
// starts with five blanks. A text shorter than 75 characters, also an empty
// one, and whatever is left after the last break make the last line.
QStringList WrapPrintText(const QString& text);

// "     September 05, 1997" with the month name of `locale`.
QString PrintDateLine(const QDate& date, const QLocale& locale = QLocale::system());

// The date line; under it the quiz's name (wrapped) and the student's name,
// or "Name: ____" for the student to write on without one; an empty line; then for every question its text and
// its answer, each wrapped and followed by an empty line. `answers` is read
// alongside `questions`; a missing answer prints as an empty one.
QStringList EssayPrintLines(const QString& quizName, const QStringList& questions, const QStringList& answers,
                            const QDate& date, const QLocale& locale = QLocale::system(),
                            const QString& studentName = QString());

}  // namespace player
