/*
 * Tests the Test command from its parts up to the whole window. The summary text, the section
 * checks and the limits of single kinds are called directly on files in a temporary folder, with a
 * sink that collects messages and findings. The TestCommand cases then trigger the menu entry: the
 * command asks to save, writes the file, shows the checks' messages and ends with a summary of the
 * counts. The dialogs are scripted, so each answer must be queued before the trigger, in the order
 * in which the boxes will appear.
 */
#include "creator/creator_title.h"
#include "creator/section_definition.h"
#include "creator/test_command.h"
#include "creator_fixture.h"
#include "doubles/kind_registry.h"
#include "quizfile/section_kind.h"

using creator_testing::CreatorWindowTest;
using creator_testing::FileBytes;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using quizfile::SectionKind;

namespace {

const QString kSaveFirst = QStringLiteral("I must save file first. OK to save?");
const QString kNoRight = QStringLiteral("No right answer indicated for multiple choice question ");

// The whole summary for a quiz whose only questions, if there are any, are multiple choice. The
// other four lines are spelt out as 0, so a count that ends up under the wrong kind is caught as
// well.
QString Summary(int multipleChoice) {
  return QStringLiteral(
             "There were  %1 multiple choice questions in the file.\r\n"
             "There were  0 matching questions in the file.\r\n"
             "There were  0 true / false questions in the file.\r\n"
             "There were  0 fill in the blank questions in the file.\r\n"
             "There were  0 essay questions in the file.\r\n")
      .arg(multipleChoice);
}

TEST(TestSummary, FiveLinesInTestOrderEachWithItsLeadingBlankAndCrLf) {
  // Matching and fill in the blank are left unset and must print as 0. The three set counts
  // differ, so swapped lines would show, and 12 has the same two blanks before it as 4: the extra
  // blank is part of the text and not padding to a width.
  creator::QuestionCounts counts;
  counts[SectionKind::MultipleChoice] = 4;
  counts[SectionKind::TrueFalse] = 6;
  counts[SectionKind::Essay] = 12;
  EXPECT_EQ(creator::TestSummary(counts), QStringLiteral("There were  4 multiple choice questions in the file.\r\n"
                                                         "There were  0 matching questions in the file.\r\n"
                                                         "There were  6 true / false questions in the file.\r\n"
                                                         "There were  0 fill in the blank questions in the file.\r\n"
                                                         "There were  12 essay questions in the file.\r\n"));
}

TEST(RunSectionChecks, AsksForMarkersInTestOrderAndRunsOnlyTheChecksFound) {
  testing_doubles::TempQuizFolder folder;
  const QString path =
      folder.write(QStringLiteral("q.thq"),
                   testing_doubles::CrLfLines({"|multiple choice|", "1. Q", "a.", "b.", "c.", "a", "|end|"}));
  std::vector<SectionKind> asked;
  quizfile::CollectingMessageSink sink;
  // The second argument decides which checks run. This one notes each kind it is asked about and
  // says yes to multiple choice alone, so both the order of the questions and the effect of the
  // answers can be seen.
  const creator::QuestionCounts counts = creator::RunSectionChecks(
      path,
      [&](SectionKind kind) {
        asked.push_back(kind);
        return kind == SectionKind::MultipleChoice;
      },
      sink);
  EXPECT_EQ(counts[SectionKind::MultipleChoice], 1);
  // All six kinds are asked for, whatever the earlier answers were. Choice comes last and has no
  // line in the summary.
  EXPECT_EQ(asked, (std::vector<SectionKind>{SectionKind::MultipleChoice, SectionKind::Matching, SectionKind::TrueFalse,
                                             SectionKind::FillInBlank, SectionKind::Essay, SectionKind::Choice}));

  // The same file again, but with every marker denied: the question in it must not be counted. The
  // sink is shared with the first run, so the check for no messages covers both.
  const creator::QuestionCounts none = creator::RunSectionChecks(
      path, [](SectionKind) { return false; }, sink);
  EXPECT_EQ(none, creator::QuestionCounts());
  EXPECT_TRUE(sink.messages.isEmpty());
}

// The warnings of what the player leaves out, alone.
QList<quizfile::Finding> Warnings(const quizfile::CollectingMessageSink& sink) {
  // The checks also report faults in the unfilled skeletons, so the findings are narrowed to
  // warnings before they are compared.
  QList<quizfile::Finding> warnings;
  for (const quizfile::Finding& finding : sink.findings)
    if (finding.severity == quizfile::Severity::Warning) warnings.append(finding);
  return warnings;
}

// One kind's limit in the player, with what is needed to build a quiz beyond it and to predict the
// warning.
struct PlayerLimitCase {
  const char* name;
  creator::SectionDefinition (*definition)();
  int shown;         // the questions the player shows
  // The expected line is worked out from this, so it must match the layout of the quiz in use: 7
  // lines for each question of the multiple choice skeleton, 1 for EssaysNumberedOne.
  int linesPerItem;  // in the quiz below
  const char* noun;  // in the warning
  // A section of `count` questions; the kind's skeleton unless given.
  QString (*quiz)(int count) = nullptr;
};

// Essay questions are numbered 1 to 20 only; more come from numbers used twice.
QString EssaysNumberedOne(int count) {
  // Each question takes exactly one line, which is why the essay case has 1 as its linesPerItem.
  return QStringLiteral("|essay|\r\n") + QStringLiteral("1. Why?\r\n").repeated(count) + QStringLiteral("|end|\r\n");
}
// GoogleTest finds this through the argument's namespace, so it must stay beside the struct.
// Failures then print the case's name instead of the raw bytes.
void PrintTo(const PlayerLimitCase& c, std::ostream* os) { *os << c.name; }

class PlayerLimits : public ::testing::TestWithParam<PlayerLimitCase> {};

// A skeleton of as many questions as the player shows passes without a
// warning; one more is warned of at the first question it never shows, and
// still counted, and is none of the messages.
TEST_P(PlayerLimits, TheFirstQuestionPastTheTableIsWarnedOfAtItsLine) {
  const PlayerLimitCase& c = GetParam();
  const creator::SectionDefinition section = c.definition();
  testing_doubles::TempQuizFolder folder;
  // A case without its own quiz function falls back on the skeleton of its kind.
  const auto quiz = [&](int count) { return c.quiz ? c.quiz(count) : section.makeTemplate(count); };
  quizfile::CollectingMessageSink full;
  EXPECT_EQ(section.check(folder.write("full.thq", quiz(c.shown)), full), c.shown);
  EXPECT_TRUE(Warnings(full).isEmpty());

  quizfile::CollectingMessageSink over;
  // Two questions too many, so that the single warning expected below also proves that the second
  // one adds no warning of its own.
  const QString path = folder.write("over.thq", quiz(c.shown + 2));
  EXPECT_EQ(section.check(path, over), c.shown + 2);
  const QString warning = QStringLiteral(
                              "The player shows only the first %1 %2 questions: this one and those after "
                              "it are never shown.")
                              .arg(c.shown)
                              .arg(QLatin1String(c.noun));
  // One marker line, then the questions shown, then the next line. For multiple choice that is 1 +
  // 30 * 7 + 1 = 212, for true / false 1 + 30 * 4 + 1 = 122, and for essay 1 + 20 * 1 + 1 = 22.
  EXPECT_EQ(Warnings(over),
            (QList<quizfile::Finding>{{warning, 1 + c.shown * c.linesPerItem + 1, quizfile::Severity::Warning}}));
  EXPECT_FALSE(over.messages.contains(warning));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PlayerLimits,
    ::testing::Values(PlayerLimitCase{"MultipleChoice", &creator::MultipleChoiceDefinition, 30, 7, "multiple choice"},
                      PlayerLimitCase{"TrueFalse", &creator::TrueFalseDefinition, 30, 4, "true / false"},
                      PlayerLimitCase{"FillInBlank", &creator::FillInBlankDefinition, 30, 3, "fill in the blank"},
                      PlayerLimitCase{"Essay", &creator::EssayDefinition, 20, 1, "essay", &EssaysNumberedOne}),
    [](const auto& info) { return std::string(info.param.name); });

// A matching section past its nine terms is not read at all, which its
// check does not judge: no warning of the player's table for it.
TEST(PlayerLimits, MatchingHasNoWarningOfTheTable) {
  testing_doubles::TempQuizFolder folder;
  QStringList lines{"|matching|"};
  for (int i = 1; i <= 9; ++i) lines << QStringLiteral("%1. term").arg(i);
  // Eleven choices, with the letters a and b used twice. The tenth term likewise repeats number 9,
  // and the check counts it all the same: 9 + 1 = 10.
  for (const char* letter : {"a.", "b.", "c.", "d.", "e.", "f.", "g.", "h.", "i.", "a.", "b."})
    lines << QLatin1String(letter) + QStringLiteral(" x");
  lines << "9. again"
        << "|end|";
  quizfile::CollectingMessageSink sink;
  EXPECT_EQ(creator::MatchingDefinition().check(folder.write("q.thq", testing_doubles::CrLfLines(lines)), sink), 10);
  EXPECT_TRUE(Warnings(sink).isEmpty());
}

TEST(RunSectionChecks, WarnsOnceOfEachKindsSecondSectionAndOfAQuizWithoutSections) {
  testing_doubles::TempQuizFolder folder;
  const QString twice = folder.write(
      "twice.thq", testing_doubles::CrLfLines({"|true false|", "1. One", "t", "|end|", "|essay|", "1. Why?", "|end|",
                                               "|true false|", "1. Two", "t", "|end| |true false|", "|end|"}));
  quizfile::CollectingMessageSink sink;
  // The finder gets a short text with just the two markers; it only decides which checks run. The
  // sections and their lines come from the file at the path.
  const creator::QuestionCounts counts =
      creator::RunSectionChecks(twice, creator::MarkerFinderForText("|true false| |essay|"), sink);
  // Only the question of the first section counts; "2. Two" belongs to the section that is never
  // read.
  EXPECT_EQ(counts[SectionKind::TrueFalse], 1);
  EXPECT_TRUE(sink.messages.isEmpty());
  EXPECT_EQ(
      Warnings(sink),
      (QList<quizfile::Finding>{{"This quiz already contains a true / false section. The player reads only the one at "
                                 "line 1; this one is never read.",
                                 8, quizfile::Severity::Warning}}));

  quizfile::CollectingMessageSink none;
  // Two markers share one line and are written with capitals. Neither makes a section, so the
  // warning is about the file as a whole and carries kNoLine.
  const QString notes = folder.write("notes.thq", testing_doubles::CrLfLines({"Notes", "|Essay| |True false|"}));
  creator::RunSectionChecks(notes, creator::MarkerFinderForText(""), none);
  EXPECT_TRUE(none.messages.isEmpty());
  EXPECT_EQ(Warnings(none),
            (QList<quizfile::Finding>{{"This quiz has no section that the player can read: it shows no questions.",
                                       quizfile::kNoLine, quizfile::Severity::Warning}}));
}

class TestCommand : public CreatorWindowTest {
 protected:
  // Yes to saving, then the save dialog answers `path`.
  void expectSaveTo(const QString& path) { dialogs.expectMessage(kSaveFirst, MessageAnswer::Yes).expectSave(path); }
  void runTest() { trigger("mnuTest"); }
};

TEST_F(TestCommand, EmptyTextSavesNothing) {
  dialogs.expectMessage(QStringLiteral("You have not entered any questions."));
  runTest();
  // The single record shows that the command stops before it asks to save.
  EXPECT_EQ(dialogs.records.size(), 1u);
  EXPECT_EQ(dialogs.last().title, creator::kCreatorTitle);
  EXPECT_EQ(dialogs.last().icon, MessageIcon::None);
}

TEST_F(TestCommand, NoToSavingStopsWithItsMessage) {
  editor().setText(QStringLiteral("   "));  // blanks are text all the same
  dialogs.expectMessage(kSaveFirst, MessageAnswer::No)
      .expectMessage(QStringLiteral("I cannot test file until it is saved."));
  runTest();
  // The first record is the save question, which has its own title; the refusal after it goes
  // under the program's title.
  const testing_doubles::DialogRecord& question = dialogs.records.front();
  EXPECT_EQ(question.title, QStringLiteral("Save file"));
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);
  EXPECT_EQ(question.icon, MessageIcon::Exclamation);
  EXPECT_EQ(dialogs.last().title, creator::kCreatorTitle);
  EXPECT_TRUE(window->currentFile().isEmpty());
}

