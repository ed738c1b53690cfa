#pragma once
// Shows the layout of a quiz in the editor: markers, question heads, choice
// letters, answer lines, attachment lines and answer gaps each in a format of
// their own, with colours taken from the palette so that dark themes work.

#include <QColor>
#include <QPalette>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <array>

namespace creator {

// Feedback is the head of a "why." or "also." line.
enum class QuizFormat { Marker, QuestionHead, ChoiceLetter, Answer, Attachment, Gap, Feedback };

// A colour of `hue` that stands out on the palette's base, by a contrast of
// at least 4.5 to 1: darker on a light base, lighter on a dark one. As a
// background it is a soft tint instead.
QColor ToneFor(const QPalette& palette, int hue);
QColor TintFor(const QPalette& palette, int hue);

class QuizHighlighter : public QSyntaxHighlighter {
  Q_OBJECT
 public:
  QuizHighlighter(QTextDocument* document, const QPalette& palette);

  // Builds the formats anew from `palette` and highlights the text again.
  void setPalette(const QPalette& palette);
  const QTextCharFormat& format(QuizFormat kind) const { return formats_[static_cast<size_t>(kind)]; }

 protected:
  void highlightBlock(const QString& text) override;

 private:
  void highlightGaps(const QString& text);
  // A line of the settings section, or its marker: the key as a question's
  // head, the value as an answer. False for every other line.
  bool highlightSetting(const QString& text);
  void apply(QuizFormat kind, qsizetype start, qsizetype length) {
    setFormat(static_cast<int>(start), static_cast<int>(length), format(kind));
  }

  std::array<QTextCharFormat, 7> formats_;
};

}  // namespace creator
