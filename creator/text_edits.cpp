#include "creator/text_edits.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace creator {

namespace {

struct Rewrite {
  QString text;
  int count = 0;
  int caret = 0;  // where the caret stands after the last edit
};

// `searchable` is what the editor's search sees and `kept` what the document
// holds, character for character; matches are sought in the first, the
// untouched stretches are copied from the second.
Rewrite ReplaceOccurrences(const QString& searchable, const QString& kept, const QString& needle,
                           const QString& replacement) {
  Rewrite result;
  if (needle.isEmpty()) return result;
  const qsizetype n = needle.size();
  const bool resumeAfterReplacement = replacement.contains(needle, Qt::CaseInsensitive);
  result.text.reserve(kept.size());

  // The text still to be searched is `pending` followed by the original from
  // `next` on. `pending` is the replacement just inserted, when a search that
  // resumes where the match began can still find a match starting inside it;
  // such a match always runs on into the original, as the replacement does
  // not hold the needle.
  QString pending;
  qsizetype next = 0;
  while (true) {
    if (!pending.isEmpty()) {
      const QString window = pending + searchable.mid(next, n - 1);
      const qsizetype at = window.indexOf(needle, 0, Qt::CaseInsensitive);
      if (at >= 0 && at < pending.size()) {
        result.text += QStringView(pending).left(at);
        result.caret = static_cast<int>(result.text.size() + replacement.size());
        ++result.count;
        next += at + n - pending.size();
        pending = replacement;
        continue;
      }
      result.text += pending;
      pending.clear();
    }
    const qsizetype at = searchable.indexOf(needle, next, Qt::CaseInsensitive);
    if (at < 0) break;
    result.text += QStringView(kept).mid(next, at - next);
    result.caret = static_cast<int>(result.text.size() + replacement.size());
    ++result.count;
    next = at + n;
    if (resumeAfterReplacement)
      result.text += replacement;
    else
      pending = replacement;
  }
  result.text += QStringView(kept).mid(next);
  return result;
}

}  // namespace

QString DocumentText(const QuizEditor& editor) { return editor.document()->toRawText(); }

void SetDocumentText(QuizEditor& editor, const QString& text) {
  const QString old = DocumentText(editor);
  const qsizetype shorter = std::min(old.size(), text.size());
  qsizetype head = 0;
  while (head < shorter && old[head] == text[head]) ++head;
  qsizetype tail = 0;
  while (tail < shorter - head && old[old.size() - 1 - tail] == text[text.size() - 1 - tail]) ++tail;
  if (head == old.size() && head == text.size()) return;

  QTextCursor cursor(editor.document());
  cursor.beginEditBlock();
  cursor.setPosition(static_cast<int>(head));
  cursor.setPosition(static_cast<int>(old.size() - tail), QTextCursor::KeepAnchor);
  cursor.insertText(text.mid(head, text.size() - head - tail));
  cursor.endEditBlock();
}

void RemoveTabs(QuizEditor& editor) {
  QString text = DocumentText(editor);
  const qsizetype lastTab = text.lastIndexOf(u'\t');
  if (lastTab < 0) return;
  // A blank in each tab's place keeps the words on either side apart; the
  // text keeps its length, so the caret stands where the last tab was.
  text.replace(u'\t', u' ');
  SetDocumentText(editor, text);
  editor.setCaret(static_cast<int>(lastTab));
}

int ReplaceAll(QuizEditor& editor, const QString& needle, const QString& replacement) {
  // The document stores any line break as one; so must the rewrite.
  const Rewrite rewrite =
      ReplaceOccurrences(editor.text(), DocumentText(editor), needle, NormaliseLineBreaks(replacement));
  if (rewrite.count == 0) return 0;
  SetDocumentText(editor, rewrite.text);
  editor.setCaret(rewrite.caret);
  return rewrite.count;
}

}  // namespace creator
