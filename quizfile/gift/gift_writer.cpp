/*
 * Builds GIFT text from questions held in memory. WriteGift joins what WriteGiftQuestion returns
 * for each question; that sets the title first, then the text with the answer block at its gap or
 * its end. Block picks the block's form by kind and leaves single answers to Entry. EscapeGift is
 * applied once, as each plain text is joined in, so text escaped beforehand would have its
 * backslashes escaped again.
 */
#include "quizfile/gift/gift_writer.h"

namespace quizfile {

namespace {

QString Entry(const GiftAnswer& answer) {
  QString entry = answer.right ? QStringLiteral("=") : QStringLiteral("~");
  // The weight goes between the sign and the text: a right "x=1" weighing 50 becomes "=%50%x\=1".
  if (answer.weight) entry += u'%' + QString::number(*answer.weight) + u'%';
  entry += EscapeGift(answer.text);
  if (!answer.matchTarget.isEmpty()) entry += QStringLiteral(" -> ") + EscapeGift(answer.matchTarget);
  return entry;
}

QString Block(const GiftQuestion& question) {
  switch (question.kind) {
    case GiftKind::Essay: return QStringLiteral("{}");
    case GiftKind::TrueFalse: return question.truth ? QStringLiteral("{T}") : QStringLiteral("{F}");
    case GiftKind::Matching: {
      // One pair a line reads as a table in the file.
      QString block = QStringLiteral("{\n");
      for (const GiftAnswer& answer : question.answers) block += Entry(answer) + u'\n';
      return block + u'}';
    }
    default: {
      QStringList entries;
      for (const GiftAnswer& answer : question.answers) entries.append(Entry(answer));
      return u'{' + entries.join(u' ') + u'}';
    }
  }
}

}  // namespace

QString EscapeGift(const QString& text) {
  QString escaped;
  escaped.reserve(text.size() + 8);
  for (QChar c : text) {
    if (QStringView(u"~=#{}:\\").contains(c)) escaped += u'\\';
    escaped += c;
  }
  return escaped;
}

QString WriteGiftQuestion(const GiftQuestion& question) {
  QString written;
  if (!question.title.isEmpty()) written += QStringLiteral("::") + EscapeGift(question.title) + QStringLiteral("::");
  if (question.blankAt) {
    // blankAt counts characters of the unescaped text and must lie within 0 and its size, so the
    // cut comes before the escaping. "a=b c" with 4 gives "a\=b ", the block, then "c".
    const qsizetype at = *question.blankAt;
    return written + EscapeGift(question.text.first(at)) + Block(question) + EscapeGift(question.text.sliced(at));
  }
  return written + EscapeGift(question.text) + u' ' + Block(question);
}

QString WriteGift(const std::vector<GiftQuestion>& questions) {
  QString text;
  for (const GiftQuestion& question : questions) text += WriteGiftQuestion(question) + QStringLiteral("\n\n");
  return text;
}

}  // namespace quizfile
