#include "creator/quiz_highlighter.h"

#include <optional>

#include "platform/design.h"
#include "quizfile/quiz_settings.h"
#include "quizfile/section_kind.h"
#include "quizfile/explanations.h"
#include "quizfile/text_rules.h"

namespace creator {

namespace {

// The block state: the section the line stands in (0 for none, else the kind
// plus 1) and how many lines ago its question line was, so that the answer
// line after a question can be told from any other line.
constexpr int kLinesField = 64;
constexpr int kNoQuestionYet = kLinesField - 1;
// A line inside the settings section: beyond every state of a kind's section.
constexpr int kSettingsState = (quizfile::kKindCount + 2) * kLinesField;

struct LinePlace {
  std::optional<quizfile::SectionKind> section;
  int linesSinceQuestion = kNoQuestionYet;

  static LinePlace fromState(int state) {
    if (state < 0) return {};
    LinePlace place;
    if (state / kLinesField > 0) place.section = static_cast<quizfile::SectionKind>(state / kLinesField - 1);
    place.linesSinceQuestion = state % kLinesField;
    return place;
  }
  int state() const { return (section ? static_cast<int>(*section) + 1 : 0) * kLinesField + linesSinceQuestion; }
  void nextLine() { linesSinceQuestion = std::min(linesSinceQuestion + 1, kNoQuestionYet); }
};

// Whether the line is its question's answer line, in the kinds that have one:
// the letter after three choices, the true/false word, the gap.
bool IsAnswerLine(const LinePlace& place) {
  if (!place.section) return false;
  const int answerLine = quizfile::InfoFor(*place.section).answerLine;
  return answerLine > 0 && place.linesSinceQuestion == answerLine;
}

// A marker line: text between two bars. Gives the section it opens, or none
// for "|end|" and bars that open no section.
std::optional<quizfile::SectionKind> SectionOpenedBy(const QString& line) {
  for (const quizfile::SectionKindInfo& info : quizfile::AllSectionKinds())
    if (line.contains(QString::fromUtf16(info.marker), Qt::CaseInsensitive)) return info.kind;
  return std::nullopt;
}

bool IsChoiceHead(const QString& head) { return head.size() == 1 && head[0].isLetter(); }

qsizetype FirstNonBlank(const QString& text) {
  qsizetype pos = 0;
  while (pos < text.size() && text[pos] == u' ') ++pos;
  return pos;
}

QTextCharFormat Foreground(const QColor& colour, bool bold, bool italic = false) {
  QTextCharFormat format;
  format.setForeground(colour);
  if (bold) format.setFontWeight(QFont::Bold);
  format.setFontItalic(italic);
  return format;
}

}  // namespace

QColor ToneFor(const QPalette& palette, int hue) {
  const QColor base = palette.color(QPalette::Base);
  return platform::ReadableOn(QColor::fromHsl(hue, 170, base.lightness() < 128 ? 175 : 85), base);
}

QColor TintFor(const QPalette& palette, int hue) {
  const bool darkBase = palette.color(QPalette::Base).lightness() < 128;
  return darkBase ? QColor::fromHsl(hue, 90, 60) : QColor::fromHsl(hue, 200, 225);
}

QuizHighlighter::QuizHighlighter(QTextDocument* document, const QPalette& palette) : QSyntaxHighlighter(document) {
  setPalette(palette);
}

void QuizHighlighter::setPalette(const QPalette& palette) {
  auto set = [this](QuizFormat kind, const QTextCharFormat& value) { formats_[static_cast<size_t>(kind)] = value; };
  set(QuizFormat::Marker, Foreground(ToneFor(palette, 215), true));
  set(QuizFormat::QuestionHead, Foreground(ToneFor(palette, 280), true));
  set(QuizFormat::ChoiceLetter, Foreground(ToneFor(palette, 30), true));
  set(QuizFormat::Answer, Foreground(ToneFor(palette, 130), true));
  set(QuizFormat::Feedback, Foreground(ToneFor(palette, 175), true, true));
  // The placeholder colour is meant for faint hints, and some themes make it
  // all but the base's own: attachment lines take it only as far as it reads.
  const QColor base = palette.color(QPalette::Base);
  set(QuizFormat::Attachment,
      Foreground(platform::ReadableOn(palette.color(QPalette::PlaceholderText), base), false, true));
  // The gap's tint comes with the text colour meant for it.
  QTextCharFormat gap;
  const QColor tint = TintFor(palette, 50);
  gap.setBackground(tint);
  gap.setForeground(platform::ReadableOn(palette.color(QPalette::Text), tint));
  set(QuizFormat::Gap, gap);
  rehighlight();
}

bool QuizHighlighter::highlightSetting(const QString& text) {
  const bool opens = text.contains(QString::fromUtf16(quizfile::kSettingsMarker), Qt::CaseInsensitive);
  if (!opens && previousBlockState() != kSettingsState) return false;
  if (quizfile::HoldsChar(text, u'|')) {
    apply(QuizFormat::Marker, 0, text.size());
    // Any other bar ends the settings, as it ends them for the reader.
    setCurrentBlockState(opens ? kSettingsState : LinePlace{SectionOpenedBy(text), kNoQuestionYet}.state());
    return true;
  }
  const qsizetype colon = text.indexOf(u':');
  const qsizetype start = FirstNonBlank(text);
  if (colon > start) {
    apply(QuizFormat::QuestionHead, start, colon + 1 - start);
    apply(QuizFormat::Answer, colon + 1, text.size() - colon - 1);
  }
  setCurrentBlockState(kSettingsState);
  return true;
}

void QuizHighlighter::highlightBlock(const QString& text) {
  if (highlightSetting(text)) return;
  LinePlace place = LinePlace::fromState(previousBlockState());
  place.nextLine();
  const qsizetype start = FirstNonBlank(text);
  const qsizetype point = text.indexOf(u'.');
  const QString head = quizfile::HeadBeforeFirstPoint(text);
  if (text.count(u'|') >= 2) {
    apply(QuizFormat::Marker, 0, text.size());
    place = {SectionOpenedBy(text), kNoQuestionYet};
  } else if (point >= 0 && quizfile::HeadNumber(head)) {
    apply(QuizFormat::QuestionHead, start, point + 1 - start);
    place.linesSinceQuestion = 0;
  } else if (point >= 0 && quizfile::FeedbackHeadOf(quizfile::TrimBlanksView(text)) != quizfile::FeedbackHead::None) {
    apply(QuizFormat::Feedback, start, point + 1 - start);
  } else if (quizfile::ReadAttachmentLine(text)) {
    apply(QuizFormat::Attachment, 0, text.size());
  } else if (point >= 0 && IsChoiceHead(head)) {
    apply(QuizFormat::ChoiceLetter, start, point + 1 - start);
  } else if (IsAnswerLine(place)) {
    apply(QuizFormat::Answer, start, text.size() - start);
  }
  highlightGaps(text);
  setCurrentBlockState(place.state());
}

void QuizHighlighter::highlightGaps(const QString& text) {
  for (qsizetype open = text.indexOf(u'['); open >= 0; open = text.indexOf(u'[', open + 1)) {
    const qsizetype close = text.indexOf(u']', open + 1);
    if (close < 0) return;
    apply(QuizFormat::Gap, open, close + 1 - open);
    open = close;
  }
}

}  // namespace creator