TEST_F(TestCommand, CancelledSaveDialogEndsTheCommand) {
  const QString current = folder.write(QStringLiteral("current.thq"), QStringLiteral("old"));
  dialogs.expectOpen(current);
  trigger("mnuOpen");
  typeText(QStringLiteral("|multiple choice|\n1. x"));
  // An empty optional stands for a save dialog that was cancelled, after the question before it
  // was answered with Yes.
  dialogs.expectMessage(kSaveFirst, MessageAnswer::Yes).expectSave(std::nullopt);
  runTest();
  // The last record is still the save dialog, so no box followed the cancel. The dialog had
  // proposed the file that is open.
  EXPECT_EQ(dialogs.last().request.fileName, current);
  EXPECT_EQ(dialogs.last().request.defaultExtension, QStringLiteral("thq"));
  // The typed text differs from the file's, so any write would show here.
  EXPECT_EQ(FileBytes(current), QByteArray("old"));
  EXPECT_EQ(window->currentFile(), current);
}

TEST_F(TestCommand, DecliningToReplaceEndsWithoutAMessage) {
  const QString existing = folder.write(QStringLiteral("q.thq"), QStringLiteral("old"));
  editor().setText(QStringLiteral("new"));
  expectSaveTo(existing);
  dialogs.expectMessage(QStringLiteral("File already exists. Replace?"), MessageAnswer::No);
  runTest();
  EXPECT_EQ(FileBytes(existing), QByteArray("old"));
  // The window never opened this file, and choosing it in the dialog must not make it the current
  // one when the replacement is declined.
  EXPECT_TRUE(window->currentFile().isEmpty());
}

