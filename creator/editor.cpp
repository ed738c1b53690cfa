#include "creator/editor.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/design.h"

namespace creator {

namespace {

// Which characters of a text are line breaks to be rewritten.
enum class Breaks {
  Lf,           // the editor's own text: LF only
  AnyLineEnd,   // CR LF, a lone CR, LF
  AsTheEditor,  // those, the line and paragraph separators too, and no-break spaces become blanks
};

bool IsSeparator(char16_t unit) { return unit == QChar::LineSeparator || unit == QChar::ParagraphSeparator; }

// One pass that copies `text` with each of its line breaks written as
// `lineEnd`. Whole-file work: a chain of replacements would move the rest of
// the text once per break.
QString RewriteLineBreaks(QStringView text, QStringView lineEnd, Breaks breaks) {
  QString result;
  result.reserve(text.size() + (lineEnd.size() > 1 ? text.size() / 16 : 0));
  const bool anyEnd = breaks != Breaks::Lf;
  const bool asEditor = breaks == Breaks::AsTheEditor;
  qsizetype runStart = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    const bool lineBreak = unit == u'\n' || (anyEnd && unit == u'\r') || (asEditor && IsSeparator(unit));
    if (!lineBreak && !(asEditor && unit == QChar::Nbsp)) continue;
    result.append(text.sliced(runStart, i - runStart));
    if (!lineBreak) {
      result.append(u' ');
    } else {
      result.append(lineEnd);
      if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    }
    runStart = i + 1;
  }
  result.append(text.sliced(runStart));
  return result;
}

}  // namespace

QString NormaliseLineBreaks(const QString& text) { return RewriteLineBreaks(text, u"\n", Breaks::AnyLineEnd); }

QString SavedFileText(const QString& loaded) { return RewriteLineBreaks(loaded, u"\r\n", Breaks::AsTheEditor); }

QuizEditor::QuizEditor(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("RichTextBox1"));
  setFont(platform::DesignFont(9.75));
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Tabs are typed as tabs; Save removes them from the text.
  setTabChangesFocus(false);
}

QString QuizEditor::text() const { return toPlainText(); }

void QuizEditor::setText(const QString& text) { setPlainText(text); }

int QuizEditor::textLength() const {
  // Every block but the last ends in one line break.
  return document()->characterCount() - 1;
}

int QuizEditor::selectionStart() const { return textCursor().selectionStart(); }

int QuizEditor::selectionLength() const {
  const QTextCursor cursor = textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

QString QuizEditor::selectedText() const {
  QString selected = textCursor().selectedText();
  selected.replace(QChar::ParagraphSeparator, u'\n');
  selected.replace(QChar::LineSeparator, u'\n');
  return selected;
}

void QuizEditor::setSelectedText(const QString& text) {
  QTextCursor cursor = textCursor();
  cursor.insertText(text);
  setTextCursor(cursor);
}

void QuizEditor::select(int start, int length) {
  QTextCursor cursor = textCursor();
  const int total = textLength();
  start = std::clamp(start, 0, total);
  cursor.setPosition(start);
  cursor.setPosition(std::clamp(start + length, 0, total), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void QuizEditor::setCaret(int position) { select(position, 0); }

int QuizEditor::find(const QString& needle, std::optional<int> start, std::optional<int> end) {
  int from = 0;
  int to = textLength();
  if (start) {
    from = *start;
    if (end) to = *end;
  } else if (end) {
    from = selectionStart();
    to = *end;
  } else if (selectionLength() > 0) {
    from = selectionStart();
    to = from + selectionLength();
  }
  from = std::max(from, 0);
  to = std::min(to, textLength());
  if (from > to) return -1;
  const QString whole = text();
  const qsizetype found = whole.indexOf(needle, from, Qt::CaseInsensitive);
  if (found < 0 || found + needle.size() > to) return -1;
  select(static_cast<int>(found), static_cast<int>(needle.size()));
  return static_cast<int>(found);
}

QString QuizEditor::fileText() const { return RewriteLineBreaks(text(), u"\r\n", Breaks::Lf); }

void QuizEditor::setFileText(const QString& text) { setText(NormaliseLineBreaks(text)); }

void QuizEditor::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  // Not every platform gives Ctrl+B the text "\x02"; its character code is 2 all the same.
  const bool ctrlB = event->key() == Qt::Key_B && event->modifiers() == Qt::ControlModifier;
  const int code = ctrlB ? 2 : typed.size() == 1 ? typed.front().unicode() : -1;
  QPlainTextEdit::keyPressEvent(event);
  if (code >= 0) Q_EMIT characterTyped(code);
}

}  // namespace creator
