#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "doubles/program_run.h"
#include "doubles/temp_quiz.h"

using testing_doubles::CrLfLines;
using testing_doubles::ProgramRun;
using testing_doubles::TempQuizFolder;

namespace {

// The check needs no display.
ProgramRun Quizmake(const QStringList& arguments) {
  return testing_doubles::RunProgram(QStringLiteral("quizmake"), arguments);
}

QJsonObject Json(const ProgramRun& run) { return QJsonDocument::fromJson(run.out).object(); }

TEST(QuizmakeCheck, MessagesInOrderAndStatusOne) {
  TempQuizFolder folder;
  const QString path =
      folder.write(QStringLiteral("q.thq"), CrLfLines({"|Multiple choice|", "1. x", "|end|"}) + CrLfLines({"notes"}));
  const ProgramRun json = Quizmake({QStringLiteral("--check"), QStringLiteral("--json"), path});
  EXPECT_EQ(json.exitCode, 1);
  EXPECT_EQ(Json(json).value("messages").toArray(), QJsonArray{QStringLiteral("error in file")});
  EXPECT_EQ(Json(json).value("questionCounts").toObject().value("multipleChoice").toInt(-1), 0);

  const ProgramRun text = Quizmake({QStringLiteral("--check"), path});
  EXPECT_EQ(text.exitCode, 1);
  // A missing section names no line: the file alone stands before it. The
  // player finds no section in the marker's letter case, which is a warning.
  EXPECT_TRUE(text.out.startsWith(path.toUtf8() + ": error in file\n" + path.toUtf8() +
                                  ": warning: This quiz has no section that the player can read: it shows no "
                                  "questions.\nThere were  0 multiple choice questions in the file.\r\n"))
      << text.out.toStdString();
}

// Each section's check prints its first 1,000 messages and then one line
// with how many more there were.
TEST(QuizmakeCheck, AFloodOfMessagesIsCutAtAThousandPerSection) {
  TempQuizFolder folder;
  QStringList lines = testing_doubles::FloodingMultipleChoice(2000);
  lines << "|true false|";
  for (int i = 0; i < 1500; ++i) lines << QStringLiteral("%1. Sure?").arg(i % 30 + 1) << "maybe";
  lines << "|end|";
  const QString path = folder.write(QStringLiteral("flood.thq"), CrLfLines(lines));
  const ProgramRun run = Quizmake({QStringLiteral("--check"), path});
  EXPECT_EQ(run.exitCode, 1);
  // The questions past the players' 30 are warned of once for each section,
  // apart from the limit on the messages.
  QList<QByteArray> out;
  qsizetype warnings = 0;
  for (const QByteArray& line : run.out.split('\n')) {
    if (line.contains(": warning: The player shows only the first 30 "))
      ++warnings;
    else
      out.append(line);
  }
  EXPECT_EQ(warnings, 2);
  ASSERT_GT(out.size(), 2002);
  EXPECT_TRUE(out[999].contains(": No ")) << out[999].toStdString();
  EXPECT_TRUE(out[1000].contains(": ... and ") && out[1000].endsWith(" more messages for this quiz section."))
      << out[1000].toStdString();
  EXPECT_TRUE(out[2001].endsWith(": ... and 500 more messages for this quiz section.")) << out[2001].toStdString();
  EXPECT_TRUE(out[2002].startsWith("There were  2000 multiple choice questions"));
  EXPECT_EQ(run.out.count(" more messages for this quiz section."), 2);
}

// Each message carries the line it is about: as "FILE:LINE: " before the
// text, and as "findings" beside the unchanged "messages" in JSON.
TEST(QuizmakeCheck, EveryMessageNamesItsLine) {
  TempQuizFolder folder;
  const QString path =
      folder.write(QStringLiteral("week 1.thq"),
                   CrLfLines({"|multiple choice|", "1. Sky?", "a. red", "b. blue", "c. green", "", "2. Sea?", "a. red",
                              "b. blue", "c. green", "", "|end|", "|essay|", "1. Why?"}));
  const QString noRight = QStringLiteral("No right answer indicated for multiple choice question ");
  const QString noEnd = QStringLiteral("There appears to be no |end| statement after the essay question section.");

  const ProgramRun text = Quizmake({QStringLiteral("--check"), path});
  EXPECT_EQ(text.exitCode, 1);
  EXPECT_TRUE(text.out.startsWith((path + QStringLiteral(":6: ") + noRight + QStringLiteral(" 1\n") + path +
                                   QStringLiteral(":11: ") + noRight + QStringLiteral(" 2\n") + path +
                                   QStringLiteral(":14: ") + noEnd + QStringLiteral("\nThere were  2 multiple"))
                                      .toUtf8()))
      << text.out.toStdString();

  const ProgramRun json = Quizmake({QStringLiteral("--check"), QStringLiteral("--json"), path});
  EXPECT_EQ(json.exitCode, 1);
  const QJsonObject report = Json(json);
  EXPECT_EQ(report.value("messages").toArray(), (QJsonArray{noRight + " 1", noRight + " 2", noEnd}));
  EXPECT_EQ(report.value("findings").toArray(),
            (QJsonArray{QJsonObject{{"text", noRight + " 1"}, {"line", 6}, {"severity", "error"}},
                        QJsonObject{{"text", noRight + " 2"}, {"line", 11}, {"severity", "error"}},
                        QJsonObject{{"text", noEnd}, {"line", 14}, {"severity", "error"}}}));
}

TEST(QuizmakeCheck, AMessageAboutNoLineHasANullLine) {
  TempQuizFolder folder;
  const QString path = folder.write(QStringLiteral("q.thq"), CrLfLines({"|Essay|", "1. x", "|end|"}));
  const QJsonArray findings =
      Json(Quizmake({QStringLiteral("--check"), QStringLiteral("--json"), path})).value("findings").toArray();
  ASSERT_EQ(findings.size(), 2);
  EXPECT_EQ(findings[0].toObject().value("text").toString(), QStringLiteral("Error in essay questions"));
  EXPECT_TRUE(findings[0].toObject().value("line").isNull());
  EXPECT_TRUE(findings[0].toObject().contains("line"));
  // The player, which takes the marker in its exact letter case only, finds no section.
  EXPECT_EQ(findings[1].toObject().value("severity").toString(), QStringLiteral("warning"));
  EXPECT_TRUE(findings[1].toObject().value("line").isNull());
}

// The window would load the quiz and save it with CR LF before checking, so
// a quiz written with LF line ends checks as clean as it would there.
TEST(QuizmakeCheck, ChecksTheQuizAsTheCreatorWouldSaveIt) {
  TempQuizFolder folder;
  const QByteArray lf("|multiple choice|\n1. Sky?\na. red\nb. blue\nc. green\nb\n|end|\n");
  const QString path = folder.write(QStringLiteral("lf.thq"), QString::fromLatin1(lf));
  const ProgramRun run = Quizmake({QStringLiteral("--check"), QStringLiteral("--json"), path});
  EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
  EXPECT_EQ(Json(run).value("messages").toArray(), QJsonArray());
  EXPECT_EQ(Json(run).value("questionCounts").toObject().value("multipleChoice").toInt(-1), 1);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), lf);  // the file itself is left as it was
}

TEST(QuizmakeCheck, EmptyFileHasNoCountsAndNoSummary) {
  TempQuizFolder folder;
  const ProgramRun run = Quizmake({QStringLiteral("--check"), QStringLiteral("--json"), folder.write("empty.thq", "")});
  EXPECT_EQ(run.exitCode, 1);
  const QJsonObject report = Json(run);
  EXPECT_EQ(report.value("messages").toArray(), QJsonArray{QStringLiteral("You have not entered any questions.")});
  EXPECT_TRUE(report.value("questionCounts").isNull());
  EXPECT_TRUE(report.value("summary").isNull());
}

TEST(QuizmakeCheck, UnreadableFileGivesStatusTwoAndSaysWhy) {
  TempQuizFolder folder;
  const ProgramRun run = Quizmake({QStringLiteral("--check"), QStringLiteral("--json"), folder.path("missing.thq")});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.out.isEmpty());
  EXPECT_TRUE(run.err.contains("missing.thq")) << run.err.toStdString();
}

}  // namespace
