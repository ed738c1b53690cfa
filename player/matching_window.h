#pragma once
// frmMatching: the terms in a numbered column, their definitions shuffled in a
// lettered column, and red answer boxes onto which the student drags letters.

#include <QString>
#include <functional>
#include <random>
#include <vector>

#include "player/question_window.h"

class QLabel;
class QKeyEvent;
class QMimeData;
class QPushButton;

namespace player {

// Every label of a row belongs to one of five arrays. Each element carries its
// array's name and its index as the properties "arrayName" and "arrayIndex",
// and is named "<array>_<index>", e.g. "lblHolder_3". Drops are handled by the
// array name of the dragged label.
inline constexpr char kLblTerm[] = "LblTerm";
inline constexpr char kLblOrder[] = "LblOrder";
inline constexpr char kLblHolder[] = "lblHolder";      // answer boxes
inline constexpr char kLblDefOrder[] = "lblDefOrder";  // letters
inline constexpr char kLblDefinition[] = "LblDefinition";

// The drag data of a letter or an answer box.
inline constexpr char kMatchingMimeType[] = "application/x-brightquill-matching-label";

class MatchingWindow : public QuestionWindow {
  Q_OBJECT
 public:
  explicit MatchingWindow(PlayerServices& services);

  // Starts the drag of a letter or box (the real one blocks in QDrag::exec);
  // tests put a recorder here.
  using DragStarter = std::function<void(QLabel* source)>;
  void setDragStarter(DragStarter starter) { dragStarter_ = std::move(starter); }

  // What a drag of `source` carries; the caller owns the result.
  QMimeData* dragDataFor(const QLabel* source) const;

  int termCount() const { return termCount_; }
  int wrongCount() const { return wrongCount_; }
  // The unseen correct letter of row `row`'s answer box.
  QString correctLetter(int row) const { return correctLetters_.at(static_cast<size_t>(row)); }

  // The letter or box picked by a click (or Space) that waits for the click
  // on where it goes; null while none waits.
  QLabel* pickedLabel() const { return picked_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class DropEffect { Nothing, LetterOnBox, BoxOnBox, BoxTakenOff };

  void buildDesignedRow();
  void buildOtherControls();
  void load();
  std::vector<int> definitionOrder();
  std::vector<int> shuffledOrder(int n);
  // Styles and places `label` as column `column` of row `row`.
  template <typename Label>
  Label* addLabel(Label* label, size_t column, int row);
  void createRowLabels(int row);
  void addRow(int row, const QString& term, const QString& definition);
  void growRowsForTheirTexts();

  QLabel* draggedLabel(const QMimeData* data) const;
  QWidget* dropTargetAt(QPointF position) const;
  DropEffect effectOf(const QLabel* dragged, const QWidget* target) const;
  bool handleDragOver(QWidget* target, QEvent* event);
  bool handleDrop(QWidget* target, QEvent* event);
  void dropLetterOnBox(QLabel* letter, QLabel* box);
  void dropBoxOnBox(QLabel* source, QLabel* box);
  void takeBoxOff(QLabel* source);
  void enableLetter(const QString& letter);
  void checkCompleteness();
  // What a screen reader says of each row's box and letter.
  void nameRows();
  QString pickedName(const QLabel* label, const QString& name) const;

  void showScore();
  void recordAnswers() const;
  void clearBoxes();
  void startDrag(QLabel* source);

  // A click, or Space, on `target`: picks a letter or box, or, with one
  // picked, does what dropping it on `target` would do.
  void pickOrPlace(QWidget* target);
  void setPicked(QLabel* label);
  bool handleKey(QLabel* label, const QKeyEvent* event);

  std::mt19937 random_;
  DragStarter dragStarter_;
  QPoint pressPosition_;
  bool dragged_ = false;  // since the last press: its release is no click
  QLabel* picked_ = nullptr;

  int termCount_ = 0;
  int wrongCount_ = 0;
  QString infoUrl_;
  std::vector<QString> correctLetters_;
  std::vector<QString> fileLetters_;  // the file's letter of each row's definition, when kept for the attempt
  std::vector<int> termNumbers_;      // the term of each row, by its number in the file

  // Row N of each column at index N.
  std::vector<platform::ScrollingLabel*> termLabels_, definitionLabels_;
  std::vector<QLabel*> numberLabels_, answerBoxes_, letterLabels_;
  QLabel* scoreLabel_ = nullptr;
  QPushButton* clearButton_ = nullptr;
  QPushButton* infoButton_ = nullptr;
  QPushButton* scoreButton_ = nullptr;
};

}  // namespace player
