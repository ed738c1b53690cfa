/*
 * Turns the text of an extra-time grant into a percentage or the unlimited flag, refusing whatever
 * does not match exactly.
 */
#include "quizfile/extra_time.h"

#include "quizfile/text_rules.h"

namespace quizfile {

std::optional<ExtraTime> ParseExtraTime(QStringView text) {
  QStringView value = text.trimmed();
  if (value.compare(QLatin1StringView("unlimited"), Qt::CaseInsensitive) == 0) return ExtraTime{0, true};
  if (value.endsWith(u'%')) value.chop(1);
  bool digitsOnly = !value.isEmpty();
  // Only one percent sign was removed, so "25%%" and "25 %" fail here on a character that is no
  // digit.
  for (const QChar c : value) digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
  const std::optional<int> percent = digitsOnly ? HeadNumber(value) : std::nullopt;
  if (!percent || *percent > kMaxExtraTimePercent) return std::nullopt;
  return ExtraTime{*percent, false};
}

}  // namespace quizfile
