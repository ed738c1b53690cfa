// Insert > Settings, and the settings' findings in Test and --check.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "creator/settings_section.h"
#include "creator/test_command.h"
#include "doubles/program_run.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"
#include "quizfile/gift/gift_mapping.h"

using testing_doubles::CrLfLines;
using testing_doubles::TempQuizFolder;

namespace {

TEST(InsertSettings, PutsTheSkeletonFirstAndItReadsWithoutAFinding) {
  testing_doubles::ScriptedDialogs dialogs;
  creator::QuizEditor editor;
  editor.setText(QStringLiteral("|essay|\n1. Why?\n|end|"));
  // The caret stands inside the first marker, so an insertion at the caret would split "|essay|".
  // The two checks below show that the skeleton goes to the top and the old text stays whole
  // behind it.
  editor.setCaret(5);
  creator::RunInsertSettings(editor, dialogs);
  // The skeleton's line breaks are normalised first, since the editor's text is compared with
  // plain line feeds.
  EXPECT_TRUE(editor.text().startsWith(creator::NormaliseLineBreaks(creator::SettingsSkeleton())));
  EXPECT_TRUE(editor.text().endsWith(QStringLiteral("|essay|\n1. Why?\n|end|")));

  // The inserted text is read back by the settings reader, so the skeleton's sample values must
  // themselves be valid: 30 minutes, 50 percent, no shuffling of questions.
  quizfile::CollectingMessageSink sink;
  const quizfile::QuizSettings settings = quizfile::ReadQuizSettingsText(editor.text(), sink);
  EXPECT_TRUE(sink.findings.isEmpty());
  EXPECT_EQ(settings.timeLimitMinutes, 30);
  EXPECT_EQ(settings.passMarkPercent, 50);
  EXPECT_FALSE(settings.shuffleQuestions);
}

TEST(InsertSettings, IsRefusedWhenTheQuizHasSettingsAndLeavesTheMarkerSelected) {
  testing_doubles::ScriptedDialogs dialogs;
  dialogs.expectMessage(QStringLiteral("This quiz already contains a settings section."));
  creator::QuizEditor editor;
  // The marker is on the second line and has a capital S, so the search can't rely on its place or
  // its case.
  const QString text = QStringLiteral("notes\n|Settings|\n|end|");
  editor.setText(text);
  creator::RunInsertSettings(editor, dialogs);
  EXPECT_EQ(editor.text(), text);
  EXPECT_EQ(editor.selectedText(), QStringLiteral("|Settings|"));
  // Proves that the refusal was really shown; the unchanged text alone would also fit a command
  // that did nothing.
  EXPECT_TRUE(dialogs.allAnswered());
}

// Runs the real quizmake program and parses its standard output. Output that is not JSON gives an
// empty object, so the callers' checks on its values fail.
QJsonObject CheckJson(const QString& path) {
  const testing_doubles::ProgramRun run = testing_doubles::RunProgram(
      QStringLiteral("quizmake"), {QStringLiteral("--check"), QStringLiteral("--json"), path});
  return QJsonDocument::fromJson(run.out).object();
}

TEST(SettingsCheck, FindingsCarryTheirLinesAndTheReportHoldsTheValuesInForce) {
  TempQuizFolder folder;
  const QString path = folder.write(
      QStringLiteral("q.thq"), CrLfLines({"|true false|", "1. Blue?", "T", "|end|", "|settings|", "time limit: 900",
                                          "shuffle choices: yes", "pass mark: 70", "colour: red", "|end|"}));
  const QJsonObject report = CheckJson(path);
  const QJsonArray findings = report.value("findings").toArray();
  ASSERT_EQ(findings.size(), 2);
  EXPECT_EQ(findings[0].toObject().value("line").toInt(), 6);
  EXPECT_EQ(findings[1].toObject().value("line").toInt(), 9);
  EXPECT_EQ(findings[1].toObject().value("severity").toString(), "error");
  // The refused time limit is reported as null and the shuffling that was not mentioned as false.
  // The two good lines count even though a bad line stands on either side of them.
  EXPECT_EQ(report.value("settings").toObject(), (QJsonObject{{"timeLimitMinutes", QJsonValue()},
                                                              {"shuffleQuestions", false},
                                                              {"shuffleChoices", true},
                                                              {"passMarkPercent", 70}}));
  EXPECT_EQ(report.value("questionCounts").toObject().value("trueFalse").toInt(), 1);
}

TEST(SettingsCheck, TestRunsItWithTheKindsAndASecondSectionIsAWarning) {
  TempQuizFolder folder;
  const QString text =
      CrLfLines({"|settings|", "time limit: 5", "|end|", "|essay|", "1. Why?", "|end|", "|settings|", "|end|"});
  const QString path = folder.write(QStringLiteral("q.thq"), text);
  quizfile::CollectingMessageSink sink;
  quizfile::QuizSettings settings;
  // The settings come back through the last argument. The 5 minutes of the first section must
  // survive the empty second one.
  creator::RunSectionChecks(path, creator::MarkerFinderForText(text), sink, &settings);
  EXPECT_EQ(settings.timeLimitMinutes, 5);
  // A warning is only a finding; it does not appear among the messages, which the Test command
  // would show as boxes.
  EXPECT_TRUE(sink.messages.isEmpty());
  ASSERT_EQ(sink.findings.size(), 1);
  EXPECT_EQ(sink.findings.first().line, 7);
  EXPECT_EQ(sink.findings.first().severity, quizfile::Severity::Warning);
}

TEST(SettingsCheck, GiftExportLeavesTheSettingsOutAndSaysSo) {
  TempQuizFolder folder;
  const QString plain = CrLfLines({"|true false|", "1. Blue?", "T", "|end|"});
  const quizfile::GiftExport without = quizfile::ExportGift(folder.write(QStringLiteral("a.thq"), plain));
  // The same question with a settings section added, so any difference between the two exports
  // comes from the settings alone.
  const quizfile::GiftExport with = quizfile::ExportGift(
      folder.write(QStringLiteral("b.thq"), plain + CrLfLines({"|settings|", "pass mark: 50", "|end|"})));
  EXPECT_EQ(with.giftText, without.giftText);
  // Compared with the plain export's own list plus one entry, so the test holds whatever else that
  // export reports as dropped.
  EXPECT_EQ(
      with.report.dropped,
      without.report.dropped +
          QStringList{QStringLiteral("The settings section (time limit, shuffling, pass mark) is left out: GIFT has "
                                     "no place for it.")});
}

}  // namespace
