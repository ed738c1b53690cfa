/*
 * Plays the matching window as a student would, by drag and drop, by pairs of clicks and by
 * keyboard, and checks boxes, letters and score after the moves. The fixture writes a quiz, feeds
 * the shuffle with chosen random draws and opens the window, so the row of each definition is
 * known beforehand. Drops are sent as real Qt events carrying the window's own drag data. The
 * click tests use the drop's result as their measure: the same move made both ways must leave
 * equal boards. Quizzes that leave no playable terms are checked to be inert, and one test reads
 * the program's dump of a sample quiz.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDropEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "doubles/program_run.h"
#include "doubles/recording_services.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"
#include "player/player_fixture.h"
#include "platform/design.h"
#include "player/matching_window.h"
#include "player/question_windows.h"
#include "quizfile/matching.h"

using namespace player;
using platform::Twips;
using testing_doubles::CrLfLines;

namespace {

// Definition i belongs to term i, so "3. Term 3" is answered by "c. Definition 3". The window
// shows the text with the space after the dot, which is why expected texts start with a blank. An
// empty url leaves cmdInfo disabled.
QStringList MatchingQuiz(int terms, const QString& url = QString()) {
  QStringList lines{"|matching|"};
  for (int i = 1; i <= terms; ++i) lines << QString::number(i) + ". Term " + QString::number(i);
  for (int i = 1; i <= terms; ++i) lines << QString(QChar(u'a' + i - 1)) + ". Definition " + QString::number(i);
  lines << "url. " + url << "|end|";
  return lines;
}

// Draws for the shuffle that leave every definition in its own row.
std::vector<double> IdentityDraws(int n) {
  // Step j swaps place j with the place its draw selects, so the draw has to select j itself. For
  // n = 3 the draws are 1/6, 1/2 and 5/6; times 3 they are 0.5, 1.5 and 2.5, whose whole parts 0,
  // 1 and 2 mean places 1, 2 and 3. The half keeps each value away from a boundary where rounding
  // could pick a neighbour.
  std::vector<double> draws;
  for (int j = 1; j <= n; ++j) draws.push_back((j - 0.5) / n);
  return draws;
}

// Owns the window under test and names its parts by row, counted from 0. The window is a member of
// the derived class, so it is destroyed before the base fixture's services that it was given.
class MatchingWindowTest : public player_testing::PlayerWindowTest {
 protected:
  // Quiz, help path and draws must be set before the window is created, because creation reads the
  // quiz and shuffles. The list of draws must not be empty: it is reused from the start when it
  // runs out, so {0.7} serves any number of draws.
  MatchingWindow* open(const QStringList& lines, std::vector<double> draws) {
    useQuiz(lines);
    services.helpFile = "/help/quizplay.hlp";
    services.randomOverride = [draws = std::move(draws), next = size_t{0}]() mutable {
      return draws[next++ % draws.size()];
    };
    window.reset(static_cast<MatchingWindow*>(CreateMatchingWindow(services)));
    // The unique_ptr owns the window. If closing also deleted it, the pointer would dangle and the
    // window would be deleted twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    return window.get();
  }

  // The type defaults to QLabel because the board's terms, boxes and letters are labels; buttons
  // and actions name theirs.
  template <typename T = QLabel>
  T* find(const QString& name) const {
    return controlOf<T>(window.get(), name);
  }
  QLabel* box(int row) const { return find("lblHolder_" + QString::number(row)); }
  QLabel* letter(int row) const { return find("lblDefOrder_" + QString::number(row)); }
  QWidget* background() const { return window->centralWidget(); }
  QPushButton* score() const { return find<QPushButton>("cmdScore"); }
  QLabel* scoreLabel() const { return find("lblScore"); }

  // Real drag events with the drag's own data, as Qt delivers them.
  void drop(QLabel* dragged, QWidget* target) {
    // The events hold a bare pointer to this data, so it must outlive both of them. The enter has
    // to be sent first: Qt hands a drop to the widget that accepted the enter.
    std::unique_ptr<QMimeData> data(window->dragDataFor(dragged));
    QDragEnterEvent enter(target->rect().center(), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent event(QPointF(target->rect().center()), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
  }
  // Reads the boxes from the top row down, with an empty string for an empty box, so one
  // comparison covers the whole board.
  QStringList boxes() const {
    QStringList texts;
    for (int r = 0; r < window->termCount(); ++r) texts << box(r)->text();
    return texts;
  }

  std::unique_ptr<MatchingWindow> window;
};

// With one term any draw from 0 up to 1 leaves the definition in place. The score button wakes
// once the last box is filled, and the score label appears on the click, not before.
TEST_F(MatchingWindowTest, OneTermPlacedRightScoresNoneWrong) {
  open(MatchingQuiz(1), {0.7});
  EXPECT_EQ(window->objectName(), "frmMatching");
  EXPECT_EQ(window->windowTitle(), "Matching questions");
  EXPECT_EQ(window->pos(), QPoint(Twips(1875), Twips(2490)));
  EXPECT_EQ(find("LblTerm_0")->text(), " Term 1");
  EXPECT_EQ(find("LblDefinition_0")->text(), " Definition 1");
  EXPECT_EQ(window->correctLetter(0), "a");
  EXPECT_EQ(window->findChild<QLabel*>("LblTerm_1"), nullptr);
  EXPECT_FALSE(score()->isEnabled());
  EXPECT_FALSE(scoreLabel()->isVisible());
  EXPECT_FALSE(find<QPushButton>("cmdInfo")->isEnabled());

  drop(letter(0), box(0));
  EXPECT_EQ(box(0)->text(), "a");
  EXPECT_FALSE(letter(0)->isEnabled());
  ASSERT_TRUE(score()->isEnabled());
  score()->click();
  EXPECT_TRUE(scoreLabel()->isVisible());
  EXPECT_EQ(scoreLabel()->text(), "0 Wrong!");
}

// The explanation line goes in just before "|end|", since text after that marker would lie outside
// the section.
TEST_F(MatchingWindowTest, TheSectionsExplanationFollowsTheScoreAndGoesWithClear) {
  QStringList lines = MatchingQuiz(1);
  lines.insert(lines.size() - 1, "why. Term 1 is defined first.");
  open(lines, {0.7});
  QLabel* explanation = find("lblExplanation");
  EXPECT_FALSE(explanation->isVisible());
  drop(letter(0), box(0));
  score()->click();
  EXPECT_EQ(scoreLabel()->text(), "0 Wrong!");
  EXPECT_TRUE(explanation->isVisible());
  EXPECT_EQ(explanation->text(), "Term 1 is defined first.");
  find<QPushButton>("Command1")->click();
  EXPECT_FALSE(explanation->isVisible());
}

// Nine rows is the largest board used here that still plays. The last row starts at 480 + 8 * 617
// = 5416 twips, and the buttons must still fit below it.
TEST_F(MatchingWindowTest, NineRowsStepDownAndEndAboveTheButtons) {
  open(MatchingQuiz(9, "pages/rome.htm"), IdentityDraws(9));
  EXPECT_TRUE(find<QPushButton>("cmdInfo")->isEnabled());
  const char* arrays[] = {"LblTerm", "LblOrder", "lblHolder", "lblDefOrder", "LblDefinition"};
  for (int r = 0; r < 9; ++r) {
    for (const char* array : arrays) {
      QLabel* label = find(QString(array) + "_" + QString::number(r));
      // The sum is converted in one piece, so rounding to pixels does not add up from row to row.
      EXPECT_EQ(label->y(), Twips(480 + r * 617)) << array << r;
      // These two properties tell which of the five label groups a control belongs to and its row
      // there.
      EXPECT_EQ(label->property("arrayName").toString(), array);
      EXPECT_EQ(label->property("arrayIndex").toInt(), r);
    }
    EXPECT_EQ(find("LblOrder_" + QString::number(r))->text(), QString::number(r + 1) + ".");
    EXPECT_EQ(letter(r)->text(), QString(QChar(u'a' + r)));
  }
  const int lowestBottom = find("LblDefinition_8")->geometry().bottom();
  for (const char* button : {"Command1", "cmdInfo", "cmdScore"}) {
    QPushButton* b = find<QPushButton>(button);
    EXPECT_LT(lowestBottom, b->y()) << button;
    EXPECT_LE(b->geometry().bottom(), background()->height()) << button << " is cut off";
  }
}

// With three places, a draw d selects place floor(3d) + 1: 0.9 gives 3, 0.0 gives 1 and 0.5 gives
// 2. The order runs 1,2,3 to 3,2,1 to 2,3,1 to 2,1,3. A shuffle that drew from the remaining
// places alone would end differently.
TEST_F(MatchingWindowTest, EveryStepOfTheShuffleDrawsFromAllPlacesAndTheTagsFollowTheRows) {
  // order 1,2,3 -> swap(3,1) -> swap(1,2) -> swap(2,3) gives 2,1,3.
  open(MatchingQuiz(3), {0.9, 0.0, 0.5});
  EXPECT_EQ(find("LblDefinition_0")->text(), " Definition 2");
  EXPECT_EQ(find("LblDefinition_1")->text(), " Definition 1");
  EXPECT_EQ(find("LblDefinition_2")->text(), " Definition 3");
  // Term 1's definition stands in row 1, whose letter is "b".
  EXPECT_EQ(window->correctLetter(0), "b");
  // Term 2's definition went to the top row, so its letter is "a"; term 3's stayed in the last row
  // with "c".
  EXPECT_EQ(window->correctLetter(1), "a");
  EXPECT_EQ(window->correctLetter(2), "c");

  // The right answers are b, a, c from the top. Exchanging boxes 0 and 2 then gives c, a, b, where
  // just the middle one is right, hence 2 wrong.
  drop(letter(1), box(0));
  drop(letter(0), box(1));
  drop(letter(2), box(2));
  EXPECT_EQ(window->wrongCount(), 0);
  drop(box(0), box(2));
  EXPECT_EQ(window->wrongCount(), 2);
  score()->click();
  EXPECT_EQ(scoreLabel()->text(), "2 Wrong!");
}

// The letter "a" is pushed out of box 1 by "c" and must become available again, or it could no
// longer be placed. One box out of three is filled, so scoring stays off.
TEST_F(MatchingWindowTest, LetterOnAFilledBoxGivesTheOldLetterBack) {
  open(MatchingQuiz(3), IdentityDraws(3));
  drop(letter(0), box(1));
  drop(letter(2), box(1));
  EXPECT_EQ(boxes(), QStringList({"", "c", ""}));
  EXPECT_TRUE(letter(0)->isEnabled());
  EXPECT_FALSE(letter(2)->isEnabled());
  EXPECT_FALSE(score()->isEnabled());
}

// An exchange moves letters between boxes without freeing one, so the letters stay disabled and
// the score button stays on. The shown score is out of date after the move and must go. A box
// dropped on itself changes nothing.
TEST_F(MatchingWindowTest, BoxOnBoxExchangesLettersAndKeepsTheBoardComplete) {
  open(MatchingQuiz(3), IdentityDraws(3));
  for (int r = 0; r < 3; ++r) drop(letter(r), box(r));
  score()->click();
  ASSERT_TRUE(scoreLabel()->isVisible());

  drop(box(0), box(1));
  EXPECT_EQ(boxes(), QStringList({"b", "a", "c"}));
  EXPECT_FALSE(scoreLabel()->isVisible());
  EXPECT_TRUE(score()->isEnabled());
  EXPECT_EQ(window->wrongCount(), 2);
  for (int r = 0; r < 3; ++r) EXPECT_FALSE(letter(r)->isEnabled());

  drop(box(2), box(2));
  EXPECT_EQ(boxes(), QStringList({"b", "a", "c"}));
}

// The exchange rule also holds when the dragged box is empty: box 0 receives the emptiness and box
// 2 the "a", which still counts as placed.
TEST_F(MatchingWindowTest, EmptyBoxOnAFilledOneMovesTheLetter) {
  open(MatchingQuiz(3), IdentityDraws(3));
  drop(letter(0), box(0));
  drop(box(2), box(0));
  EXPECT_EQ(boxes(), QStringList({"", "", "a"}));
  EXPECT_FALSE(letter(0)->isEnabled());
}

// Emptying one box makes the board incomplete, so both the old score and the button go, and the
// letter can be dragged again.
TEST_F(MatchingWindowTest, BoxTakenOffOntoBackgroundOrLetterEmptiesItAndHidesTheScore) {
  open(MatchingQuiz(2), IdentityDraws(2));
  drop(letter(0), box(0));
  drop(letter(1), box(1));
  score()->click();

  drop(box(0), background());
  EXPECT_EQ(boxes(), QStringList({"", "b"}));
  EXPECT_TRUE(letter(0)->isEnabled());
  EXPECT_FALSE(scoreLabel()->isVisible());
  EXPECT_FALSE(score()->isEnabled());

  // Makes sure that the target really is disabled, as Qt treats drags over disabled widgets
  // differently.
  ASSERT_FALSE(letter(1)->isEnabled());
  drop(box(1), letter(1));  // a placed letter, disabled, still takes the box off
  EXPECT_EQ(boxes(), QStringList({"", ""}));
  EXPECT_TRUE(letter(1)->isEnabled());
}

// A free letter has an effect on a box and nowhere else in this list; elsewhere it stays enabled
// and the boxes stay empty.
TEST_F(MatchingWindowTest, LetterDroppedOnALetterOrTheBackgroundDoesNothing) {
  open(MatchingQuiz(2), IdentityDraws(2));
  drop(letter(0), letter(1));
  drop(letter(0), letter(0));
  drop(letter(0), background());
  drop(letter(0), find("LblTerm_0"));
  EXPECT_EQ(boxes(), QStringList({"", ""}));
  EXPECT_TRUE(letter(0)->isEnabled());
  EXPECT_TRUE(letter(1)->isEnabled());
}

// Qt passes an ignored drag event on to the parent: a box dropped onto a term
// must not reach the background behind it and be taken off.
TEST_F(MatchingWindowTest, BoxDroppedOnTermsNumbersDefinitionsScoreOrButtonsKeepsItsLetter) {
  open(MatchingQuiz(2), IdentityDraws(2));
  drop(letter(0), box(0));
  drop(letter(1), box(1));
  score()->click();  // so that lblScore is there to be dropped on
  // cmdInfo is disabled here: Qt does not give it the drag at all.
  for (const char* name :
       {"LblTerm_0", "LblOrder_1", "LblDefinition_1", "lblScore", "cmdScore", "Command1", "cmdInfo"}) {
    drop(box(0), find<QWidget>(name));
    EXPECT_EQ(box(0)->text(), "a") << name;
  }
  // A box taken off by mistake during the loop would have hidden the score, disabled its button
  // and enabled the letter, so these checks cover all the drops together.
  EXPECT_TRUE(scoreLabel()->isVisible());
  EXPECT_TRUE(score()->isEnabled());
  EXPECT_FALSE(letter(0)->isEnabled());
}

TEST_F(MatchingWindowTest, DragOverOffersAMoveOnlyWhereADropActs) {
  open(MatchingQuiz(2), IdentityDraws(2));
  // The enter must be accepted even where a drop would do nothing; the answer for the spot itself
  // is given by the move event. An ignored move is reported as IgnoreAction whatever action it
  // carries.
  const auto action = [&](QLabel* dragged, QWidget* target) {
    std::unique_ptr<QMimeData> data(window->dragDataFor(dragged));
    QDragEnterEvent enter(target->rect().center(), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted()) << "an ignored enter ends the drag over the whole board";
    QDragMoveEvent move(target->rect().center(), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    return move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
  };
  // The first three are the pairs that change the board: letter on box, box on background, box on
  // letter. The other three would do nothing, so no move is offered.
  EXPECT_EQ(action(letter(0), box(1)), Qt::MoveAction);
  EXPECT_EQ(action(box(0), background()), Qt::MoveAction);
  EXPECT_EQ(action(box(0), letter(1)), Qt::MoveAction);
  EXPECT_EQ(action(letter(0), letter(1)), Qt::IgnoreAction);
  EXPECT_EQ(action(letter(0), background()), Qt::IgnoreAction);
  EXPECT_EQ(action(box(0), find("LblTerm_1")), Qt::IgnoreAction);
}

// The starter is replaced by a recorder, so no real drag begins, which would run its own event
// loop and wait for a mouse.
TEST_F(MatchingWindowTest, PressAndMoveStartsADragOfAnEnabledLetterOrABoxOnly) {
  open(MatchingQuiz(2), IdentityDraws(2));
  std::vector<QLabel*> started;
  window->setDragStarter([&](QLabel* source) { started.push_back(source); });
  const auto pressAndMove = [](QLabel* label) {
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The move is built by hand so that it carries the held left button. It goes from (5,5) to
    // (25,25), 40 pixels counted along both axes, well over Qt's default drag distance of 10.
    QMouseEvent move(QEvent::MouseMove, QPointF(25, 25), label->mapToGlobal(QPointF(25, 25)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &move);
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
  };
  pressAndMove(letter(1));
  drop(letter(0), box(0));
  pressAndMove(letter(0));  // placed, so disabled
  pressAndMove(box(0));
  // The middle attempt leaves no entry: letter 0 was placed just before and is disabled, whereas
  // the box that now holds it can be dragged.
  EXPECT_EQ(started, (std::vector<QLabel*>{letter(1), box(0)}));
}

// The draws put definition 2 on top. It must still be there after clearing, with the right letters
// unchanged, because clearing undoes the placements and not the shuffle.
TEST_F(MatchingWindowTest, ClearEmptiesEveryBoxAndKeepsTheShuffle) {
  open(MatchingQuiz(3), {0.9, 0.0, 0.5});
  for (int r = 0; r < 3; ++r) drop(letter(r), box(r));
  score()->click();
  find<QPushButton>("Command1")->click();
  EXPECT_EQ(boxes(), QStringList({"", "", ""}));
  for (int r = 0; r < 3; ++r) EXPECT_TRUE(letter(r)->isEnabled());
  EXPECT_FALSE(score()->isEnabled());
  EXPECT_FALSE(scoreLabel()->isVisible());
  EXPECT_EQ(find("LblDefinition_0")->text(), " Definition 2");
  EXPECT_EQ(window->correctLetter(0), "b");
}

// A quiz whose section gives no playable terms, with the message expected on opening and whether
// its url still enables cmdInfo.
struct InertCase {
  const char* name;
  QStringList lines;
  QString message;
  bool infoEnabled;
};
// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const InertCase& c, std::ostream* os) { *os << c.name; }

// Keeps the helpers of the matching fixture and adds the parameter, so the same checks run for
// each bad quiz.
class MatchingInertWindowTest : public MatchingWindowTest, public ::testing::WithParamInterface<InertCase> {};

// The message is queued before opening because it is shown on the way. With zero terms the window
// keeps the single row of its design, whose texts "1." , "1" and "a" come from there and not from
// the quiz.
TEST_P(MatchingInertWindowTest, ShowsOnlyTheDesignedRowAndTakesNoDrops) {
  dialogs.expectMessage(GetParam().message);
  open(GetParam().lines, {0.5});
  EXPECT_EQ(window->termCount(), 0);
  EXPECT_EQ(find("LblOrder_0")->text(), "1.");
  EXPECT_EQ(find("LblTerm_0")->text(), "1");
  EXPECT_EQ(letter(0)->text(), "a");
  EXPECT_EQ(window->findChild<QLabel*>("LblTerm_1"), nullptr);
  EXPECT_FALSE(score()->isEnabled());
  EXPECT_FALSE(scoreLabel()->isVisible());
  EXPECT_EQ(find<QPushButton>("cmdInfo")->isEnabled(), GetParam().infoEnabled);

  // The letter looks enabled, so its state alone does not stop a drag; the window itself has to
  // refuse both the drag and the drop.
  std::vector<QLabel*> started;
  window->setDragStarter([&](QLabel* source) { started.push_back(source); });
  QTest::mousePress(letter(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QMouseEvent move(QEvent::MouseMove, QPointF(25, 25), QPointF(25, 25), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(letter(0), &move);
  EXPECT_TRUE(started.empty());
  drop(letter(0), box(0));
  EXPECT_EQ(box(0)->text(), "");
  EXPECT_TRUE(letter(0)->isEnabled());
  // On a board without terms no box is empty, so a careless test for completeness after clearing
  // would switch scoring on.
  find<QPushButton>("Command1")->click();
  EXPECT_FALSE(score()->isEnabled());
}

// Adds a tenth term line right after the section marker, one more than the nine that still play.
// The url follows the surplus term and is still read, so cmdInfo is enabled in this case.
QStringList TenTerms() {
  QStringList lines = MatchingQuiz(9, "pages/rome.htm");
  lines.insert(1, "1. Again");
  return lines;
}

// The last argument names the runs after the case, as in TooManyTerms, instead of by index.
// GoogleTest wants such names unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    States, MatchingInertWindowTest,
    ::testing::Values(InertCase{"TooManyTerms", TenTerms(), "Error in file. Read in too many terms.", true},
                      InertCase{
                          "NoTerms", {"|matching|", "a. Alone", "url. ", "|end|"}, quizfile::kNoTermsMessage, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Half-finished work does not hold the window open: no dialog is recorded on exit. The window can
// still be asked whether it is visible because closing does not delete it here.
TEST_F(MatchingWindowTest, HelpShowsTheContentsAndExitClosesWithoutAQuestion) {
  open(MatchingQuiz(2), IdentityDraws(2));
  find<QAction>("mnuContents")->trigger();
  EXPECT_EQ(help.shown, QStringList{"/help/quizplay.hlp"});
  find<QAction>("mnuExit")->trigger();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(dialogs.records.empty());
}

TEST_F(MatchingWindowTest, EachOpeningWithoutAnOverrideShufflesFromTheClock) {
  // Without an override the window must still lay out every definition once.
  context.quizPath = folder.write("quiz.thq", CrLfLines(MatchingQuiz(9)));
  // Created directly, since open would install an override. The labels are readable without
  // showing the window because creation fills them in.
  std::unique_ptr<QWidget> own(CreateMatchingWindow(services));
  own->setAttribute(Qt::WA_DeleteOnClose, false);
  QStringList shown;
  for (int r = 0; r < 9; ++r) shown << own->findChild<QLabel*>("LblDefinition_" + QString::number(r))->text();
  // The order depends on the clock, so it is sorted away; a definition that was lost or shown
  // twice would still make the lists differ.
  shown.sort();
  EXPECT_EQ(shown, QStringList({" Definition 1", " Definition 2", " Definition 3", " Definition 4", " Definition 5",
                                " Definition 6", " Definition 7", " Definition 8", " Definition 9"}));
}

// The dump lists nine terms although the quiz has five, so termCount, not the length of the array,
// tells how many are in use.
TEST(MatchingDump, TheProgramDumpsTheSampleQuizMatchingSection) {
  const QJsonObject matching =
      testing_doubles::QuizplayDump(QStringLiteral(SOURCE_DIR "/samples/solar_system.thq"))["matching"].toObject();
  EXPECT_EQ(matching["outcome"].toString(), "read");
  EXPECT_EQ(matching["termCount"].toInt(), 5);
  EXPECT_EQ(matching["terms"].toArray().size(), 9);
  EXPECT_EQ(matching["terms"].toArray()[0].toString(), " Mercury");
  EXPECT_EQ(matching["definitions"].toArray()[0].toString(), " The planet closest to the Sun");
  EXPECT_EQ(matching["infoUrl"].toString(), "pages/planets.html");
  EXPECT_TRUE(matching["messages"].toArray().isEmpty());
}

}  // namespace

namespace {

// A label's text returns the tags in any format, so the two checks for PlainText are what prove
// that they are shown as typed.
TEST_F(MatchingWindowTest, TermsAndDefinitionsAreShownAsWrittenNotAsMarkup) {
  open({"|matching|", "1. <i>H</i>2O", "a. Water & <b>ice</b>", "|end|"}, {0.1});
  EXPECT_EQ(find("LblTerm_0")->textFormat(), Qt::PlainText);
  EXPECT_EQ(find("LblDefinition_0")->textFormat(), Qt::PlainText);
  EXPECT_EQ(find("LblDefinition_0")->text(), " Water & <b>ice</b>");
}

// ---- the same moves as two single clicks ----

// The state a drop or a pair of clicks leaves behind.
struct Board {
  // One entry per term row, from the top, with "" for an empty box.
  QStringList boxes;
  // False for a placed letter. Kept beside the boxes because a move could fill a box correctly and
  // yet fail to disable or free a letter.
  std::vector<bool> lettersEnabled;
  bool scoreEnabled;
  bool scoreShown;
  // Compares the members in order, so two boards are equal when boxes, letters, score button and
  // score label all agree.
  bool operator==(const Board&) const = default;
};
// Gives the boxes and the two score flags; the letters' states take part in the comparison but are
// not printed.
void PrintTo(const Board& b, std::ostream* os) {
  *os << "[" << b.boxes.join(',').toStdString() << "] score " << b.scoreEnabled << b.scoreShown;
}

// Lets moves be written as pairs of names, so the same pair can be played once as a drop and once
// as clicks.
class MatchingClickTest : public MatchingWindowTest {
 protected:
  // Control names: "letter 1", "box 0", "background", "LblTerm_0".
  QWidget* control(const QString& name) const {
    // A name with a space is a kind and a row, "box 0" giving the parts "box" and "0". Anything
    // else except the background is looked up as an object name.
    const QStringList parts = name.split(' ');
    if (name == "background") return background();
    if (parts[0] == "letter") return letter(parts[1].toInt());
    if (parts[0] == "box") return box(parts[1].toInt());
    return find<QWidget>(name);
  }
  // A null point makes QTest click the widget's centre, which on the background could fall on one
  // of the board's controls.
  void clickOn(const QString& name) {
    // The background's top left corner is bare.
    QTest::mouseClick(control(name), Qt::LeftButton, Qt::NoModifier, name == "background" ? QPoint(2, 2) : QPoint());
  }
  // The letters start as an empty list and are added row by row; the other members are read
  // straight from the controls.
  Board board() const {
    Board b{boxes(), {}, score()->isEnabled(), scoreLabel()->isVisible()};
    for (int r = 0; r < window->termCount(); ++r) b.lettersEnabled.push_back(letter(r)->isEnabled());
    return b;
  }
  // Three rows, letters a and b placed in boxes 0 and 1, the score shown.
  void openPartlyPlaced() {
    // The score can be clicked on a full board alone, so "c" is placed as well and then taken off
    // box 2. That last drop hides the score again and leaves a, b and an empty box, with letter 2
    // free.
    open(MatchingQuiz(3), IdentityDraws(3));
    drop(letter(0), box(0));
    drop(letter(1), box(1));
    drop(letter(2), box(2));
    score()->click();
    drop(box(2), background());
  }
};

// Every row of the drop table, picked and placed by two clicks: the board
// ends exactly as after the drop.
TEST_F(MatchingClickTest, TwoClicksDoWhatTheDropDoes) {
  const std::pair<const char*, const char*> moves[] = {
      {"letter 2", "box 2"},       // letter onto an empty box
      {"letter 2", "box 0"},       // letter onto a filled box: its letter comes back
      {"box 0", "box 1"},          // box onto box: exchanged
      {"box 2", "box 0"},          // an empty box onto a filled one
      {"box 0", "box 0"},          // a box onto itself
      {"box 0", "background"},     // taken off onto the background
      {"box 1", "letter 0"},       // taken off onto a placed letter
      {"box 1", "letter 2"},       // taken off onto a free letter
      {"letter 2", "background"},  // a letter onto the background: nothing
      {"box 0", "LblTerm_1"},      // onto a term: nothing
      {"box 0", "LblDefinition_2"},
  };
  // The board is opened afresh before each way of making the move, so both start from the same
  // state. The pick must be gone after the second click, even where the move does nothing.
  for (const auto& [picked, target] : moves) {
    openPartlyPlaced();
    drop(static_cast<QLabel*>(control(picked)), control(target));
    const Board byDrop = board();
    openPartlyPlaced();
    clickOn(picked);
    clickOn(target);
    EXPECT_EQ(board(), byDrop) << picked << " then " << target;
    EXPECT_EQ(window->pickedLabel(), nullptr) << picked << " then " << target;
  }
}

// The first key on a focused control picks it and the next one, on another control, places it.
// Return serves for the second step as well as Space.
TEST_F(MatchingClickTest, SpaceOnFocusedControlsPicksAndPlaces) {
  openPartlyPlaced();
  letter(2)->setFocus();
  QTest::keyClick(letter(2), Qt::Key_Space);
  EXPECT_EQ(window->pickedLabel(), letter(2));
  box(2)->setFocus();
  QTest::keyClick(box(2), Qt::Key_Space);
  EXPECT_EQ(boxes(), QStringList({"a", "b", "c"}));
  EXPECT_TRUE(score()->isEnabled());

  box(0)->setFocus();
  QTest::keyClick(box(0), Qt::Key_Space);
  box(1)->setFocus();
  QTest::keyClick(box(1), Qt::Key_Return);
  EXPECT_EQ(boxes(), QStringList({"b", "a", "c"}));
}

TEST_F(MatchingClickTest, ThePickIsMarkedUntilPlacedOrDroppedWithEscape) {
  openPartlyPlaced();
  window->activateWindow();  // Escape works anywhere in the active window
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  // An unpicked box supplies the normal colour; the letters share it, so a picked letter is known
  // by differing from it.
  const QColor red = box(0)->palette().color(QPalette::Window);
  clickOn("letter 2");
  EXPECT_EQ(window->pickedLabel(), letter(2));
  EXPECT_NE(letter(2)->palette().color(QPalette::Window), red);
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_EQ(window->pickedLabel(), nullptr);
  EXPECT_EQ(letter(2)->palette().color(QPalette::Window), red);
  // Had Escape left the pick in place, this click would have put "c" into box 2. The box stays
  // empty and becomes the new pick instead.
  clickOn("box 2");  // after Escape a click only picks the box
  EXPECT_EQ(boxes(), QStringList({"a", "b", ""}));
  EXPECT_EQ(window->pickedLabel(), box(2));

  // Box 2 is still picked from the step before; without this Escape the next click would be taken
  // as its target.
  QTest::keyClick(window.get(), Qt::Key_Escape);
  clickOn("letter 2");
  clickOn("letter 2");  // the same letter again drops the pick
  EXPECT_EQ(window->pickedLabel(), nullptr);
  EXPECT_TRUE(letter(2)->isEnabled());
}

// Works like dropping the box on the background: "b" is free again and the board is no longer
// complete. On an empty box the key has nothing to give back.
TEST_F(MatchingClickTest, DeleteOnAFilledBoxGivesItsLetterBack) {
  openPartlyPlaced();
  box(1)->setFocus();
  QTest::keyClick(box(1), Qt::Key_Delete);
  EXPECT_EQ(boxes(), QStringList({"a", "", ""}));
  EXPECT_TRUE(letter(1)->isEnabled());
  EXPECT_FALSE(score()->isEnabled());
  box(2)->setFocus();
  QTest::keyClick(box(2), Qt::Key_Delete);  // an empty box: nothing
  EXPECT_EQ(boxes(), QStringList({"a", "", ""}));
}

// A pick is left standing on purpose when the drag from box 0 begins. The drag must drop the pick,
// and the release that ends it must not count as a click, which would place "c" in box 0 or pick
// the box. The boxes stay as they were because the recorder carries out no drop.
TEST_F(MatchingClickTest, ADragStillWorksAndClearsAPick) {
  openPartlyPlaced();
  std::vector<QLabel*> started;
  window->setDragStarter([&](QLabel* source) { started.push_back(source); });
  clickOn("letter 2");
  QTest::mousePress(box(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  QMouseEvent move(QEvent::MouseMove, QPointF(25, 25), box(0)->mapToGlobal(QPointF(25, 25)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box(0), &move);
  QTest::mouseRelease(box(0), Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
  EXPECT_EQ(started, std::vector<QLabel*>{box(0)});
  EXPECT_EQ(window->pickedLabel(), nullptr);
  EXPECT_EQ(boxes(), QStringList({"a", "b", ""}));
}

}  // namespace
