// The keyboard reaches every answer and question of the choice windows, and
// each key does exactly what the click it stands for does.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "doubles/scoped_translations.h"
#include "platform/focus_ring.h"
#include "platform/media_buttons.h"
#include "player/player_fixture.h"
#include "player/question_windows.h"

using testing_doubles::ScopedTranslations;

namespace {

// Five questions of three answers each. The key cases below rely on the count: position 5 is the
// last question, and five choices answer them all.
const QStringList kMultipleChoice = {"|multiple choice|",
                                     "1. One?",
                                     "a. x",
                                     "b. y",
                                     "c. z",
                                     "a",
                                     "2. Two?",
                                     "a. x",
                                     "b. y",
                                     "c. z",
                                     "b",
                                     "3. Three?",
                                     "a. x",
                                     "b. y",
                                     "c. z",
                                     "c",
                                     "4. Four?",
                                     "a. x",
                                     "b. y",
                                     "c. z",
                                     "a",
                                     "5. Five?",
                                     "a. x",
                                     "b. y",
                                     "c. z",
                                     "b",
                                     "|end|"};
// Three statements, so position 3 is the last and three choices answer them all.
const QStringList kTrueFalse = {"|true false|", "1. One.", "t", "2. Two.", "f", "3. Three.", "t", "|end|"};

// What a student sees of a choice window: where it stands, what each answer
// label shows as chosen, and whether the score can be asked for.
struct Seen {
  QString caption;
  int position;
  QStringList backgrounds;
  bool scoreOffered;
  // The defaulted comparison takes in each field, so a field added to Seen joins the check without
  // further code.
  bool operator==(const Seen&) const = default;
};

// GoogleTest prints both values with this when a comparison fails. It has to stay in the namespace
// of Seen to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
  return out << seen.caption.toStdString() << " at " << seen.position << " ["
             << seen.backgrounds.join(' ').toStdString() << "] score " << seen.scoreOffered;
}

// One action done in two ways. Both functions look their controls up by name when they run, not
// when the table is built, because the window they act on is replaced between the two.
struct KeyCase {
  const char* what;
  std::function<void()> byKeys;
  std::function<void()> byClicks;
};

class QuestionKeysTest : public player_testing::PlayerWindowTest {
 protected:
  // Runs before the base fixture's members are destroyed, so the window goes while the services
  // and context it was created with still exist.
  ~QuestionKeysTest() override { delete window.data(); }

  // Replaces the current window by a fresh one. The quiz is written and the context pointed at it
  // before `create` runs, and the window must be active before a test sends keys, or focus changes
  // would not take effect. A failed wait ends only this function, not the test that called it.
  void open(QWidget* (*create)(player::PlayerServices&), const QStringList& quiz) {
    delete window.data();
    useQuiz(quiz);
    window = create(services);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  template <typename T>
  T* find(const char* name) const {
    // A missing control records a failure but still comes back null, and the callers use the
    // result at once; the names given must exist in the open window.
    return controlOf<T>(window, QLatin1String(name));
  }
  void click(const char* name) { QTest::mouseClick(find<QLabel>(name), Qt::LeftButton); }
  // A key pressed while `name` has the focus.
  void key(const char* name, Qt::Key key) {
    // Looked up as a plain QWidget so that labels, buttons and scroll bars can all be the place
    // where the key is pressed.
    QWidget* control = find<QWidget>(name);
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, key);
  }
  // Copies the visible state out of the window, so the result outlives it. `answers` names the
  // labels whose background tells a chosen answer from the others.
  Seen seen(std::initializer_list<const char*> answers) const {
    // isHidden() asks whether the button itself was hidden, whatever the state of the windows
    // above it. The list of backgrounds starts empty and is filled below, in the order of
    // `answers`.
    Seen result{
        window->windowTitle(), find<QScrollBar>("HScroll1")->value(), {}, !find<QWidget>("cmdScore")->isHidden()};
    for (const char* name : answers) result.backgrounds << find<QLabel>(name)->palette().color(QPalette::Window).name();
    return result;
  }

