#pragma once
// Quizzes for the answer key and worksheet tests: every question's texts are
// its own, so that a page's text shows which questions it holds.

#include <QString>
#include <QStringList>

#include "doubles/temp_quiz.h"

namespace creator_testing {

// The right letter of multiple-choice question n, and the answer word of
// fill-in sentence n: neither is anywhere else in the quiz.
inline QString PaperRightLetter(int n) { return QString(QChar(u'a' + n % 3)); }
inline QString PaperFillWord(int n) { return QStringLiteral("fillword%1").arg(n); }

// `count` questions of each kind (essays up to 20), and a matching section
// of five pairs.
inline QString PaperQuiz(int count) {
  QStringList lines{QStringLiteral("A quiz for paper."), QString(), QStringLiteral("|multiple choice|")};
  for (int n = 1; n <= count; ++n)
    lines << QStringLiteral("%1. Choice question %1?").arg(n) << QStringLiteral("     a. first option %1.").arg(n)
          << QStringLiteral("     b. second option %1.").arg(n) << QStringLiteral("     c. third option %1.").arg(n)
          << QStringLiteral("   ") + PaperRightLetter(n) << QStringLiteral("url. ") << QStringLiteral("mm. ");
  lines << QStringLiteral("|end|") << QStringLiteral("|true false|");
  for (int n = 1; n <= count; ++n)
    lines << QStringLiteral("%1. Statement %1 is made.").arg(n)
          << (n % 2 ? QStringLiteral("false") : QStringLiteral("true")) << QStringLiteral("url. ")
          << QStringLiteral("mm. ");
  lines << QStringLiteral("|end|") << QStringLiteral("|fill in the blank|");
  for (int n = 1; n <= count; ++n)
    lines << QStringLiteral("%1. Sentence %1 has a [        ] in it.").arg(n)
          << QStringLiteral("[%1]").arg(PaperFillWord(n)) << QString();
  lines << QStringLiteral("|end|") << QStringLiteral("|essay|");
  for (int n = 1; n <= count && n <= 20; ++n)
    lines << QStringLiteral("%1. Essay question %1, explained.").arg(n) << QStringLiteral("url. ") << QString();
  lines << QStringLiteral("|end|") << QStringLiteral("|matching|");
  for (int n = 1; n <= 5; ++n) lines << QStringLiteral("%1. Term%1").arg(n);
  lines << QString();
  for (int n = 1; n <= 5; ++n) lines << QStringLiteral("%1. Meaning of term %2.").arg(QChar(u'a' + n - 1)).arg(n);
  lines << QStringLiteral("url. ") << QStringLiteral("|end|");
  return testing_doubles::CrLfLines(lines);
}

}  // namespace creator_testing
