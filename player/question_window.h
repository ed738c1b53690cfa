#pragma once
// What every question window shares: its frame, its menu bar and hint line,
// the quiz it belongs to, the attachments of its questions, and the scroll bar
// that moves between the questions. ChoiceQuestionWindow adds the flow of the
// windows whose questions are answered by one click on a choice.

#include <QKeySequence>
#include <QList>
#include <QLabel>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <vector>

#include "platform/design.h"
#include "platform/scrolling_label.h"
#include "player/attachments.h"
#include "player/player_services.h"
#include "player/question_order.h"
#include "quizfile/explanations.h"
#include "quizfile/quiz_results.h"

class QMouseEvent;
class QPushButton;
class QScrollBar;

namespace player {

class HintLine;

// A label that the student clicks to choose the answer it shows: the one
// control of every answer, so that other ways of choosing join it here. It
// takes the focus, and Space or Enter on it chooses as a click does; a long
// answer scrolls inside it.
class ChoiceLabel : public platform::ScrollingLabel {
  Q_OBJECT
 public:
  explicit ChoiceLabel(QWidget* parent);

  // Chooses the answer, as a click does; nothing while the label is disabled.
  // A screen reader's press action calls it too.
  Q_INVOKABLE void press();

 signals:
  void chosen();

 protected:
  // A left click counts when it is let go over the label.
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

class QuestionWindow : public QMainWindow {
  Q_OBJECT
 public:
  // A window that is deleted without being closed closes its clip too.
  ~QuestionWindow() override;

  // The question shown, by the number the file gives it; 0 while none is shown.
  int currentQuestion() const { return order_.numberAt(currentPosition_); }
  // Where it stands in the order the window shows (its caption, the scroll
  // bar): the same as its number unless the quiz shuffles its questions.
  int currentPosition() const { return currentPosition_; }

 protected:
  // Names the window as designed, gives it `caption` and the player's icon,
  // and deletes it when it is closed.
  QuestionWindow(PlayerServices& services, const char* name, const QString& caption, Qt::WindowFlags flags);

  PlayerServices& services() const { return services_; }
  const QString& quizPath() const { return services_.context.quizPath; }

  // "E&xit", then what `ownItems` adds, then "&Help" > "&Contents".
  void buildMenuBar(const std::function<void()>& ownItems = {});

  // The hint line at the window's foot, over the controls on `background`.
  void setUpHintLine(QLabel* line, QWidget* background);
  void addHint(QWidget* control, const QString& text);
  // The hints that the windows answered by a click on a choice share.
  static QString ChoiceHint();
  static QString PictureHint();

  // Whether the kind's section was read: until then no control reaches a question.
  bool sectionRead() const { return sectionRead_; }
  // The reading gave questions: the section counts as read, the `count`
  // questions of `kind` take the attempt's order, the first of them is
  // current, the scroll bar (where there is one) reaches positions 1 to
  // `count`, and `firstAnswer` has the focus. The window shows the question.
  void startQuestions(quizfile::SectionKind kind, int count, QWidget* firstAnswer);
  void setCurrentPosition(int position) { currentPosition_ = position; }
  // The question shown at `position`, by its number.
  int questionAt(int position) const { return order_.numberAt(position); }
  // The reading gave nothing to answer: `text` stands where the question
  // would (when there is a `place`), and `controls` rest, so that nothing
  // reaches a question that was not read.
  void showNothingToShow(QLabel* place, const QString& text, std::initializer_list<QWidget*> controls);

  // The question's picture button, media control and hint line. The media
  // control is made by the services' factory; when a clip has played to its
  // end it is wound back, so that Play starts it again from the beginning.
  platform::MediaControl* addMediaControl(QWidget* parent, const platform::DesignedControl& design);
  void setUpAttachments(const AttachmentControls& controls);
  void prepareAttachment(const QString& mediaFile);
  // Closes the clip once, however the window goes.
  void closeAttachment();

  // The scroll bar between the questions: its arrows step one question, a
  // click in its track `pageStep` questions; 1 to `maximum` until the quiz is read.
  QScrollBar* addQuestionScrollBar(QWidget* parent, const platform::DesignedControl& design, int pageStep,
                                   int maximum = 1);
  QScrollBar* questionScrollBar() const { return questionScrollBar_; }
  // The scroll bar reaches questions 1 to `count`; with none it stays at 1 to
  // 1, so that no slot 0 is ever reached.
  void offerQuestions(int count);
  // Moves the scroll bar to a position already shown, without showing it again.
  void followQuestion(int position);