TEST_F(TestCommand, WithoutMarkersSavesWithTabsAndReportsZeros) {
  // A file is opened first so that the switch of the current file to the one saved by the command
  // can be seen.
  const QString opened = folder.write(QStringLiteral("opened.thq"), QStringLiteral("x"));
  dialogs.expectOpen(opened);
  trigger("mnuOpen");
  const QString path = folder.path(QStringLiteral("test.thq"));
  typeText(QStringLiteral("just\tnotes\nmore"));
  // Sets a selection on purpose; otherwise the checks that caret and selection are back at 0 would
  // prove nothing.
  editor().select(2, 3);
  expectSaveTo(path);
  dialogs.expectMessage(Summary(0));
  runTest();
  // The command turns line feeds into CR LF but keeps the tab, and it adds no line break at the
  // end.
  EXPECT_EQ(FileBytes(path), QByteArray("just\tnotes\r\nmore"));
  EXPECT_EQ(editor().text(), QStringLiteral("just\tnotes\nmore"));
  EXPECT_EQ(editor().selectionStart(), 0);
  EXPECT_EQ(editor().selectionLength(), 0);
  EXPECT_EQ(window->currentFile(), path);
  // The caption names the file that Save now writes.
  EXPECT_EQ(caption(), creator::kCreatorTitle + " - " + path);
  EXPECT_FALSE(window->isWindowModified());
  const testing_doubles::DialogRecord& summary = dialogs.last();
  EXPECT_EQ(summary.title, creator::kCreatorTitle);
  EXPECT_EQ(summary.icon, MessageIcon::None);
  EXPECT_EQ(summary.buttons, MessageButtons::Ok);
  // Save writes the same text to the same file, but with a blank where the command kept the tab.
  trigger("mnuSave");
  EXPECT_EQ(FileBytes(path), QByteArray("just notes\r\nmore"));
}

