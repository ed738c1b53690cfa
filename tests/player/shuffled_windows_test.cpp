// Shuffled questions, choices and definitions through the real windows: the
// student sees the drawn order with positions in the caption, while scores,
// results, drafts and explanations keep the numbers the file gives.

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "doubles/temp_quiz.h"
#include "player/choice_shuffle.h"
#include "player/essay_drafts.h"
#include "player/main_window.h"
#include "player/matching_window.h"
#include "player/player_fixture.h"
#include "player/question_order.h"
#include "player/question_window.h"
#include "player/question_windows.h"

using namespace player;
using quizfile::SectionKind;
using testing_doubles::CrLfLines;

namespace {

// The quiz builders and the loops count by this, but the captions in kOrderCases ("of 8") and the
// "8 Wrong!" text spell the number out, so a change here has to be made there too.
constexpr int kQuestions = 8;
// Fixed, so that each run draws the same orders. The checks that a drawn order differs from the
// written one hold for this seed and for kSeed + 1; another value could by chance draw a question
// order that fails them.
constexpr quint64 kSeed = 0x5eed;

// The number that a question's text carries: "Question 5 ..." is question 5.
int NumberIn(const QString& text) {
  // Takes the first match anywhere in the text, so "Question 5 is [ ]." gives 5. Questions count
  // from 1, which leaves 0 free to mean that no number was found.
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Question (\\d+)")).match(text);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString N(int number) { return QString::number(number); }

// Every question k reads "Question k" and has the explanation "Because k.";
// the right answer is always the first one.
QStringList MultipleChoiceQuiz() {
  // Per question: its line, three choices, the letter of the right choice, then the explanation.
  // Question 3 ends with "a" and "why. Because 3.", so an explanation shown for the wrong question
  // can be told by its number.
  QStringList lines{"|multiple choice|"};
  for (int k = 1; k <= kQuestions; ++k)
    lines << N(k) + ". Question " + N(k) << "a. yes"
          << "b. no"
          << "c. maybe"
          << "a"
          << "why. Because " + N(k) + ".";
  return lines << "|end|";
}
QStringList TrueFalseQuiz() {
  // "true" is right throughout, so that pressing lblanswer1 at any position scores as correct.
  QStringList lines{"|true false|"};
  for (int k = 1; k <= kQuestions; ++k)
    lines << N(k) + ". Question " + N(k) << "true"
          << "why. Because " + N(k) + ".";
  return lines << "|end|";
}
QStringList ChoiceQuiz() {
  // These questions carry no "why." line, so their results are expected to have an empty
  // explanation. One key letter makes each a radio question, answered by optAnswer1 rather than by
  // the chkAnswer boxes.
  QStringList lines{"|choice|"};
  for (int k = 1; k <= kQuestions; ++k)
    lines << N(k) + ". Question " + N(k) << "a. yes"
          << "b. no"
          << "a";
  return lines << "|end|";
}
QStringList FillInBlankQuiz() {
  // The test types position numbers here, not the bracketed words, so it matches answers to
  // questions and does not look at whether they are correct.
  QStringList lines{"|fill in the blank|"};
  for (int k = 1; k <= kQuestions; ++k)
    lines << N(k) + ". Question " + N(k) + " is [         ]."
          << "[word" + N(k) + "]"
          << "why. Because " + N(k) + ".";
  return lines << "|end|";
}
QStringList EssayQuiz() {
  // Neither a key nor an explanation follows the question line.
  QStringList lines{"|essay|"};
  for (int k = 1; k <= kQuestions; ++k) lines << N(k) + ". Question " + N(k) + "?";
  return lines << "|end|";
}

// Question shuffling is on from the start, and a test that draws only the choices turns it off
// again. The flags and the seed have to be set before open(), since the window is created from the
// services and draws its order from the context.
class ShuffledWindowTest : public player_testing::PlayerWindowTest {
 public:
  ShuffledWindowTest() {
    context.shuffleQuestions = true;
    context.attemptSeed = kSeed;
  }
  // The window goes before the base fixture does, because it was created with the base's services.
  ~ShuffledWindowTest() override { window.reset(); }

  // Replaces the window of an earlier call. The new one is created before reset() deletes the old,
  // so both exist for a moment. The returned pointer stays owned by the fixture and is dead after
  // the next open().
  QWidget* open(QWidget* (*create)(PlayerServices&)) {
    window.reset(create(services));
    // With the attribute left on, closing the window would delete it, and the unique_ptr would
    // then delete it a second time.
    window->setAttribute(Qt::WA_DeleteOnClose, false);  // the test owns it
    window->show();
    return window.get();
  }
  template <typename T = QLabel>
  T* control(const QString& name) const {
    return controlOf<T>(window.get(), name);
  }
  // The scroll bar's value is the position, counted from 1. Setting the value it already has emits
  // no change in Qt, so asking for the position already shown is harmless.
  void showPosition(int position) const { control<QScrollBar>("HScroll1")->setValue(position); }
  // Looks the control up as a plain QWidget, because answers may be ChoiceLabels or buttons, and
  // each is pressed in its own way. A control of neither type is passed over without a failure.
  void press(const char* name) const {
    QWidget* pressed = control<QWidget>(QLatin1String(name));
    if (auto* label = qobject_cast<ChoiceLabel*>(pressed)) label->press();
    if (auto* button = qobject_cast<QAbstractButton*>(pressed)) button->click();
  }
  void type(const QString& text) const { QTest::keyClicks(control<QWidget>("txtAnswer"), text); }

  std::unique_ptr<QWidget> window;
};

// One row per kind of question. The kind, the quiz and the create function have to belong
// together, since the expected order is drawn for the kind while the window shows the quiz.
struct OrderCase {
  const char* name;
  SectionKind kind;
  QStringList (*quiz)();
  QWidget* (*create)(PlayerServices&);
  const char* questionLabel;
  const char* caption;  // with %1 the position, of kQuestions
  // Answers the question shown: by pressing this right answer, or, without
  // one, by typing where it stands, so that the results can be matched to it.
  const char* rightAnswer;
  // Null for the essay, whose typed text counts without being handed in.
  const char* check;  // what hands a typed answer in, where something does
};

class QuestionOrderOfEachKind : public ShuffledWindowTest, public ::testing::WithParamInterface<OrderCase> {
 protected:
  // The number of the question shown at each position 1 to kQuestions.
  std::vector<int> shownNumbers() {
    // Read from the label's text and not from QuestionOrder, so that the window's own display is
    // what gets compared. The window is left at the last position, so a caller has to show a
    // position before answering.
    std::vector<int> numbers;
    for (int position = 1; position <= kQuestions; ++position) {
      showPosition(position);
      numbers.push_back(NumberIn(control(GetParam().questionLabel)->text()));
    }
    return numbers;
  }
};

// The test draws a QuestionOrder of its own from the same context, kind and count as the window,
// and holds the labels, the captions and the recorded results to it.
TEST_P(QuestionOrderOfEachKind, TheDrawnOrderIsShownByPositionAndAnsweredByFileNumber) {
  const OrderCase& c = GetParam();
  useQuiz(c.quiz());
  context.results.startAttempt(context.quizPath, QDateTime::currentDateTime(), {});
  const bool explained = c.quiz().join(u'\n').contains(QStringLiteral("why."));
  open(c.create);
  // The draw depends on the context's seed, so this has to be taken before attemptSeed is changed
  // further down.
  const QuestionOrder order = QuestionOrder::For(context, c.kind, kQuestions);
  std::vector<int> expected, asWritten;
  for (int position = 1; position <= kQuestions; ++position) {
    expected.push_back(order.numberAt(position));
    asWritten.push_back(position);
  }
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption).arg(1));
  const std::vector<int> shown = shownNumbers();
  EXPECT_EQ(shown, expected);
  // Without this check, a window and an order that both ignored the shuffle would agree with each
  // other and pass.
  EXPECT_NE(shown, asWritten) << "this seed draws another order";

