#pragma once
// The small text rules that the quiz format and both programs share.

#include <QString>
#include <QStringView>
#include <optional>

namespace quizfile {

// The line end of the files the creator writes. A constant expression, unlike
// a QString object, so it is there already when a skeleton is built during
// another file's static initialisation.
inline constexpr QLatin1String kCrLf("\r\n");

// Removes blanks (character 32) at both ends; tabs and every other character stay.
QString TrimBlanks(QStringView text);
// The same as a view into `text`, for the lines a reader only looks at.
QStringView TrimBlanksView(QStringView text);

// Where `needle` first occurs in `text` at or after `from`, or -1. It is looked
// for by its first character, which is fast when that character is rare, as
// the bar that begins every marker is.
qsizetype IndexOfText(QStringView text, QStringView needle, qsizetype from = 0,
                      Qt::CaseSensitivity cs = Qt::CaseSensitive);

// Whether `text` holds `c`; as fast on a short line as on a long one.
bool HoldsChar(QStringView text, QChar c);

// A number as it is placed into a message: one leading blank where a minus
// sign would stand, so "question " + MessageNumber(3) reads "question  3".
QString MessageNumber(int value);

// A number in a window caption: plain digits, and nothing at all for 0.
QString CaptionNumber(int value);

// The number with which a reply begins: leading blanks are skipped and reading
// stops at the first character that cannot belong to the number.
// "7 items" gives 7, "2.5" gives 2.5, "abc" and "" give 0.
double LeadingNumber(QStringView reply);

// Rounds to the nearest whole number, a half going to the even neighbour
// (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
int RoundHalfEven(double value);

// The one reader of the numbers a quiz numbers its lines with: the value of
// `digits` when it holds decimal digits (0 to 9) and nothing else, and the
// value lies within the int range. No sign, no blank, nothing empty.
std::optional<int> DigitsNumber(QStringView digits);

// The whole-number value of a line's head (the text before its first point,
// trimmed) when the head is a number: an optional sign followed by decimal
// digits. Anything else, and a value outside the int range, is no number.
std::optional<int> HeadNumber(QStringView head);

// A question's "url." or "mm." line: the head before the line's first point
// (trimmed) is "url" or "mm". The value is what follows the head's word and
// the character after it, untrimmed: "url. pages/a.htm" gives " pages/a.htm".
struct AttachmentLine {
  enum Kind { InfoUrl, MediaFile } kind;
  QStringView value;
};
std::optional<AttachmentLine> ReadAttachmentLine(QStringView line);

// Keeps an attachment line's value, trimmed, as the question's infoUrl or
// mediaFile; any other line leaves the question as it is.
template <typename Question>
void TakeAttachment(QStringView line, Question& question) {
  if (const std::optional<AttachmentLine> attachment = ReadAttachmentLine(line))
    (attachment->kind == AttachmentLine::InfoUrl ? question.infoUrl : question.mediaFile) =
        TrimBlanks(attachment->value);
}

// The text before the line's first point, trimmed; the whole line trimmed when
// it holds no point.
QString HeadBeforeFirstPoint(QStringView line);
// The same as a view into `line`.
QStringView HeadBeforeFirstPointView(QStringView line);

// The text after the line's first point, trimmed; empty without a point.
QString TextAfterFirstPoint(QStringView line);
// The same as a view into `line`.
QStringView TextAfterFirstPointView(QStringView line);

// Sets `target` to `text` in the room it already has when that is enough, so
// that a slot that is filled again and again needs no new string each time.
void AssignText(QString& target, QStringView text);

}  // namespace quizfile
