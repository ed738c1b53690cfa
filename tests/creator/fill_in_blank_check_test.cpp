/*
 * Covers the fill in the blank section from its template through the refusal to insert it twice to
 * the check of a saved quiz. The check tests go through one helper that writes the text to a
 * temporary quiz and returns the count with the messages. The template's untouched output is
 * itself fed to the check, which ties the two together.
 */
#include <gtest/gtest.h>

#include "creator/editor.h"
#include "creator/insert_command.h"
#include "creator/section_definition.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"

using namespace creator;
using testing_doubles::CrLfLines;
using testing_doubles::ScriptedDialogs;
using testing_doubles::TempQuizFolder;

namespace {

struct CheckOutcome {
  std::optional<int> count;
  QStringList messages;
};

// Takes the raw file text and not a list of lines, so a test can leave out the last line end.
// Folder and sink are new for each call, so no message carries over.
CheckOutcome Check(const QString& fileText) {
  TempQuizFolder folder;
  quizfile::CollectingMessageSink sink;
  const std::optional<int> count = FillInBlankDefinition().check(folder.write("quiz.thq", fileText), sink);
  return {count, sink.messages};
}

// The two blanks before the number belong to the expected text.
QString NoAnswerFor(int n) { return QStringLiteral("You put no answer for fill in the blank question  %1").arg(n); }

TEST(FillInBlankTemplate, WritesEachItemAsQuestionAnswerAndEmptyLine) {
  const SectionDefinition section = FillInBlankDefinition();
  EXPECT_NE(section.check, nullptr);
  EXPECT_EQ(section.makeTemplate(2),
            "|fill in the blank|\r\n"
            "1.    [         ]  \r\n"
            "[         ]\r\n"
            "\r\n"
            "2.    [         ]  \r\n"
            "[         ]\r\n"
            "\r\n"
            "|end|\r\n");
  // A two-digit number keeps the same blanks after its point, and |end| follows the last item's
  // empty line directly.
  EXPECT_TRUE(section.makeTemplate(30).contains("\r\n30.    [         ]  \r\n[         ]\r\n\r\n|end|\r\n"));
}

TEST(FillInBlankInsert, RefusesASecondSectionInAnyLetterCase) {
  QuizEditor editor;
  editor.setText("|Fill in the Blank|\n1. x\n|end|\n");
  ScriptedDialogs dialogs;
  // The expected message is set before the command runs, since the dialog comes up during the
  // call.
  dialogs.expectMessage(FillInBlankDefinition().refusal);
  RunInsertCommand(FillInBlankDefinition(), editor, dialogs);
  EXPECT_EQ(editor.text(), "|Fill in the Blank|\n1. x\n|end|\n");
  EXPECT_EQ(dialogs.last().title, "Brightquill Creator");
}

// Brackets with nothing but blanks between them are an empty answer, which is reported but does
// not keep the question from being counted.
TEST(FillInBlankCheck, ReportsEveryEmptyAnswerOfTheUntouchedSkeletonAndCountsThem) {
  const CheckOutcome out = Check(FillInBlankDefinition().makeTemplate(3));
  EXPECT_EQ(out.count, 3);
  EXPECT_EQ(out.messages, (QStringList{NoAnswerFor(1), NoAnswerFor(2), NoAnswerFor(3)}));
}

TEST(FillInBlankCheck, ReportsEachFaultInItsOrderAndStoresTheCountAsItShould) {
  struct Case {
    const char* name;
    QStringList lines;
    std::optional<int> count;
    QStringList messages;
  };
  const QString noAnswer = QStringLiteral("No answer for a question in the file.");
  // Messages name the number written in the quiz, not the position: a lone question headed "4." is
  // reported as 4 while the count is 1. An empty answer line gives two messages, first for the
  // missing bracket and then for the missing answer. A bar inside a question ends the section as
  // another marker would, so the count stays at 1. The marker is matched by letter case here,
  // although the insert command finds it in any case.
  const Case cases[] = {
      {"answered",
       {"|fill in the blank|", "1. A [ ].", "[a]", "url.www.example.org", "2. B [ ].", "[b]", "|end|"},
       2,
       {}},
      {"no bracket and empty", {"|fill in the blank|", "4. A [ ].", "", "|end|"}, 1, {noAnswer, NoAnswerFor(4)}},
      {"no bracket", {"|fill in the blank|", "1. A [ ].", "Paris", "|end|"}, 1, {noAnswer}},
      {"file ends",
       {"|fill in the blank|", "1. A [ ].", "[a]", "", "2. B [ ].", "[b]", "more"},
       std::nullopt,
       {"No |end| statement after fill in the blank questions."}},
      {"next section",
       {"|fill in the blank|", "1. A [ ].", "[a]", "|essay|", "1. Write.", "|end|"},
       1,
       {"There appears to be no |end| statement after the fill in the blank questions."}},
      {"bar in a question",
       {"|fill in the blank|", "1. A [ ].", "[a]", "2. The symbol | is a [ ].", "[bar]", "|end|"},
       1,
       {"There appears to be no |end| statement after the fill in the blank questions."}},
      {"no point",
       {"|fill in the blank|", "4. A [ ].", "[a]", "just words", "|end|"},
       std::nullopt,
       {"no . where one expected in fill in the blank position 4. Leaving test."}},
      {"marker in capitals",
       {"|Fill in the Blank|", "1. A [ ].", "[a]", "|end|"},
       std::nullopt,
       {"error in  fill in the blank questions"}},
      {"marker on the last line",
       {"text", "|fill in the blank|"},
       std::nullopt,
       {"error in  fill in the blank questions"}},
  };
  for (const Case& c : cases) {
    const CheckOutcome out = Check(CrLfLines(c.lines));
    EXPECT_EQ(out.count, c.count) << c.name;
    EXPECT_EQ(out.messages, c.messages) << c.name;
  }
}

// Without |end| the check still accepts the file, because the text stops right at the answer; in
// the "file ends" case above a further line follows the last answer, and that gives a message and
// no count.
TEST(FillInBlankCheck, EndsAtAnAnswerLineThatIsTheLastLine) {
  const CheckOutcome out = Check("|fill in the blank|\r\n1. A [ ].\r\n[a]");
  EXPECT_EQ(out.count, 1);
  EXPECT_TRUE(out.messages.isEmpty());
}

TEST(FillInBlankCheck, PassesTheSampleQuiz) {
  quizfile::CollectingMessageSink sink;
  EXPECT_EQ(FillInBlankDefinition().check(QStringLiteral(SOURCE_DIR "/samples/solar_system.thq"), sink), 5);
  EXPECT_TRUE(sink.messages.isEmpty()) << sink.messages.join('/').toStdString();
}

}  // namespace
