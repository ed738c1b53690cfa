#include "quizfile/gift/gift_writer.h"

namespace quizfile {

namespace {

// A text that a reader would take for a comment line or a format: "[moodle]",
// the format a text has anyway, goes before it.
bool LooksLikeCommentOrFormat(QStringView text) {
  text = text.trimmed();
  for (const char16_t* head : {u"//", u"[html]", u"[moodle]", u"[plain]", u"[markdown]"})
    if (text.startsWith(QStringView(head))) return true;
  return false;
}

QString EscapedText(const QString& text) {
  return LooksLikeCommentOrFormat(text) ? QStringLiteral("[moodle]") + EscapeGift(text) : EscapeGift(text);
}

// "%50%" at the start: a reader would take it for the answer's weight.
bool LooksLikeWeight(QStringView text) {
  text = text.trimmed();
  if (!text.startsWith(u'%')) return false;
  const qsizetype end = text.indexOf(u'%', 1);
  bool number = false;
  if (end > 0) text.sliced(1, end - 1).toDouble(&number);
  return number;
}

QString Entry(const GiftAnswer& answer) {
  QString entry = answer.right ? QStringLiteral("=") : QStringLiteral("~");
  if (answer.weight) entry += u'%' + QString::number(*answer.weight) + u'%';
  // Its own weight first keeps the text's "%N%" as text.
  else if (LooksLikeWeight(answer.text))
    entry += answer.right ? QStringLiteral("%100%") : QStringLiteral("%0%");
  entry += EscapedText(answer.text);
  if (!answer.matchTarget.isEmpty()) entry += QStringLiteral(" -> ") + EscapedText(answer.matchTarget);
  return entry;
}

// "####" and the general feedback, or nothing.
QString GeneralFeedback(const GiftQuestion& question) {
  return question.generalFeedback.isEmpty() ? QString()
                                            : QStringLiteral("####") + EscapedText(question.generalFeedback);
}

QString Block(const GiftQuestion& question) {
  switch (question.kind) {
    case GiftKind::Essay: return u'{' + GeneralFeedback(question) + u'}';
    case GiftKind::TrueFalse:
      return (question.truth ? QStringLiteral("{T") : QStringLiteral("{F")) + GeneralFeedback(question) + u'}';
    case GiftKind::Matching: {
      // One pair a line reads as a table in the file.
      QString block = QStringLiteral("{\n");
      for (const GiftAnswer& answer : question.answers) block += Entry(answer) + u'\n';
      if (!question.generalFeedback.isEmpty()) block += GeneralFeedback(question) + u'\n';
      return block + u'}';
    }
    default: {
      QStringList entries;
      for (const GiftAnswer& answer : question.answers) entries.append(Entry(answer));
      if (!question.generalFeedback.isEmpty()) entries.append(GeneralFeedback(question));
      return u'{' + entries.join(u' ') + u'}';
    }
  }
}

}  // namespace

QString EscapeGift(const QString& text) {
  QString escaped;
  escaped.reserve(text.size() + 8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const bool arrow = c == u'>' && i > 0 && text[i - 1] == u'-';
    if (arrow || QStringView(u"~=#{}:\\").contains(c)) escaped += u'\\';
    escaped += c;
  }
  return escaped;
}

QString WriteGiftQuestion(const GiftQuestion& question) {
  QString written;
  if (!question.title.isEmpty()) written += QStringLiteral("::") + EscapeGift(question.title) + QStringLiteral("::");
  if (question.blankAt) {
    const qsizetype at = *question.blankAt;
    return written + EscapedText(question.text.first(at)) + Block(question) + EscapeGift(question.text.sliced(at));
  }
  return written + EscapedText(question.text) + u' ' + Block(question);
}

QString WriteGift(const std::vector<GiftQuestion>& questions) {
  QString text;
  for (const GiftQuestion& question : questions) text += WriteGiftQuestion(question) + QStringLiteral("\n\n");
  return text;
}

}  // namespace quizfile
