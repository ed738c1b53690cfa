#include "quizfile/text_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quizfile {

QStringView TrimBlanksView(QStringView text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.mid(first, last - first);
}

QString TrimBlanks(QStringView text) { return TrimBlanksView(text).toString(); }

namespace {

// QStringView::indexOf, but a short text is walked through here: most lines
// are short, and the library's search pays off only on long ones.
qsizetype IndexOfChar(QStringView text, QChar c, qsizetype from = 0) {
  constexpr qsizetype kShortText = 32;
  if (text.size() - from > kShortText) return text.indexOf(c, from);
  for (qsizetype i = from; i < text.size(); ++i)
    if (text[i] == c) return i;
  return -1;
}

}  // namespace

bool HoldsChar(QStringView text, QChar c) { return IndexOfChar(text, c) >= 0; }

qsizetype IndexOfText(QStringView text, QStringView needle, qsizetype from, Qt::CaseSensitivity cs) {
  if (needle.isEmpty()) return from <= text.size() ? from : -1;
  // Letter case aside, the first character is looked for as it is only when
  // no other character is the same in another case: an ASCII character that is
  // no letter, as the bar.
  const QChar first = needle.front();
  if (cs == Qt::CaseInsensitive && (first.unicode() >= 0x80 || first.isLetter())) return text.indexOf(needle, from, cs);
  for (qsizetype at = IndexOfChar(text, first, from); at >= 0 && at + needle.size() <= text.size();
       at = IndexOfChar(text, first, at + 1))
    if (text.sliced(at, needle.size()).compare(needle, cs) == 0) return at;
  return -1;
}

QString MessageNumber(int value) { return value < 0 ? QString::number(value) : u' ' + QString::number(value); }

QString CaptionNumber(int value) { return value == 0 ? QString() : QString::number(value); }

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

qsizetype SkipDigits(QStringView text, qsizetype pos) {
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos;
}

// Length of the longest prefix of `text` (from `pos`) that reads as a decimal
// number: sign, digits, an optional fraction and an optional exponent.
qsizetype NumberPrefixEnd(QStringView text, qsizetype pos) {
  const qsizetype start = pos;
  if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) ++pos;
  const qsizetype intStart = pos;
  pos = SkipDigits(text, pos);
  bool anyDigit = pos > intStart;
  if (pos < text.size() && text[pos] == u'.') {
    const qsizetype fracEnd = SkipDigits(text, pos + 1);
    anyDigit = anyDigit || fracEnd > pos + 1;
    pos = fracEnd;
  }
  if (!anyDigit) return start;
  if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
    qsizetype exp = pos + 1;
    if (exp < text.size() && (text[exp] == u'+' || text[exp] == u'-')) ++exp;
    const qsizetype expEnd = SkipDigits(text, exp);
    if (expEnd > exp) pos = expEnd;
  }
  return pos;
}

}  // namespace

double LeadingNumber(QStringView reply) {
  qsizetype pos = 0;
  while (pos < reply.size() && (reply[pos] == u' ' || reply[pos] == u'\t')) ++pos;
  const qsizetype end = NumberPrefixEnd(reply, pos);
  if (end == pos) return 0.0;
  bool ok = false;
  const double value = reply.mid(pos, end - pos).toDouble(&ok);
  return ok && std::isfinite(value) ? value : 0.0;
}

int RoundHalfEven(double value) {
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kMin = std::numeric_limits<int>::min();
  if (!(value > kMin)) return std::numeric_limits<int>::min();
  if (!(value < kMax)) return std::numeric_limits<int>::max();
  const double floor = std::floor(value);
  const double fraction = value - floor;
  double rounded = floor;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
  return static_cast<int>(rounded);
}

namespace {

// The value of `digits` (decimal digits only) when it is at most `limit`.
std::optional<qint64> DigitsValue(QStringView digits, qint64 limit) {
  if (digits.isEmpty() || SkipDigits(digits, 0) != digits.size()) return std::nullopt;
  // Summed up as a value that stops just past the limit.
  qint64 value = 0;
  for (const QChar digit : digits) {
    value = value * 10 + (digit.unicode() - u'0');
    if (value > limit) return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<int> DigitsNumber(QStringView digits) {
  const std::optional<qint64> value = DigitsValue(digits, std::numeric_limits<int>::max());
  return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

std::optional<int> HeadNumber(QStringView head) {
  QStringView digits = TrimBlanksView(head);
  const bool negative = digits.startsWith(u'-');
  if (negative || digits.startsWith(u'+')) digits = digits.sliced(1);
  const std::optional<qint64> magnitude =
      DigitsValue(digits, qint64(std::numeric_limits<int>::max()) + (negative ? 1 : 0));
  if (!magnitude) return std::nullopt;
  return static_cast<int>(negative ? -*magnitude : *magnitude);
}

QStringView HeadBeforeFirstPointView(QStringView line) {
  const qsizetype point = IndexOfChar(line, u'.');
  return TrimBlanksView(point < 0 ? line : line.left(point));
}

QString HeadBeforeFirstPoint(QStringView line) { return HeadBeforeFirstPointView(line).toString(); }

QStringView TextAfterFirstPointView(QStringView line) {
  const qsizetype point = IndexOfChar(line, u'.');
  return point < 0 ? QStringView() : TrimBlanksView(line.mid(point + 1));
}

QString TextAfterFirstPoint(QStringView line) { return TextAfterFirstPointView(line).toString(); }

std::optional<AttachmentLine> ReadAttachmentLine(QStringView line) {
  const QStringView head = HeadBeforeFirstPointView(line);
  if (head == u"url") return AttachmentLine{AttachmentLine::InfoUrl, TrimBlanksView(line).mid(4)};
  if (head == u"mm") return AttachmentLine{AttachmentLine::MediaFile, TrimBlanksView(line).mid(3)};
  return std::nullopt;
}

void AssignText(QString& target, QStringView text) {
  target.resize(text.size());
  std::copy(text.begin(), text.end(), target.begin());
}

}  // namespace quizfile
