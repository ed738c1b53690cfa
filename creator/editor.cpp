#include "creator/editor.h"

#include <algorithm>

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "creator/quiz_highlighter.h"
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
  // Written in place: every character but a break takes one place, so there
  // is always room for the rest once each break has found room for itself.
  QString result(text.size() + (lineEnd.size() > 1 ? text.size() / 16 : 0), Qt::Uninitialized);
  QChar* out = result.data();
  qsizetype used = 0;
  const bool anyEnd = breaks != Breaks::Lf;
  const bool asEditor = breaks == Breaks::AsTheEditor;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    const bool lineBreak = unit == u'\n' || (anyEnd && unit == u'\r') || (asEditor && IsSeparator(unit));
    if (!lineBreak) {
      out[used++] = asEditor && unit == QChar::Nbsp ? QChar(u' ') : text[i];
      continue;
    }
    if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    const qsizetype needed = used + lineEnd.size() + (text.size() - i - 1);
    if (needed > result.size()) {
      result.resize(std::max(needed, result.size() + result.size() / 2));
      out = result.data();
    }
    for (const QChar c : lineEnd) out[used++] = c;
  }
  result.resize(used);
  return result;
}

// The gutter only paints; the editor knows its lines.
class LineNumberArea : public QWidget {
 public:
  explicit LineNumberArea(QuizEditor* editor) : QWidget(editor), editor_(editor) {
    setObjectName(QStringLiteral("lineNumberArea"));
  }
  QSize sizeHint() const override { return {editor_->lineNumberWidth(), 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override { editor_->paintLineNumbers(event); }

 private:
  QuizEditor* editor_;
};

// The hue of the mark on lines that the checks reported.
constexpr int kFindingHue = 0;

}  // namespace

QString NormaliseLineBreaks(const QString& text) { return RewriteLineBreaks(text, u"\n", Breaks::AnyLineEnd); }

QString SavedFileText(const QString& loaded) { return RewriteLineBreaks(loaded, u"\r\n", Breaks::AsTheEditor); }

QuizEditor::QuizEditor(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("RichTextBox1"));
  setAccessibleName(tr("Quiz text"));
  setFont(platform::DesignFont(9.75));
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Tabs are typed as tabs; Save removes them from the text.
  setTabChangesFocus(false);
  ownFont_ = font();
  highlighter_ = new QuizHighlighter(document(), palette());
  connect(document(), &QTextDocument::contentsChange, this, &QuizEditor::dropMarksTouchedBy);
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

void QuizEditor::goToLine(int line) {
  const QTextBlock block = document()->findBlockByNumber(line - 1);
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  ensureCursorVisible();
  keepLinesAbove(kContextLines);
  setFocus();
}

// The line alone, at the very top, says little: a few lines before it show
// which question it belongs to.
// The scroll bar of a plain-text editor counts lines.
void QuizEditor::keepLinesAbove(int lines) {
  const int shownAbove = cursorRect().top() / std::max(fontMetrics().lineSpacing(), 1);
  if (shownAbove >= lines) return;
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->value() - (lines - shownAbove));
}

void QuizEditor::markLines(const QList<int>& lines) {
  marks_.clear();
  for (const int line : lines) {
    const QTextBlock block = document()->findBlockByNumber(line - 1);
    if (block.isValid()) marks_.append({QTextCursor(block), block.text()});
  }
  showMarks();
}

QList<int> QuizEditor::markedLines() const {
  QList<int> lines;
  for (const Mark& mark : marks_) lines.append(mark.at.blockNumber() + 1);
  return lines;
}

// The highlighter reports its formats as changes of the same characters, so
// a mark goes only when its line's text is no longer what it was.
void QuizEditor::dropMarksTouchedBy(int position, int charsRemoved, int charsAdded) {
  Q_UNUSED(charsRemoved);
  if (marks_.isEmpty()) return;
  const int changedEnd = position + charsAdded;
  const qsizetype before = marks_.size();
  marks_.removeIf([&](const Mark& mark) {
    const QTextBlock block = mark.at.block();
    const bool touched = position <= block.position() + block.length() - 1 && changedEnd >= block.position();
    return touched && (mark.at.positionInBlock() != 0 || block.text() != mark.text);
  });
  if (marks_.size() != before) showMarks();
}

void QuizEditor::showMarks() {
  QList<QTextEdit::ExtraSelection> selections;
  for (const Mark& mark : marks_) {
    QTextEdit::ExtraSelection selection;
    selection.cursor = mark.at;
    selection.format.setBackground(TintFor(palette(), kFindingHue));
    selection.format.setForeground(palette().color(QPalette::Text));
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    selections.append(selection);
  }
  setExtraSelections(selections);
}

void QuizEditor::setLineNumbersShown(bool shown) {
  if (shown == lineNumbersShown()) return;
  if (shown) {
    lineNumbers_ = new LineNumberArea(this);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &QuizEditor::placeLineNumbers);
    connect(this, &QPlainTextEdit::updateRequest, lineNumbers_, [this](const QRect& rect, int dy) {
      if (dy != 0)
        lineNumbers_->scroll(0, dy);
      else
        lineNumbers_->update(0, rect.y(), lineNumbers_->width(), rect.height());
    });
    lineNumbers_->show();
  } else {
    disconnect(this, &QPlainTextEdit::blockCountChanged, this, &QuizEditor::placeLineNumbers);
    delete lineNumbers_;
    lineNumbers_ = nullptr;
  }
  placeLineNumbers();
}

int QuizEditor::lineNumberWidth() const {
  const int digits = static_cast<int>(QString::number(std::max(1, blockCount())).size());
  return 8 + fontMetrics().horizontalAdvance(u'9') * std::max(digits, 2);
}

void QuizEditor::placeLineNumbers() {
  const int width = lineNumbersShown() ? lineNumberWidth() : 0;
  setViewportMargins(width, 0, 0, 0);
  if (lineNumbers_) {
    const QRect area = contentsRect();
    lineNumbers_->setGeometry(area.left(), area.top(), width, area.height());
  }
}

void QuizEditor::paintLineNumbers(QPaintEvent* event) {
  QPainter painter(lineNumbers_);
  // The gutter's own background with the text colour meant for it.
  painter.fillRect(event->rect(), palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setFont(font());
  QTextBlock block = firstVisibleBlock();
  qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
  const int right = lineNumbers_->width() - 4;
  while (block.isValid() && top <= event->rect().bottom()) {
    const qreal height = blockBoundingRect(block).height();
    if (block.isVisible() && top + height >= event->rect().top())
      painter.drawText(0, static_cast<int>(top), right, fontMetrics().height(), Qt::AlignRight,
                       QString::number(block.blockNumber() + 1));
    block = block.next();
    top += height;
  }
}

void QuizEditor::setFixedWidthFont(bool fixed) {
  if (!fixed) {
    setFont(ownFont_);
  } else {
    QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    system.setPointSizeF(ownFont_.pointSizeF());
    setFont(system);
  }
  placeLineNumbers();
}

void QuizEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  placeLineNumbers();
}

void QuizEditor::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) {
    highlighter_->setPalette(palette());
    showMarks();
  }
}

void QuizEditor::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  // Not every platform gives Ctrl+B the text "\x02"; its character code is 2 all the same.
  const bool ctrlB = event->key() == Qt::Key_B && event->modifiers() == Qt::ControlModifier;
  const int code = ctrlB ? 2 : typed.size() == 1 ? typed.front().unicode() : -1;
  QPlainTextEdit::keyPressEvent(event);
  if (code >= 0) Q_EMIT characterTyped(code);
}

}  // namespace creator