TEST_F(TestCommand, TwoRunsInARowStartFromZero) {
  const QString path = folder.path(QStringLiteral("q.thq"));
  // Answers the input box of the Insert command with the number of questions to put in the
  // skeleton.
  dialogs.expectInput(QStringLiteral("2"));
  trigger("mnuMultiple");
  expectSaveTo(path);
  // The fresh skeleton names no right answer, so both questions are reported, and both are still
  // counted in the summary.
  dialogs.expectMessages({kNoRight + " 1", kNoRight + " 2", Summary(2)});
  runTest();
  EXPECT_EQ(window->questionCounts()[SectionKind::MultipleChoice], 2);

  typeText(QStringLiteral("no section now"));
  // The path exists since the first run, so this time the question about replacing comes between
  // the save dialog and the summary.
  expectSaveTo(path);
  dialogs.expectMessage(QStringLiteral("File already exists. Replace?"), MessageAnswer::Yes);
  dialogs.expectMessage(Summary(0));
  runTest();
  // A count carried over from the first run would still be 2 here.
  EXPECT_EQ(window->questionCounts(), creator::QuestionCounts());
}

TEST_F(TestCommand, MarkerInCapitalsRunsTheCheckWhichFindsNoSection) {
  editor().setText(QStringLiteral("|MULTIPLE CHOICE|\n1. x\n|end|"));
  expectSaveTo(folder.path(QStringLiteral("q.thq")));
  // The search for markers ignores case and so starts the check, but the check doesn't accept the
  // marker in capitals: it reports an error and counts nothing.
  dialogs.expectMessages({QStringLiteral("error in file"), Summary(0)});
  runTest();
  // The marker that the search selected is let go again.
  EXPECT_EQ(editor().selectionStart(), 0);
  EXPECT_EQ(editor().selectionLength(), 0);
}