  // Every position is answered in turn.
  for (int position = 1; position <= kQuestions; ++position) {
    showPosition(position);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption).arg(position)) << "the caption counts positions";
    if (c.rightAnswer) {
      press(c.rightAnswer);
    } else {
      // The position is typed as the answer so that the result can be traced back. If position 1
      // shows question 5, "1" is typed, and the record numbered 5 must have been given "1", as
      // numberAt(1) is 5.
      type(QString::number(position));
      if (c.check) press(c.check);
    }
  }
  // The pressed kinds are scored before their results are read; the typed kinds have theirs
  // without it.
  if (c.rightAnswer) press("cmdScore");
  const std::vector<quizfile::AnswerRecord>& answers = context.results.answers();
  ASSERT_EQ(answers.size(), static_cast<size_t>(kQuestions));
  // The question's text carries its file number, so a record filed under its position would
  // disagree with its own text here.
  for (const quizfile::AnswerRecord& answer : answers) {
    EXPECT_EQ(answer.number, NumberIn(answer.question)) << "results by the file's number";
    EXPECT_EQ(answer.explanation, explained ? QStringLiteral("Because %1.").arg(answer.number) : QString());
    if (c.rightAnswer)
      EXPECT_EQ(answer.correct, std::optional<bool>(true)) << answer.question.toStdString();
    else
      EXPECT_EQ(order.numberAt(answer.given.toInt()), answer.number) << "typed where it was shown";
  }

  // The same attempt shows the same order again; another attempt draws anew.
  // (An essay's draft is offered again first: declined, it is gone.)
  if (c.kind == SectionKind::Essay) dialogs.expectMessage(QString(), platform::MessageAnswer::No);
  open(c.create);
  EXPECT_EQ(shownNumbers(), expected);
  // The shuffle stays on and just the seed changes, so a different order can come only from the
  // new seed. The essay's draft was declined at the opening before, so no reply is set for this
  // one.
  context.attemptSeed = kSeed + 1;
  open(c.create);
  EXPECT_NE(shownNumbers(), expected);
}

