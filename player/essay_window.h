#pragma once
// frmEssay: shows the essay questions one at a time with a box for each
// answer, and hands the answers in on paper or through the clipboard.

#include <QMainWindow>
#include <array>

#include "player/player_services.h"
#include "quizfile/essay.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace player {

class EssayDrafts;

class EssayWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit EssayWindow(PlayerServices& services);

  // Reads the section; after "error in file", or with no question lines, the
  // window keeps no current question and every control that would address a
  // slot stays disabled.
  void load();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void buildMenus();
  void fitToContents();
  bool hasQuestions() const { return section_.questionCount >= 1; }
  void setQuestionControlsEnabled(bool enabled);
  // The draft of earlier answers to this quiz, brought back when the student
  // wants it.
  void offerKeptDraft();
  void keepTypedAnswer();
  void showDraftFailure(const QString& reason);

  void moveToQuestion(int number);
  void showCurrentQuestion();
  void storeTypedAnswer();
  void nextQuestion();
  void openMoreInformation();
  void pasteToClipboard();
  void printAnswers();
  QStringList offeredQuestions() const;
  QStringList offeredAnswers() const;

  PlayerServices& services_;
  quizfile::EssaySection section_;
  std::array<QString, quizfile::MAX_ESSAY_QUESTIONS> answers_;
  int currentQuestion_ = 0;  // 0 while the window offers no question

  QLabel* lblQuestion_ = nullptr;
  QPlainTextEdit* txtAnswer_ = nullptr;
  QPushButton* cmdNext_ = nullptr;
  QScrollBar* hScroll1_ = nullptr;
  QPushButton* cmdInfo_ = nullptr;
  QLabel* lblInfo_ = nullptr;
  QAction* mnuPaste_ = nullptr;
  QAction* mnuPrint_ = nullptr;
  EssayDrafts* drafts_ = nullptr;
};

}  // namespace player
