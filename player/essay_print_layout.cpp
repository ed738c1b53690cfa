#include "player/essay_print_layout.h"

namespace player {

namespace {

constexpr qsizetype kLineWidth = 75;
constexpr QLatin1String kIndent("     ");
constexpr QLatin1String kStudentNameLine("Name: ____");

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
  return kIndent + locale.toString(date, QStringLiteral("MMMM dd, yyyy"));
}

QStringList EssayPrintLines(const QString& quizName, const QStringList& questions, const QStringList& answers,
                            const QDate& date, const QLocale& locale) {
  QStringList lines{PrintDateLine(date, locale)};
  lines += WrapPrintText(quizName);
  lines.append(kIndent + kStudentNameLine);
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