// lblanswer1 and optAnswer1 are right at every position because the quizzes put the right answer
// first and these cases leave shuffleChoices off.
const OrderCase kOrderCases[] = {
    {"MultipleChoice", SectionKind::MultipleChoice, MultipleChoiceQuiz, CreateMultipleChoiceWindow, "Label1",
     "Multiple Choice Question %1 of 8", "lblanswer1", nullptr},
    {"TrueFalse", SectionKind::TrueFalse, TrueFalseQuiz, CreateTrueFalseWindow, "Label1", "True False Question %1 of 8",
     "lblanswer1", nullptr},
    {"Choice", SectionKind::Choice, ChoiceQuiz, CreateChoiceWindow, "Label1", "Choice Question %1 of 8", "optAnswer1",
     nullptr},
    {"FillInBlank", SectionKind::FillInBlank, FillInBlankQuiz, CreateFillInBlankWindow, "Label1",
     "Fill-in-the-Blank Question %1 of 8", nullptr, "cmdCheck"},
    {"Essay", SectionKind::Essay, EssayQuiz, CreateEssayWindow, "lblQuestion", "Essay Question %1 of 8", nullptr,
     nullptr},
};

// The case's name becomes the end of the test's name, as in ".../Essay". GoogleTest wants these
// names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, QuestionOrderOfEachKind, ::testing::ValuesIn(kOrderCases),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// Counts how often each question lands in each place over many seeds. Each of the 36 counts should
// be near 30000 / 6 = 5000, and 8 percent allows 400 either way. Chance alone spreads a count by
// about 65, so a shuffle that favours some places shows up. The seeds are fixed, so the result
// does not vary between runs.
TEST(QuestionOrder, EveryQuestionLandsInEveryPlaceEquallyOften) {
  constexpr int kCount = 6;
  constexpr int kDraws = 30000;
  QuizContext context;
  context.shuffleQuestions = true;
  std::vector<std::vector<int>> seen(kCount, std::vector<int>(kCount));
  for (int draw = 0; draw < kDraws; ++draw) {
    // Neighbouring seeds are used on purpose: orders drawn from seeds one apart must be as evenly
    // spread as any others.
    context.attemptSeed = 0x5eedULL + static_cast<quint64>(draw);
    const QuestionOrder order = QuestionOrder::For(context, SectionKind::Essay, kCount);
    // Places and question numbers count from 1, the table from 0.
    for (int place = 1; place <= kCount; ++place) ++seen[place - 1][static_cast<size_t>(order.numberAt(place) - 1)];
  }
  const double expected = double(kDraws) / kCount;
  for (int place = 0; place < kCount; ++place)
    for (int number = 0; number < kCount; ++number)
      EXPECT_NEAR(seen[place][number], expected, expected * 0.08) << "question " << number + 1 << " at " << place + 1;
  context.shuffleQuestions = false;
  EXPECT_EQ(QuestionOrder::For(context, SectionKind::Essay, kCount).numberAt(4), 4) << "unshuffled, as written";
}