TEST_F(TestCommand, AFailedSaveSaysWhyAndRunsNoCheck) {
  const QString blocker = folder.write(QStringLiteral("blocker"), QStringLiteral("x"));
  editor().setText(QStringLiteral("|multiple choice|\n"));
  // The path leads through an ordinary file as if it were a folder, so the save is bound to fail.
  expectSaveTo(blocker + QStringLiteral("/q.thq"));
  dialogs.expectMessage();
  runTest();
  // The failure is the last box, so neither a check nor a summary came after it. Only the start of
  // the text is compared.
  EXPECT_TRUE(dialogs.last().text.startsWith(QStringLiteral("Cannot save the quiz file ")));
  EXPECT_TRUE(window->currentFile().isEmpty());
}

// A quiz made from a skeleton and filled in tests clean and is saved as the
// player will read it.
TEST_F(TestCommand, AFilledInSkeletonTestsClean) {
  dialogs.expectInput(QStringLiteral("2"));
  trigger("mnuMultiple");
  QString text = editor().text();
  // The pattern must match the skeleton character for character, and its last line of blanks is
  // where the answer goes. If the skeleton's layout changes, nothing is replaced and the run
  // reports missing answers instead of the clean summary.
  text.replace(QStringLiteral("1. \n     a. \n     b. \n     c. \n   \n"),
               QStringLiteral("1. Sky?\n     a. red\n     b. blue\n     c. green\n   b\n"));
  // The answer is a capital here and a small letter in the first question; both must pass.
  text.replace(QStringLiteral("2. \n     a. \n     b. \n     c. \n   \n"),
               QStringLiteral("2. Grass?\n     a. green\n     b. red\n     c. blue\n   A\n"));
  editor().setText(text);
  const QString path = folder.path(QStringLiteral("week1.thq"));
  expectSaveTo(path);
  dialogs.expectMessage(Summary(2));
  runTest();
  EXPECT_TRUE(FileBytes(path).startsWith("|multiple choice|\r\n1. Sky?\r\n     a. red\r\n"));
  // Reads the saved file back to prove that its section is found there, and not just in the
  // editor's text.
  EXPECT_TRUE(quizfile::ScanQuizSections(path).contains(SectionKind::MultipleChoice));
}

// The Insert menu and the Test command each list every kind once, each in its
// own order.
TEST(CreatorKinds, HoldEveryKindOnceInScanOrderWithDistinctPlaces) {
  EXPECT_EQ(testing_doubles::KindsOf(creator::CreatorKinds()), testing_doubles::KindsInScanOrder());
  // Loops over two pointers to members, so the same check serves the order of the Insert menu and
  // that of the Test command.
  for (int creator::CreatorKind::*position :
       {&creator::CreatorKind::insertPosition, &creator::CreatorKind::testPosition}) {
    std::vector<int> places;
    for (const creator::CreatorKind* kind : creator::CreatorKindsBy(position)) places.push_back(kind->*position);
    // The places must run 0, 1, 2 and so on without a gap or a repeat: 0, 1, 1, 3 would fail at
    // the third entry, which is 1 where 2 is due.
    for (int place = 0; place < static_cast<int>(places.size()); ++place) EXPECT_EQ(places[place], place);
  }
}

}  // namespace
