// The desktop windows' scores for the answer sets of web/tests/sample_scores.json,
// the table the exported page's browser tests hold the page to: the figures
// come from these windows, not from the page's script.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "player/player_fixture.h"
#include "player/question_windows.h"

namespace {

QByteArray SourceFile(const char* name) {
  QFile file(QStringLiteral(SOURCE_DIR "/") + QLatin1String(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

class SampleScoresTest : public player_testing::PlayerWindowTest {
 protected:
  SampleScoresTest() { useQuiz(QString::fromUtf8(SourceFile("samples/solar_system.thq"))); }

  // Opens a fresh window, clicks one answer per question (the label of each
  // letter in `labels`), and returns what the score label then says.
  QString scoreFor(QWidget* (*create)(player::PlayerServices&), const QString& answers,
                   const std::map<QChar, const char*>& labels) {
    QPointer<QWidget> window = create(services);
    window->show();
    for (const QChar letter : answers)
      QTest::mouseClick(controlOf<QLabel>(window, QLatin1String(labels.at(letter))), Qt::LeftButton);
    controlOf<QPushButton>(window, QStringLiteral("cmdScore"))->click();
    const QString score = controlOf<QLabel>(window, QStringLiteral("lblScore"))->text();
    delete window.data();
    return score;
  }

  static QJsonArray table(const char* kind) {
    return QJsonDocument::fromJson(SourceFile("web/tests/sample_scores.json"))
        .object()
        .value(QLatin1String(kind))
        .toArray();
  }
};

TEST_F(SampleScoresTest, MultipleChoiceWindowScoresEachAnswerSetOfTheTable) {
  const QJsonArray rows = table("multipleChoice");
  ASSERT_FALSE(rows.isEmpty());
  for (const QJsonValue& row : rows) {
    const QString answers = row[QStringLiteral("answers")].toString();
    EXPECT_EQ(scoreFor(&player::CreateMultipleChoiceWindow, answers,
                       {{u'a', "lblanswer1"}, {u'b', "lblanswer2"}, {u'c', "lblanswer3"}}),
              QStringLiteral("%1 Wrong!").arg(row[QStringLiteral("wrong")].toInt()))
        << answers.toStdString();
  }
}

TEST_F(SampleScoresTest, TrueFalseWindowScoresEachAnswerSetOfTheTable) {
  const QJsonArray rows = table("trueFalse");
  ASSERT_FALSE(rows.isEmpty());
  for (const QJsonValue& row : rows) {
    const QString answers = row[QStringLiteral("answers")].toString();
    EXPECT_EQ(scoreFor(&player::CreateTrueFalseWindow, answers, {{u't', "lblanswer1"}, {u'f', "lblanswer2"}}),
              QStringLiteral("%1 Wrong!").arg(row[QStringLiteral("wrong")].toInt()))
        << answers.toStdString();
  }
}

// The second sample's choice questions: a question of one right answer takes
// its letter as a radio choice that moves on; one of several ticks the set's
// boxes and goes on by Next.
class ChoiceSampleScoresTest : public SampleScoresTest {
 protected:
  ChoiceSampleScoresTest() { useQuiz(QString::fromUtf8(SourceFile("samples/planets_choice.thq"))); }

  QString scoreFor(const QJsonArray& sets) {
    QPointer<QWidget> window = player::CreateChoiceWindow(services);
    window->show();
    for (const QJsonValue& set : sets) {
      QPushButton* next = controlOf<QPushButton>(window, QStringLiteral("cmdNext"));
      const bool many = next->isVisible();
      const QString kind = many ? QStringLiteral("chkAnswer") : QStringLiteral("optAnswer");
      for (const QChar letter : set.toString()) {
        auto* answer = controlOf<QAbstractButton>(window, kind + QString::number(letter.unicode() - u'a' + 1));
        EXPECT_TRUE(answer->isVisible()) << answer->objectName().toStdString();
        QTest::mouseClick(answer, Qt::LeftButton, {}, QPoint(8, answer->height() / 2));
      }
      if (many) next->click();
    }
    controlOf<QPushButton>(window, QStringLiteral("cmdScore"))->click();
    const QString score = controlOf<QLabel>(window, QStringLiteral("lblScore"))->text();
    delete window.data();
    return score;
  }
};

TEST_F(ChoiceSampleScoresTest, ChoiceWindowScoresEachAnswerSetOfTheTable) {
  const QJsonArray rows = table("choice");
  ASSERT_FALSE(rows.isEmpty());
  for (const QJsonValue& row : rows) {
    const QJsonArray sets = row[QStringLiteral("answers")].toArray();
    EXPECT_EQ(scoreFor(sets), QStringLiteral("%1 Wrong!").arg(row[QStringLiteral("wrong")].toInt()))
        << QJsonDocument(sets).toJson(QJsonDocument::Compact).toStdString();
  }
}

}  // namespace