// All kinds share one seed here, so the orders can differ only if the kind enters the draw. Ten
// questions have over three million orders, which makes equal ones by chance very unlikely.
TEST(QuestionOrder, EachKindDrawsItsOwnOrder) {
  QuizContext context;
  context.shuffleQuestions = true;
  context.attemptSeed = kSeed;
  const auto numbers = [&context](SectionKind kind) {
    std::vector<int> shown;
    const QuestionOrder order = QuestionOrder::For(context, kind, 10);
    for (int place = 1; place <= 10; ++place) shown.push_back(order.numberAt(place));
    return shown;
  };
  EXPECT_NE(numbers(SectionKind::MultipleChoice), numbers(SectionKind::TrueFalse));
  EXPECT_NE(numbers(SectionKind::Essay), numbers(SectionKind::FillInBlank));
}

// The essay draft keeps each answer under its question's number, so that a
// draft brought back lands where it was typed.
TEST_F(ShuffledWindowTest, EssayDraftsAndExplanationsGoByTheFileNumber) {
  useQuiz(EssayQuiz());
  const QuestionOrder order = QuestionOrder::For(context, SectionKind::Essay, kQuestions);
  open(CreateEssayWindow);
  showPosition(1);
  QTest::keyClicks(control<QPlainTextEdit>("txtAnswer"), "first shown");
  EssayDrafts drafts(context.quizPath);
  // The draft is written some time after the typing, so this polls while events keep running, for
  // up to five seconds. It asserts because the next line reads the loaded draft without checking
  // it.
  ASSERT_TRUE(QTest::qWaitFor([&drafts] { return drafts.load().has_value(); }, 5000));
  const QStringList kept = drafts.load()->answers;
  // If question 5 is shown first, the text belongs at index 4. value() gives an empty string for
  // an index past the end, so a short list fails the check and does not crash.
  EXPECT_EQ(kept.value(order.numberAt(1) - 1), "first shown");
  // Found once: the text was not also stored under the position it was typed at.
  EXPECT_EQ(kept.count("first shown"), 1);
  drafts.remove();

  // The explanation panel speaks of the question shown, by its own number.
  useQuiz(MultipleChoiceQuiz());
  open(CreateMultipleChoiceWindow);
  const QuestionOrder shown = QuestionOrder::For(context, SectionKind::MultipleChoice, kQuestions);
  // No position is set between the presses, because the window moves on to the next question by
  // itself after each answer.
  for (int position = 1; position <= kQuestions; ++position) press("lblanswer2");
  press("cmdScore");
  EXPECT_EQ(control("lblScore")->text(), "8 Wrong!");
  // Two positions are looked at, so that a panel stuck on one question's explanation would be
  // caught.
  for (const int position : {1, 5}) {
    showPosition(position);
    EXPECT_EQ(
        control("lblExplanation")->text().toStdString(),
        QStringLiteral("Your answer: b    Right answer: a\nBecause %1.").arg(shown.numberAt(position)).toStdString())
        << "at " << position;
  }
}