  // Each case in a fresh window by keys, then in another by clicks: both
  // leave the window as the student sees it alike.
  template <size_t N>
  void expectKeysDoWhatClicksDo(QWidget* (*create)(player::PlayerServices&), const QStringList& quiz,
                                const KeyCase (&cases)[N], std::initializer_list<const char*> answers) {
    // The state after the keys is saved before the second open() deletes that window. No expected
    // colour or position is written down: the run by clicks is the expectation, so a case only
    // says that both ways agree.
    for (const KeyCase& c : cases) {
      open(create, quiz);
      c.byKeys();
      const Seen byKeys = seen(answers);
      open(create, quiz);
      c.byClicks();
      EXPECT_EQ(byKeys, seen(answers)) << c.what;
    }
  }

  // A QPointer turns null when the window is deleted, so open() and the destructor can both delete
  // it without hitting a dead object.
  QPointer<QWidget> window;
};

TEST_F(QuestionKeysTest, MultipleChoiceKeysDoWhatClicksDo) {
  // Returns an action rather than scrolling at once: scroll(2) can stand in a case as its
  // byClicks, while scroll(5)() moves the bar on the spot. The value is captured by copy because
  // the inner lambda outlives the call.
  const auto scroll = [this](int value) { return [this, value] { find<QScrollBar>("HScroll1")->setValue(value); }; };
  const KeyCase cases[] = {
      {"A anywhere chooses a", [this] { key("cmdInfo", Qt::Key_A); }, [this] { click("lblanswer1"); }},
      {"C on the scroll bar chooses c", [this] { key("HScroll1", Qt::Key_C); }, [this] { click("lblanswer3"); }},
      {"Space on a focused label", [this] { key("lblanswer2", Qt::Key_Space); }, [this] { click("lblanswer2"); }},
      {"Enter on a focused label", [this] { key("lblanswer3", Qt::Key_Return); }, [this] { click("lblanswer3"); }},
      {"B on the last question stays and highlights",
       [this, scroll] {
         // On question 5 there is no next question to move to, so the chosen answer's colour stays
         // in view and is compared.
         scroll(5)();
         key("Label1", Qt::Key_B);
       },
       [this, scroll] {
         scroll(5)();
         click("lblanswer2");
       }},
      {"every question by key offers the score",
       [this] {
         // One key for each of the five questions, with no scrolling between them, since a choice
         // moves on to the next question.
         for (Qt::Key k : {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_A, Qt::Key_B}) key("cmdInfo", k);
       },
       [this] {
         for (const char* l : {"lblanswer1", "lblanswer2", "lblanswer3", "lblanswer1", "lblanswer2"}) click(l);
       }},
      {"Page Down from a label moves one question", [this] { key("lblanswer1", Qt::Key_PageDown); }, scroll(2)},
      {"Page Up from a button moves back",
       [this, scroll] {
         // Starts at 4 so that one step back ends at 3, clear of both ends of the range.
         scroll(4)();
         key("cmdInfo", Qt::Key_PageUp);
       },
       scroll(3)},
      {"Page Up on the first question stays", [this] { key("cmdInfo", Qt::Key_PageUp); }, scroll(1)},
      {"Right arrow on the scroll bar", [this] { key("HScroll1", Qt::Key_Right); }, scroll(2)},
      {"End on the scroll bar", [this] { key("HScroll1", Qt::Key_End); }, scroll(5)},
      {"Home on the scroll bar",
       [this, scroll] {
         // Home has to start away from the first question, or an ignored key would pass as well.
         scroll(4)();
         key("HScroll1", Qt::Key_Home);
       },
       scroll(1)},
  };
  expectKeysDoWhatClicksDo(player::CreateMultipleChoiceWindow, kMultipleChoice, cases,
                           {"lblanswer1", "lblanswer2", "lblanswer3"});
}

