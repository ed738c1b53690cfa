#pragma once
// RichTextBox1: the creator's plain-text editor, with the selection and search
// rules that every command is built on. Positions count characters from 0, a
// line break counting as one.

#include <QList>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <optional>

namespace creator {

class QuizHighlighter;

class QuizEditor : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit QuizEditor(QWidget* parent = nullptr);

  // The whole text, line breaks as '\n'.
  QString text() const;
  void setText(const QString& text);
  int textLength() const;

  int selectionStart() const;
  int selectionLength() const;
  QString selectedText() const;
  // Replaces the selection; with nothing selected, inserts at the caret,
  // which then stands after the inserted text.
  void setSelectedText(const QString& text);
  void select(int start, int length);
  // Puts the caret at `position` with nothing selected.
  void setCaret(int position);

  // Searches for `needle`, ignoring letter case, also inside words:
  //  - start only: from start to the end of the text;
  //  - end only: from the caret to end;
  //  - neither: within the selection when there is one, else the whole text.
  // Selects the match and returns its position; returns -1 and leaves the
  // selection as it was when there is none.
  int find(const QString& needle, std::optional<int> start = std::nullopt, std::optional<int> end = std::nullopt);

  // Text as it is written to a file: CR LF between lines.
  QString fileText() const;
  // Loads text read from a file: CR LF, lone CR and lone LF each end a line.
  void setFileText(const QString& text);

  // Lines count from 1, as the checks number them.
  // Puts the caret on `line` with the whole line selected, in view with
  // kContextLines lines above it where the text has them.
  void goToLine(int line);
  static constexpr int kContextLines = 3;
  // Marks the lines with a coloured background until the text changes there.
  void markLines(const QList<int>& lines);
  QList<int> markedLines() const;

  // The gutter with each line's number, at the left.
  void setLineNumbersShown(bool shown);
  bool lineNumbersShown() const { return lineNumbers_ != nullptr; }
  // The system's fixed-width font, or the editor's own.
  void setFixedWidthFont(bool fixed);

  QuizHighlighter* highlighter() const { return highlighter_; }
  // For the gutter.
  int lineNumberWidth() const;
  void paintLineNumbers(QPaintEvent* event);

 Q_SIGNALS:
  // A character typed into the editor, by its code (Ctrl+B gives 2).
  void characterTyped(int code);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void keepLinesAbove(int lines);
  void dropMarksTouchedBy(int position, int charsRemoved, int charsAdded);
  void showMarks();
  void placeLineNumbers();

  QuizHighlighter* highlighter_;
  // A cursor at its line's start, so that the mark follows edits above it,
  // and the line's text when it was marked.
  struct Mark {
    QTextCursor at;
    QString text;
  };
  QList<Mark> marks_;
  QWidget* lineNumbers_ = nullptr;
  QFont ownFont_;
};

// Line breaks of any kind become '\n'.
QString NormaliseLineBreaks(const QString& text);

// What a save writes after the editor has loaded `loaded` with setFileText:
// the text as the editor gives it back (no-break spaces as blanks, every
// line break one), with CR LF line ends. For checking a quiz without a window.
QString SavedFileText(const QString& loaded);

}  // namespace creator