// Drawn answers of the choice kind: relettered as shown, the key following
// its text, in one window and in its results.
TEST_F(ShuffledWindowTest, ChoiceAnswersAreReletteredAndScoredByTheirText) {
  // With the questions left in file order, a position is also the question's number, and just the
  // answers move.
  context.shuffleQuestions = false;
  context.shuffleChoices = true;
  QStringList lines{"|choice|"};
  for (int k = 1; k <= 6; ++k)
    lines << N(k) + ". Gas giants " + N(k) << "a. Saturn"
          << "b. Mercury"
          << "c. Uranus"
          << "d. Mars"
          << "a c";
  useQuiz(lines << "|end|");
  open(CreateChoiceWindow);
  int saturnFirst = 0;
  for (int position = 1; position <= 6; ++position) {
    showPosition(position);
    QStringList shown;
    // Each box must carry the letter of its place, a. to d., whatever text was drawn there. mid(3)
    // cuts off that letter, the full stop and the space, and the box is then ticked by its text.
    for (int n = 1; n <= 4; ++n) {
      auto* box = control<QAbstractButton>(QStringLiteral("chkAnswer%1").arg(n));
      EXPECT_TRUE(box->text().startsWith(QStringLiteral("%1. ").arg(QChar(u'a' + n - 1)))) << box->text().toStdString();
      shown << box->text().mid(3);
      if (box->text().endsWith("Saturn") || box->text().endsWith("Uranus")) box->click();
    }
    saturnFirst += shown.value(0) == "Saturn";
    // Sorted, the four texts must be the written ones, so none was lost or shown twice.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"Mars", "Mercury", "Saturn", "Uranus"}));
    // A question with several right answers cannot tell when ticking is finished, so it goes on by
    // Next.
    press("cmdNext");
  }
  // Saturn is written first, so without a draw it would stand first in all six questions. A count
  // from 1 to 5 shows that the order varies between questions.
  EXPECT_GT(saturnFirst, 0);
  EXPECT_LT(saturnFirst, 6) << "the answers are drawn";
  press("cmdScore");
  EXPECT_EQ(control("lblScore")->text(), "0 Wrong!") << "the gas giants, wherever they stand";
  // The results letter the answers as the file does, whatever order was shown.
  ASSERT_EQ(context.results.answers().size(), 6U);
  for (const quizfile::AnswerRecord& answer : context.results.answers()) {
    EXPECT_EQ(answer.given, "a. Saturn; c. Uranus");
    EXPECT_EQ(answer.right, "a. Saturn; c. Uranus");
  }
}

// Multiple choice drawn: the results give the file's line of the choice
// picked, not the letter it was shown at.
TEST_F(ShuffledWindowTest, MultipleChoiceResultsKeepTheFilesLetters) {
  context.shuffleQuestions = false;
  context.shuffleChoices = true;
  useQuiz(MultipleChoiceQuiz());
  open(CreateMultipleChoiceWindow);
  QStringList pickedTexts;
  for (int position = 1; position <= kQuestions; ++position) {
    showPosition(position);
    // The text is read before the press, since the answer moves the window on. mid(3) drops the
    // shown letter, so "b. yes" is kept as "yes".
    pickedTexts << control("lblanswer1")->text().trimmed().mid(3);
    press("lblanswer1");
  }
  press("cmdScore");
  // Each "yes" picked is right and the rest are wrong: three of them among eight make "5 Wrong!".
  EXPECT_EQ(control("lblScore")->text().toStdString(),
            QStringLiteral("%1 Wrong!").arg(kQuestions - pickedTexts.count("yes")).toStdString());
  EXPECT_LT(pickedTexts.count("yes"), kQuestions) << "the choices are drawn";
  const std::vector<quizfile::AnswerRecord>& answers = context.results.answers();
  ASSERT_EQ(answers.size(), static_cast<size_t>(kQuestions));
  const QStringList fileLines{"a. yes", "b. no", "c. maybe"};
  for (const quizfile::AnswerRecord& answer : answers) {
    // Holds because the questions are not shuffled here: the text picked at position 5 is at index
    // 4 and belongs to question 5.
    const QString picked = pickedTexts.at(answer.number - 1);
    EXPECT_EQ(answer.given, fileLines.at(picked == "yes" ? 0 : picked == "no" ? 1 : 2)) << picked.toStdString();
    EXPECT_EQ(answer.right, "a. yes");
    EXPECT_EQ(answer.correct, std::optional<bool>(picked == "yes"));
  }
}

