// Under a dark desktop palette every designed background keeps a text colour
// that can be read on it: no text falls back to the palette's light text.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "player/player_fixture.h"
#include "player/question_windows.h"

namespace {

// The relative luminance of the WCAG contrast rules, from 0 for black to 1 for white. Each channel
// is made linear before weighting; the weights add up to 1, with green counting most.
double Luminance(const QColor& colour) {
  const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The order of the colours does not matter, as the lighter always goes on top. White on black
// gives 1.05 / 0.05 = 21, and equal colours give 1.
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text roles are white throughout, so a control that sets only a pale background and forgets its
// text colour ends up with white on pale and fails the contrast check.
QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(45, 45, 45));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Button, QColor(60, 60, 60));
  dark.setColor(QPalette::ButtonText, Qt::white);
  return dark;
}

class WindowColoursTest : public player_testing::PlayerWindowTest {
 protected:
  // The palette belongs to the whole application, so the old one is saved before it is replaced
  // and put back afterwards; otherwise later tests would run dark as well.
  WindowColoursTest() : saved_(QApplication::palette()) { QApplication::setPalette(DarkPalette()); }
  ~WindowColoursTest() override {
    delete window.data();
    QApplication::setPalette(saved_);
  }

  // Every control that paints a background of its own, with the colour of
  // the text written on it; 3:1 is the least for the designs' large bold texts.
  void expectReadable() {
    const QString windowName = window->objectName();
    int checked = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
      // Text boxes paint with Base and Text, other controls with Window and WindowText. They are
      // checked even without autoFillBackground.
      const bool textBox = qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractScrollArea*>(control);
      if (!control->autoFillBackground() && !textBox) continue;
      const QPalette& p = control->palette();
      const QColor back = p.color(textBox ? QPalette::Base : QPalette::Window);
      const QColor text = p.color(textBox ? QPalette::Text : QPalette::WindowText);
      EXPECT_GE(Contrast(back, text), 3.0) << windowName.toStdString() << " " << control->objectName().toStdString()
                                           << " " << text.name().toStdString() << " on " << back.name().toStdString();
      ++checked;
    }
    // Without this the check would pass if the loop skipped every control.
    EXPECT_GT(checked, 2) << windowName.toStdString();
  }
  void open(QWidget* (*create)(player::PlayerServices&), const QStringList& quiz) {
    // Only one window is open at a time, and the old one goes before its quiz is replaced.
    delete window.data();
    useQuiz(quiz);
    window = create(services);
    window->show();
  }

  QPointer<QWidget> window;

 private:
  QPalette saved_;
};

TEST_F(WindowColoursTest, EveryDesignedBackgroundHasAReadableTextColour) {
  open(player::CreateMultipleChoiceWindow,
       {"|multiple choice|", "1. One?", "a. x", "b. y", "c. z", "a", "2. Two?", "a. x", "b. y", "c. z", "b", "|end|"});
  expectReadable();
  // Choosing an answer moves on to the second question, so the scroll bar has to go back to 1 to
  // show the highlighted choice.
  QTest::mouseClick(window->findChild<QLabel*>("lblanswer2"), Qt::LeftButton);
  window->findChild<QScrollBar*>("HScroll1")->setValue(1);  // the chosen yellow
  expectReadable();

  open(player::CreateTrueFalseWindow, {"|true false|", "1. One.", "t", "2. Two.", "f", "|end|"});
  QTest::mouseClick(window->findChild<QLabel*>("lblanswer1"), Qt::LeftButton);
  window->findChild<QScrollBar*>("HScroll1")->setValue(1);
  expectReadable();

  open(player::CreateFillInBlankWindow, {"|fill in the blank|", "1. A [ ] b.", "[x]", "|end|"});
  expectReadable();
  open(player::CreateEssayWindow, {"|essay|", "1. Why?", "|end|"});
  expectReadable();
  open(player::CreateMatchingWindow, {"|matching|", "1. One", "2. Two", "a. First", "b. Second", "|end|"});
  QTest::mouseClick(window->findChild<QLabel*>("lblDefOrder_0"), Qt::LeftButton);  // picked: red on white
  expectReadable();
}

}  // namespace
