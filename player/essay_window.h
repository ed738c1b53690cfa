#pragma once
// frmEssay: shows the essay questions one at a time with a box for each
// answer, and hands the answers in on paper or through the clipboard.

#include <array>

#include "player/question_window.h"
#include "quizfile/essay.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace player {

class EssayDrafts;

class EssayWindow : public QuestionWindow {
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

  void moveToQuestion(int position);
  void showCurrentQuestion();
  void storeTypedAnswer();
  void nextQuestion();
  void openMoreInformation();
  void pasteToClipboard();
  void printAnswers();
  QStringList offeredQuestions() const;
  QStringList offeredAnswers() const;

  quizfile::EssaySection section_;
  std::array<QString, quizfile::kMaxEssayQuestions> answers_;

  platform::ScrollingLabel* questionLabel_ = nullptr;
  QPlainTextEdit* answerBox_ = nullptr;
  QPushButton* nextButton_ = nullptr;
  QPushButton* infoButton_ = nullptr;
  QLabel* hintLine_ = nullptr;
  QAction* pasteItem_ = nullptr;
  QAction* printItem_ = nullptr;
  // Offered once the answers were printed or copied, never before.
  QAction* explanationItem_ = nullptr;
  EssayDrafts* drafts_ = nullptr;
};

}  // namespace player
