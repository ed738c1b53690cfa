#include "player/essay_print_layout.h"

#include <QCoreApplication>

namespace player {

namespace {

constexpr qsizetype kLineWidth = 75;
constexpr QLatin1String kIndent("     ");
//: The printed essay answers' line for the student's name.
constexpr char kStudentNameLine[] = QT_TRANSLATE_NOOP("player::EssayPrint", "Name: ____");

}  // namespace

QStringList WrapPrintText(const QString& text) {
  QStringList lines;
  QString rest = text;
  while (rest.size() >= kLineWidth) {
    const qsizetype lastBlank = rest.left(kLineWidth).lastIndexOf(u' ');
    // Without a blank there is nowhere to break, so the line is cut at the
    // width; each round takes at least one character, so this always ends.
    const qsizetype taken = lastBlank >= 0 ? lastBlank + 1 : kLineWidth;
    lines.append(kIndent + rest.left(taken));
    rest = rest.mid(taken);
  }
  lines.append(kIndent + rest);
  return lines;
}

QString PrintDateLine(const QDate& date, const QLocale& locale) {
  //: The printed date's pattern (QLocale::toString): put day, month name and year in your language's order,
  //: e.g. "d. MMMM yyyy". MMMM is the month's name in your language.
  return kIndent + locale.toString(date, QCoreApplication::translate("player::EssayPrint", "MMMM dd, yyyy"));
}

QStringList EssayPrintLines(const QString& quizName, const QStringList& questions, const QStringList& answers,
                            const QDate& date, const QLocale& locale, const QString& studentName) {
  QStringList lines{PrintDateLine(date, locale)};
  lines += WrapPrintText(quizName);
  lines.append(kIndent + (studentName.isEmpty()
                              ? QCoreApplication::translate("player::EssayPrint", kStudentNameLine)
                              //: The printed essay answers' line with the student's name.
                              : QCoreApplication::translate("player::EssayPrint", "Name: %1").arg(studentName)));
  lines.append(QString());
  for (qsizetype i = 0; i < questions.size(); ++i) {
    lines += WrapPrintText(questions[i]);
    lines.append(QString());
    lines += WrapPrintText(answers.value(i));
    lines.append(QString());
  }
  return lines;
}

}  // namespace player