  void closeEvent(QCloseEvent* event) override;

  // The explanations and extra answers of the window's section, read once
  // on load beside the section itself.
  void readFeedback(quizfile::SectionKind kind);
  const quizfile::SectionFeedback& feedback() const { return feedback_; }
  // Room for an explanation below the controls on `background`, made only
  // when the section has explanations: the window grows by it, so a quiz
  // without them keeps its designed window.
  void reserveExplanation(QWidget* background);
  bool hasExplanationPanel() const { return explanation_ != nullptr; }
  // Shows `text` (plain, wrapped, scrolling when long) and has a screen
  // reader read it out; nothing without the panel.
  void showExplanation(const QString& text);
  void hideExplanation();

 private:
  PlayerServices& services_;
  quizfile::SectionFeedback feedback_;
  platform::ScrollingLabel* explanation_ = nullptr;
  HintLine* hintLine_ = nullptr;
  AttachmentControls attachments_;
  bool attachmentClosed_ = false;
  QScrollBar* questionScrollBar_ = nullptr;
  QuestionOrder order_;
  int currentPosition_ = 0;
  bool sectionRead_ = false;
};

// The multiple-choice and true/false windows: a click on a choice records it
// and moves on to the next question; once every question has a choice, the
// score button tells how many are wrong.
class ChoiceQuestionWindow : public QuestionWindow {
  Q_OBJECT
 public:
  virtual int questionCount() const = 0;

  // Every question 1 to questionCount has a choice; true for a count of 0.
  bool allAnswered() const;
  // Questions whose choice is not right.
  int countWrong() const;

 protected:
  ChoiceQuestionWindow(PlayerServices& services, const char* name, const QString& caption, Qt::WindowFlags flags,
                       int slotCount);

  // A designed answer label, shown as written; its click, or the key `key`
  // while no text box has the focus, chooses `choice`. A screen reader hears
  // a radio button named `spokenAs` and the label's text, checked once chosen.
  ChoiceLabel* addChoiceLabel(QWidget* parent, const platform::DesignedControl& design, Qt::Alignment alignment,
                              const QString& choice, Qt::Key key, const QString& spokenAs = QString());
  // One more key for `label`, as a translation gives it ("R" for a German
  // "Richtig"); none when it is empty, not a single letter or already taken.
  void addTranslatedChoiceKey(ChoiceLabel* label, const QString& letter);

  // The score button and the score label, hidden until every question has a
  // choice; the label takes the score's look.
  void setUpScore(QPushButton* scoreButton, QLabel* scoreLabel);
  // The more-information button opens the current question's target.
  void setUpMoreInformation(QPushButton* infoButton);
  // Shows the first question of a section of `kind` that was read;
  // `firstAnswer` has the focus.
  void startQuestions(quizfile::SectionKind kind, QWidget* firstAnswer);

  const QString& chosen(int number) const { return chosen_.at(static_cast<size_t>(number - 1)); }
  // Once the score has been shown, the current question's explanation with
  // the student's choice and the right one; shown again at every question.
  void showChoiceExplanation();
  virtual QString rightChoice(int number) const = 0;
  // A choice as the student sees it named ("a", "True").
  virtual QString choiceName(const QString& choice) const = 0;
  // Records `choice` and moves on to the next question.
  void choose(const QString& choice);
  // Records `choice`, shows it chosen and stays: a set is chosen over
  // several presses.
  void recordChoice(const QString& choice);
  void scrollTo(int position);

  // Whether a choice can be made now, and whether `number` can be shown.
  virtual bool acceptsChoice() const = 0;
  virtual bool reaches(int number) const = 0;
  virtual bool isRight(int number, const QString& choice) const = 0;
  virtual QString infoTarget(int number) const = 0;
  // Question `number` and its choice, for the results when the score is shown.
  virtual quizfile::AnswerRecord answerRecord(int number) const = 0;
  // Shows currentQuestion(), its choice highlighted.
  virtual void showQuestion() = 0;
  virtual void highlightChoice() = 0;

 private:
  void showScore();
  // Shows the current question, and its explanation once the score was seen.
  void present();
  void addChoiceKey(ChoiceLabel* label, const QKeySequence& key);

  std::vector<QString> chosen_;  // slot N at index N - 1
  bool scoreShown_ = false;
  QPushButton* scoreButton_ = nullptr;
  QLabel* scoreLabel_ = nullptr;
  QList<QKeySequence> choiceKeys_;
};

}  // namespace player