// Ticking a box shows it chosen at once, not only when the question comes back.
TEST_F(ShuffledWindowTest, AChoiceTickedIsHighlightedAtOnce) {
  context.shuffleQuestions = false;
  useQuiz(QStringList{"|choice|", "1. Gas giants?", "a. Saturn", "b. Mars", "c. Uranus", "a c", "|end|"});
  open(CreateChoiceWindow);
  auto* saturn = control<QAbstractButton>("chkAnswer1");
  auto* mars = control<QAbstractButton>("chkAnswer2");
  saturn->click();
  EXPECT_EQ(saturn->palette().color(QPalette::Window), platform::kChosenYellow);
  // The palette tells just which colour is set; the grabbed picture tells that it was painted. The
  // pixel is taken at half height, four in from the right edge, to meet the row's background.
  const QImage shown = saturn->grab().toImage();
  EXPECT_EQ(shown.pixelColor(shown.width() - 4, shown.height() / 2), platform::kChosenYellow) << "as painted";
  EXPECT_EQ(mars->palette().color(QPalette::Window), platform::kWhite);
  saturn->click();
  EXPECT_EQ(saturn->palette().color(QPalette::Window), platform::kWhite) << "untick, and the highlight goes";
}

// All the terms come first, then the definitions, with no key line: the definition at the same
// place in the list is the term's match, so term 3 goes with "c. Meaning 3".
QStringList MatchingQuiz() {
  QStringList lines{"|matching|"};
  for (int k = 1; k <= kQuestions; ++k) lines << N(k) + ". Term " + N(k);
  for (int k = 1; k <= kQuestions; ++k) lines << QString(QChar(u'a' + k - 1)) + ". Meaning " + N(k);
  return lines << "|end|";
}

// Matching's terms follow the question order, its definitions the drawn
// order relettered a. to h. as shown; a letter is right for its text.
TEST_F(ShuffledWindowTest, MatchingTermsAndDefinitionsAreDrawnAndScoredByText) {
  context.shuffleChoices = true;
  useQuiz(MatchingQuiz());
  // The cast gives access to correctLetter(). The pointer is good until the next open() replaces
  // the window.
  auto* matching = static_cast<MatchingWindow*>(open(CreateMatchingWindow));
  const QuestionOrder terms = QuestionOrder::For(context, SectionKind::Matching, kQuestions);
  // Puts each row into one string, such as "Term 5 = a. Meaning 3", so that whole rows can be
  // searched and later compared with those of a reopened window.
  const auto rows = [this] {
    QStringList shown;
    for (int row = 0; row < kQuestions; ++row)
      shown << control(QStringLiteral("LblTerm_%1").arg(row))->text().trimmed() + " = " +
                   control(QStringLiteral("lblDefOrder_%1").arg(row))->text() + ". " +
                   control(QStringLiteral("LblDefinition_%1").arg(row))->text().trimmed();
    return shown;
  };
  const QStringList first = rows();
  int definitionsInPlace = 0;
  for (int row = 0; row < kQuestions; ++row) {
    // Rows count from 0 and positions from 1.
    const int term = terms.numberAt(row + 1);
    EXPECT_EQ(control(QStringLiteral("LblTerm_%1").arg(row))->text().trimmed(), "Term " + N(term));
    EXPECT_EQ(control(QStringLiteral("LblOrder_%1").arg(row))->text(), N(row + 1) + ".") << "numbered as shown";
    EXPECT_EQ(control(QStringLiteral("lblDefOrder_%1").arg(row))->text(), QString(QChar(u'a' + row)));
    definitionsInPlace += control(QStringLiteral("LblDefinition_%1").arg(row))->text().trimmed() ==
                          "Meaning " + N(row + 1);
    // The right letter is the one beside this term's meaning.
    const int shownAt =
        static_cast<int>(first.indexOf(QRegularExpression(QStringLiteral(".* = .\\. Meaning %1").arg(term))));
    // The row index of the term's meaning gives its shown letter: for term 5, a row reading "Term
    // 3 = c. Meaning 5" has index 2, so the letter is c. indexOf() gives -1 when no row matches,
    // which would make a nonsense letter below.
    ASSERT_GE(shownAt, 0);
    EXPECT_EQ(matching->correctLetter(row), QString(QChar(u'a' + shownAt)));
  }
  EXPECT_LT(definitionsInPlace, kQuestions) << "the definitions are drawn";

  // Each box takes the letter of its term's meaning: none wrong, and the
  // results name each term by its number in the file.
  for (int row = 0; row < kQuestions; ++row) {
    // The letter's distance from 'a' is its row, so the letter c is the label lblDefOrder_2.
    QLabel* letter =
        control(QStringLiteral("lblDefOrder_%1").arg(matching->correctLetter(row).front().unicode() - u'a'));
    QLabel* box = control(QStringLiteral("lblHolder_%1").arg(row));
    // Space on the letter picks it up and Space on the box puts it down, so the order of the two
    // matters.
    QTest::keyClick(letter, Qt::Key_Space);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(box->text(), matching->correctLetter(row));
  }
  press("cmdScore");
  EXPECT_EQ(control("lblScore")->text(), "0 Wrong!");
  for (const quizfile::AnswerRecord& answer : context.results.answers()) {
    EXPECT_EQ(answer.question, "Term " + N(answer.number));
    // Lettered as the file letters the definitions, not as they were shown.
    const QString fileLine = QStringLiteral("%1. Meaning %2").arg(QChar(u'a' + answer.number - 1)).arg(answer.number);
    EXPECT_EQ(answer.given, fileLine);
    EXPECT_EQ(answer.right, fileLine);
  }

  // This deletes the window that matching points to, so the pointer is not to be used from here
  // on.
  open(CreateMatchingWindow);
  EXPECT_EQ(rows(), first) << "the same attempt, the same rows";
}

