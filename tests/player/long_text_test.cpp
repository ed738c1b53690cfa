// A text longer than its designed control is never cut off: either the
// control holds it whole, or its text scrolls and the scroll bar reaches the
// last line. The window stays on the screen either way.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "player/player_fixture.h"
#include "player/question_windows.h"

namespace {

// About a dozen lines in any of the designed labels.
QString LongText(const QString& what) {
  QString text = what;
  for (int i = 1; i <= 40; ++i) text += QStringLiteral(" and word%1 more").arg(i);
  return text + QStringLiteral(" END.");
}

// The scrolled copy of `label`'s text, if it scrolls: a label inside it
// (at any depth) that shows the same text.
const QLabel* ScrolledCopy(const QLabel* label) {
  for (const QLabel* inner : label->findChildren<QLabel*>())
    if (inner->text() == label->text() && !inner->isHidden()) return inner;
  return nullptr;
}

// Why `label` does not let its whole text be read, or empty when it does.
std::string Unreadable(const QLabel* label) {
  const std::string name = label->objectName().toStdString();
  if (label->text().isEmpty()) return name + " shows no text";
  const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                         : label->sizeHint();
  if (needed.width() <= label->width() && needed.height() <= label->height()) return {};  // it holds the text
  const QLabel* copy = ScrolledCopy(label);
  auto* bar = label->findChild<QScrollBar*>();
  if (!copy || !bar || bar->isHidden()) return name + " cuts its text off without a scroll bar";
  if (copy->height() < copy->heightForWidth(copy->width())) return name + ": the scrolled text is cut off";
  const QWidget* view = copy->parentWidget();
  const QRect viewInLabel(view->mapTo(label, QPoint(0, 0)), view->size());
  if (!label->contentsRect().contains(viewInLabel)) return name + ": the text's view leaves the frame";
  bar->setValue(bar->minimum());
  if (copy->y() != 0) return name + ": the first line cannot be reached";
  bar->setValue(bar->maximum());
  const bool lastLineShows = copy->y() + copy->height() <= view->height();
  bar->setValue(bar->minimum());
  return lastLineShows ? std::string() : name + ": the last line cannot be reached";
}

struct Case {
  const char* kind;
  QWidget* (*create)(player::PlayerServices&);
  QStringList quiz;
  QStringList labels;                         // each shows a long text
  const char* firstFocus;                     // the answer, not a long text's scroll bar
  std::function<void(QWidget*)> reveal = {};  // what the student does first, if anything
};

class LongTextTest : public player_testing::PlayerWindowTest {};

TEST_F(LongTextTest, ALongTextInEachWindowIsFullyReadable) {
  const QString question = LongText("Question");
  const Case cases[] = {
      {"multiple choice",
       player::CreateMultipleChoiceWindow,
       {"|multiple choice|", "1. " + question, "a. " + LongText("A"), "b. " + LongText("B"), "c. " + LongText("C"), "a",
        "|end|"},
       {"Label1", "lblanswer1", "lblanswer2", "lblanswer3"},
       "lblanswer1"},
      {"true false",
       player::CreateTrueFalseWindow,
       {"|true false|", "1. " + question, "t", "|end|"},
       {"Label1"},
       "lblanswer1"},
      {"fill in the blank",
       player::CreateFillInBlankWindow,
       {"|fill in the blank|", "1. " + question + " [ ] blank.", "[" + LongText("Answer") + "]", "|end|"},
       {"Label1", "lblCorrect"},
       "txtAnswer",
       [](QWidget* window) {  // a wrong answer shows the right one
         window->findChild<QLineEdit*>("txtAnswer")->setText("wrong");
         window->findChild<QPushButton*>("cmdCheck")->click();
       }},
      {"essay", player::CreateEssayWindow, {"|essay|", "1. " + question, "|end|"}, {"lblQuestion"}, "txtAnswer"},
      {"matching",
       player::CreateMatchingWindow,
       {"|matching|", "1. " + LongText("Term"), "2. Short", "a. " + LongText("Definition"), "b. Brief", "|end|"},
       {"LblTerm_0"},
       "lblHolder_0"},
  };
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (const Case& c : cases) {
    useQuiz(c.quiz);
    QPointer<QWidget> window = c.create(services);
    window->show();
    ASSERT_NE(window->focusWidget(), nullptr) << c.kind;
    EXPECT_EQ(window->focusWidget()->objectName(), c.firstFocus) << c.kind;
    if (c.reveal) c.reveal(window);
    for (const QString& name : c.labels) {
      auto* label = window->findChild<QLabel*>(name);
      ASSERT_NE(label, nullptr) << c.kind << " " << name.toStdString();
      EXPECT_EQ(Unreadable(label), "") << c.kind;
    }
    // The long definition lies in whichever row the shuffle gave it.
    if (window->objectName() == "frmMatching") {
      for (auto* definition : window->findChildren<QLabel*>(QRegularExpression("^LblDefinition_\\d$")))
        EXPECT_EQ(Unreadable(definition), "") << c.kind;
    }
    EXPECT_TRUE(screen.contains(window->frameGeometry())) << c.kind << " leaves the screen";
    delete window.data();
  }
}

}  // namespace