TEST_F(QuestionKeysTest, TrueFalseKeysDoWhatClicksDo) {
  const auto scroll = [this](int value) { return [this, value] { find<QScrollBar>("HScroll1")->setValue(value); }; };
  // lblanswer1 is True and lblanswer2 is False. Key_Enter is the keypad's key; the multiple choice
  // cases use Key_Return, so the two tests cover both.
  const KeyCase cases[] = {
      {"T chooses True", [this] { key("lblanswer2", Qt::Key_T); }, [this] { click("lblanswer1"); }},
      {"F chooses False", [this] { key("Label1", Qt::Key_F); }, [this] { click("lblanswer2"); }},
      {"Space on True", [this] { key("lblanswer1", Qt::Key_Space); }, [this] { click("lblanswer1"); }},
      {"Enter on False", [this] { key("lblanswer2", Qt::Key_Enter); }, [this] { click("lblanswer2"); }},
      {"F on the last statement",
       [this, scroll] {
         scroll(3)();
         key("HScroll1", Qt::Key_F);
       },
       [this, scroll] {
         scroll(3)();
         click("lblanswer2");
       }},
      {"all by key offers the score",
       [this] {
         // T, F, T answers the three statements in turn; the clicks below choose the same labels,
         // 1, 2, 1.
         for (Qt::Key k : {Qt::Key_T, Qt::Key_F, Qt::Key_T}) key("HScroll1", k);
       },
       [this] {
         for (const char* l : {"lblanswer1", "lblanswer2", "lblanswer1"}) click(l);
       }},
      {"Page Down", [this] { key("lblanswer2", Qt::Key_PageDown); }, scroll(2)},
      {"Page Up",
       [this, scroll] {
         scroll(3)();
         key("lblanswer1", Qt::Key_PageUp);
       },
       scroll(2)},
      {"Left arrow on the scroll bar",
       [this, scroll] {
         // From 3, one step left gives 2, the position that the byClicks side sets directly.
         scroll(3)();
         key("HScroll1", Qt::Key_Left);
       },
       scroll(2)},
      {"End on the scroll bar", [this] { key("HScroll1", Qt::Key_End); }, scroll(3)},
  };
  expectKeysDoWhatClicksDo(player::CreateTrueFalseWindow, kTrueFalse, cases, {"lblanswer1", "lblanswer2"});
}

// On a German desktop R ("Richtig") chooses True as well, and T and F keep
// working; in English R does nothing.
TEST_F(QuestionKeysTest, TheInitialOfTheTranslatedWordChoosesToo) {
  // Stands for the click side when a key should do nothing: the window after the key must equal
  // one that was only opened.
  const auto nothing = [] {};
  {
    // The translations last until the end of this block, so the English case after it runs without
    // them. The windows are created inside expectKeysDoWhatClicksDo, while the German texts are in
    // force.
    const ScopedTranslations german(QStringLiteral(BIN_DIR), QLocale(QLocale::German, QLocale::Germany));
    // Without the built translation R would choose nothing, and the cases below would fail for a
    // reason hard to see.
    ASSERT_TRUE(german.found());
    const KeyCase cases[] = {
        {"R chooses Richtig", [this] { key("Label1", Qt::Key_R); }, [this] { click("lblanswer1"); }},
        {"T still chooses it", [this] { key("Label1", Qt::Key_T); }, [this] { click("lblanswer1"); }},
        {"F chooses Falsch", [this] { key("Label1", Qt::Key_F); }, [this] { click("lblanswer2"); }},
    };
    expectKeysDoWhatClicksDo(player::CreateTrueFalseWindow, kTrueFalse, cases, {"lblanswer1", "lblanswer2"});
  }
  const KeyCase english[] = {{"R in English", [this] { key("Label1", Qt::Key_R); }, nothing}};
  expectKeysDoWhatClicksDo(player::CreateTrueFalseWindow, kTrueFalse, english, {"lblanswer1", "lblanswer2"});
}