// Through the main window: reopening the quiz keeps its order, and Start
// again draws a new one.
TEST_F(ShuffledWindowTest, ReopeningKeepsTheOrderAndStartingAgainDrawsAnew) {
  // Declared before the main windows, so that the folder is still there until they have been
  // destroyed.
  const QTemporaryDir attempts;
  services.attemptFolder = attempts.path();
  QStringList lines{"|settings|", "shuffle questions: yes", "|end|"};
  const QString quiz = folder.write(QStringLiteral("shuffled.thq"), CrLfLines(lines + MultipleChoiceQuiz()));
  // Opens the section as a student would and returns the number of the first question shown
  // together with the seed it was drawn from. The seed is read after the start, when the context
  // holds that of the attempt.
  const auto firstShown = [this](MainQuizWindow& main) {
    main.sectionButton(SectionKind::MultipleChoice)->click();
    QWidget* questions = main.openQuestionWindow(SectionKind::MultipleChoice);
    const int number = NumberIn(questions->findChild<QLabel*>(QStringLiteral("Label1"))->text());
    return std::pair{number, context.attemptSeed};
  };
  auto main = std::make_unique<MainQuizWindow>(services);
  main->startUp(quiz);
  const auto [number, seed] = firstShown(*main);
  EXPECT_TRUE(context.shuffleQuestions);
  EXPECT_EQ(number, QuestionOrder::For(context, SectionKind::MultipleChoice, kQuestions).numberAt(1));
  delete main->openQuestionWindow(SectionKind::MultipleChoice);
  // The second main window is built before the assignment destroys the first. Both use the same
  // attempt folder, from which the kept attempt is taken up again.
  main = std::make_unique<MainQuizWindow>(services);
  main->startUp(quiz);
  // The seed is compared as well, since with eight questions the same one comes first by chance
  // about one time in eight.
  EXPECT_EQ(firstShown(*main), std::pair(number, seed)) << "the kept attempt";

  dialogs.expectMessage(QStringLiteral("Start this quiz again? The clock starts again from the beginning."),
                        platform::MessageAnswer::Yes);
  // The reply is set before the action is triggered, because the question comes up while the
  // trigger is running.
  main->findChild<QAction*>(QStringLiteral("mnuStartAgain"))->trigger();
  const auto [again, newSeed] = firstShown(*main);
  // The seeds are compared and not the first questions, because a new draw may well put the same
  // question first. The next check ties the shown question to the new seed.
  EXPECT_NE(newSeed, seed);
  EXPECT_EQ(again, QuestionOrder::For(context, SectionKind::MultipleChoice, kQuestions).numberAt(1));
  delete main->openQuestionWindow(SectionKind::MultipleChoice);
}

}  // namespace
