#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include "doubles/temp_quiz.h"
#include "quizfile/quiz_dump.h"
#include "quizfile/section_kind.h"

using namespace quizfile;
using testing_doubles::TempQuizFolder;

namespace {

QStringList SampleLines() {
  QFile file(QStringLiteral(SOURCE_DIR "/samples/solar_system.thq"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
}

// The sample's lines joined again, the line end chosen per line.
QString JoinLines(const QStringList& lines, const std::function<QString(qsizetype)>& lineEnd) {
  QString text;
  for (qsizetype i = 0; i < lines.size(); ++i) text += lines[i] + (i + 1 < lines.size() ? lineEnd(i) : QString());
  return text;
}

QJsonObject DumpOf(const QString& text) {
  TempQuizFolder folder;
  const QString path = folder.write(QStringLiteral("quiz.thq"), text);
  return DumpQuiz(path, ScanQuizSections(path));
}

// Every reader and the scan go through the one line reader, so the sample
// quiz reads the same whichever line ends it was saved with.
TEST(LineEnds, EveryReaderReadsTheSampleAlikeWithAnyLineEnds) {
  const QStringList lines = SampleLines();
  ASSERT_GT(lines.size(), 100);
  const QJsonObject crLf = DumpOf(JoinLines(lines, [](qsizetype) { return QStringLiteral("\r\n"); }));
  ASSERT_EQ(crLf.value("scan").toArray().size(), 5);
  const QString ends[] = {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")};
  const struct {
    const char* name;
    std::function<QString(qsizetype)> lineEnd;
  } cases[] = {
      {"Lf", [](qsizetype) { return QStringLiteral("\n"); }},
      {"LoneCr", [](qsizetype) { return QStringLiteral("\r"); }},
      {"Mixed", [&ends](qsizetype i) { return ends[i % 3]; }},
  };
  for (const auto& c : cases) {
    const QJsonObject dump = DumpOf(JoinLines(lines, c.lineEnd));
    EXPECT_EQ(QJsonDocument(dump).toJson().toStdString(), QJsonDocument(crLf).toJson().toStdString()) << c.name;
  }
}

}  // namespace
