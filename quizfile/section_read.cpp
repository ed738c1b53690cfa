/*
 * Gives each ReadOutcome the fixed, untranslated text that DumpSection stores under "outcome".
 */
#include "quizfile/section_read.h"

namespace quizfile {

QString OutcomeName(ReadOutcome outcome) {
  switch (outcome) {
    case ReadOutcome::Read: return QStringLiteral("read");
    case ReadOutcome::NoSection: return QStringLiteral("no section");
    case ReadOutcome::Failed: return QStringLiteral("failed");
    case ReadOutcome::TooManyTerms: return QStringLiteral("too many terms");
  }
  // Reached only by a value that is no enumerator.
  return QString();
}

}  // namespace quizfile