TEST_F(QuestionKeysTest, AnswerLabelsAndScrollBarsAreInTheTabOrder) {
  open(player::CreateMultipleChoiceWindow, kMultipleChoice);
  // Masking with TabFocus lets a control accept focus by click or wheel too; only the Tab part is
  // required.
  for (const char* name : {"lblanswer1", "lblanswer2", "lblanswer3", "HScroll1"})
    EXPECT_EQ(find<QWidget>(name)->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << name;
  open(player::CreateTrueFalseWindow, kTrueFalse);
  for (const char* name : {"lblanswer1", "lblanswer2", "HScroll1"})
    EXPECT_EQ(find<QWidget>(name)->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << name;
  for (auto* create : {player::CreateFillInBlankWindow, player::CreateEssayWindow}) {
    // One quiz text holds both sections, so the same lines serve either window.
    open(create, {"|fill in the blank|", "1. A [ ] b.", "[x]", "|end|", "|essay|", "1. Why?", "|end|"});
    EXPECT_EQ(find<QWidget>("HScroll1")->focusPolicy() & Qt::TabFocus, Qt::TabFocus)
        << window->objectName().toStdString();
  }
}

// Tab from a window's first control visits every other in the order the
// student reads them and comes round to the first again; no control keeps Tab
// for itself.
TEST_F(QuestionKeysTest, TabVisitsEveryControlInReadingOrderAndComesRound) {
  // `names` lists the object names in the order Tab should reach them, and its first entry is
  // where the walk begins.
  struct Chain {
    QWidget* (*create)(player::PlayerServices&);
    QStringList quiz;
    QStringList names;
  };
  // The quizzes with a url. line have cmdInfo in their chain, the two without one do not. In the
  // matching window each row's two boxes come together, before the buttons.
  const Chain chains[] = {
      {player::CreateMatchingWindow,
       {"|matching|", "1. One", "2. Two", "3. Three", "a. x", "b. y", "c. z", "url. page.html", "|end|"},
       {"lblHolder_0", "lblDefOrder_0", "lblHolder_1", "lblDefOrder_1", "lblHolder_2", "lblDefOrder_2", "Command1",
        "cmdInfo"}},
      {player::CreateEssayWindow,
       {"|essay|", "1. Why?", "url. page.html", "2. How?", "url. page.html", "|end|"},
       {"txtAnswer", "cmdNext", "HScroll1", "cmdInfo"}},
      {player::CreateFillInBlankWindow,
       {"|fill in the blank|", "1. A [ ] b.", "[x]", "2. C [ ] d.", "[y]", "|end|"},
       {"txtAnswer", "cmdCheck", "HScroll1", "cmdNext"}},
      {player::CreateMultipleChoiceWindow, kMultipleChoice, {"lblanswer1", "lblanswer2", "lblanswer3", "HScroll1"}},
  };
  for (const Chain& chain : chains) {
    open(chain.create, chain.quiz);
    find<QWidget>(chain.names.front().toLatin1().constData())->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // Runs one step more than there are names, so the last entry shows the return to the start:
    // four names give five entries, the fifth equal to the first.
    for (qsizetype step = 0; step <= chain.names.size(); ++step) {
      visited << QApplication::focusWidget()->objectName();
      // Tab goes to whatever holds the focus now. A control that kept it would show up twice in a
      // row in `visited`.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited.join(' ').toStdString(), (chain.names + QStringList{chain.names.front()}).join(' ').toStdString())
        << window->objectName().toStdString();
  }
}

// The buttons of the media control fill it edge to edge; their ring is drawn
// whole all the same, beside the neighbouring buttons.
TEST_F(QuestionKeysTest, TheFocusRingShowsWholeAroundAMediaButton) {
  // Set before open(), because the window is created with the services as they stand then. The
  // control only records its calls, but its buttons are the real ones, whose layout is what the
  // ring has to cope with.
  services.mediaFactory = [](QWidget* parent) {
    auto* control = new testing_doubles::RecordingMediaControl(parent);
    platform::AddMediaButtons(control);
    return control;
  };
  // An empty file is enough: the mm. line below names it, and nothing here plays it.
  folder.write(QStringLiteral("bell.wav"), QString());
  open(player::CreateTrueFalseWindow, {"|true false|", "1. One.", "t", "url. ", "mm. bell.wav", "|end|"});
  auto* ring = window->findChild<platform::FocusRing*>();
  ASSERT_NE(ring, nullptr);
  for (const char* name : {"cmdPrev", "cmdPlay", "cmdStop"}) {
    auto* button = find<QWidget>(name);
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(ring->isVisible()) << name;
    // The ring and the buttons can have different parents, so both rectangles are converted to the
    // window's coordinates before they are compared.
    const QRect ringArea(ring->mapTo(window, QPoint(0, 0)), ring->size());
    const QRect buttonArea(button->mapTo(window, QPoint(0, 0)), button->size());
    // The ring must reach at least 2 pixels past each side: a button 40 by 20 at (10, 10) needs a
    // ring covering 44 by 24 from (8, 8).
    EXPECT_TRUE(ringArea.contains(buttonArea.adjusted(-2, -2, 2, 2))) << name;
    // Qt clips a child to its parent's area, so a ring reaching outside its parent would lose an
    // edge even with the right geometry.
    EXPECT_TRUE(ring->parentWidget()->rect().contains(ring->geometry())) << name << ": cut off by its holder";
  }
}

// Letters go to the text box that has the focus; they choose nothing then.
TEST_F(QuestionKeysTest, LettersInATextBoxAreTyped) {
  open(player::CreateFillInBlankWindow, {"|fill in the blank|", "1. A [ ] b.", "[x]", "2. C [ ] d.", "[y]", "|end|"});
  auto* answer = find<QLineEdit>("txtAnswer");
  answer->setFocus();
  // T, F and A are all letters that choose an answer in the choice windows.
  QTest::keyClicks(answer, "tfa");
  EXPECT_EQ(answer->text(), "tfa");
  // A single-line edit has no use for Page Down, so even from the text box the key still moves
  // from question 1 to 2.
  QTest::keyClick(answer, Qt::Key_PageDown);
  EXPECT_EQ(find<QScrollBar>("HScroll1")->value(), 2);
}

TEST_F(QuestionKeysTest, TheFocusRingSurroundsTheFocusedControl) {
  open(player::CreateTrueFalseWindow, kTrueFalse);
  auto* ring = window->findChild<platform::FocusRing*>();
  ASSERT_NE(ring, nullptr);
  // The scroll bar comes between the two labels, so the ring has to follow the focus to a
  // different kind of control and back.
  for (const char* name : {"lblanswer1", "HScroll1", "lblanswer2"}) {
    QWidget* control = find<QWidget>(name);
    control->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ring->target(), control) << name;
    EXPECT_TRUE(ring->isVisible()) << name;
    EXPECT_TRUE(ring->geometry().contains(control->geometry())) << name;
    // QRect::contains also accepts an equal rectangle; the strict comparison makes sure the ring
    // shows outside the control.
    EXPECT_GT(ring->geometry().width(), control->width()) << name;
  }
}

}  // namespace

namespace {

// F1 shows the help's section about the window it is pressed in, wherever the
// focus is in it; Help > Contents still starts at the top.
TEST_F(QuestionKeysTest, F1ShowsTheHelpAboutItsOwnWindow) {
  // Sets up the fixture's quiz first; the two lines after it then point the context at the shipped
  // sample instead.
  useQuiz(QString());
  context.quizPath = QStringLiteral(SOURCE_DIR "/samples/solar_system.thq");
  context.quizFolder = QStringLiteral(SOURCE_DIR "/samples/");
  services.helpFile = QStringLiteral("quizplay.hlp");
  const struct {
    quizfile::SectionKind kind;
    const char* topic;
  } cases[] = {
      {quizfile::SectionKind::MultipleChoice, "mchoice"}, {quizfile::SectionKind::TrueFalse, "truefalse"},
      {quizfile::SectionKind::FillInBlank, "fill"},       {quizfile::SectionKind::Essay, "essay"},
      {quizfile::SectionKind::Matching, "matching"},      {quizfile::SectionKind::Choice, "choice"},
  };
  QStringList expected;
  // These windows are held in a local pointer, not in the fixture's `window`, so the loop deletes
  // each one itself before opening the next.
  for (const auto& c : cases) {
    QWidget* question = player::CreateQuestionWindow(c.kind, services);
    question->show();
    question->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(question));
    // A window may open with no control focused; the key then goes to the window itself.
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : question;
    QTest::keyClick(focused, Qt::Key_F1);
    // `expected` grows along with the recorder: after the first window it is "mchoice" and an
    // empty topic, so the second check compares three entries. A call too many or out of order
    // fails at the window that made it.
    expected << QLatin1String(c.topic);
    EXPECT_EQ(help.topics, expected) << c.topic;
    question->findChild<QAction*>(QStringLiteral("mnuContents"))->trigger();
    // Contents asks for no topic, which the recorder keeps as an empty string.
    expected << QString();
    delete question;
  }
  // Two calls for each of the six windows, so twelve entries, all naming the same help file.
  EXPECT_EQ(help.shown, QStringList(expected.size(), QStringLiteral("quizplay.hlp")));
}

}  // namespace
