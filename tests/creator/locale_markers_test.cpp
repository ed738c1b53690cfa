#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <optional>

#include "creator/section_definition.h"
#include "creator_fixture.h"
#include "doubles/scoped_translations.h"
#include "quizfile/quiz_dump.h"
#include "quizfile/section_kind.h"

using testing_doubles::ScopedTranslations;

namespace {

// The quiz text that the creator saves after inserting three items of every
// kind, under whatever translations are installed.
class MadeQuiz : public creator_testing::CreatorWindowTest {
 public:
  void TestBody() override {}
  QByteArray make() {
    SetUp();
    for (const creator::CreatorKind& kind : creator::CreatorKinds()) {
      dialogs.expectInput(QStringLiteral("3"));
      // A kind with a chosen number of answers asks for it in a second box.
      if (kind.definition().makeTemplateOf) dialogs.expectInput(QStringLiteral("3"));
      trigger(qPrintable(kind.definition().menuItemName));
    }
    const QString path = folder.folder() + QStringLiteral("made.thq");
    dialogs.expectSave(path);
    trigger("mnuSaveAs");
    const QByteArray bytes = creator_testing::FileBytes(path);
    TearDown();
    return bytes;
  }
};

QByteArray QuizMadeWith(std::optional<QLocale> german) {
  // The pseudo-translation changes every translated text; a real language
  // only those it translates.
  const ScopedTranslations translations = german ? ScopedTranslations(QStringLiteral(BIN_DIR), *german)
                                                 : ScopedTranslations();
  return MadeQuiz().make();
}

// What the player reads from `path`, without the readers' messages, which
// speak the user's language.
QJsonObject ReadWithoutMessages(const QString& path) {
  QJsonObject dump = quizfile::DumpQuiz(path, quizfile::ScanQuizSections(path));
  for (const QString& key : dump.keys()) {
    if (!dump.value(key).isObject()) continue;
    QJsonObject section = dump.value(key).toObject();
    section.remove(QStringLiteral("messages"));
    dump.insert(key, section);
  }
  return dump;
}

// File-format markers, skeletons and answer letters are the format: a quiz
// made by the creator in any language is the English creator's quiz, and the
// player reads a quiz alike in every language.
TEST(FormatMarkers, TheSameInEveryLocale) {
  const QByteArray english = MadeQuiz().make();
  ASSERT_FALSE(english.isEmpty());
  for (const QString& marker :
       {QStringLiteral("|multiple choice|"), QStringLiteral("|matching|"), QStringLiteral("|true false|"),
        QStringLiteral("|fill in the blank|"), QStringLiteral("|essay|"), QStringLiteral("|choice|"),
        QStringLiteral("|end|"), QStringLiteral("url. "), QStringLiteral("mm. ")})
    EXPECT_TRUE(english.contains(marker.toUtf8())) << marker.toStdString();
  EXPECT_EQ(QuizMadeWith(std::nullopt), english);
  EXPECT_EQ(QuizMadeWith(QLocale(QLocale::German, QLocale::Germany)), english);

  testing_doubles::TempQuizFolder folder;
  const QString path = folder.writeBytes(QStringLiteral("made.thq"), english);
  const QJsonObject read = ReadWithoutMessages(path);
  EXPECT_EQ(read.value(QStringLiteral("scan")).toArray().size(), quizfile::kKindCount);
  {
    const ScopedTranslations pseudo;
    EXPECT_EQ(ReadWithoutMessages(path), read);
  }
  const ScopedTranslations german(QStringLiteral(BIN_DIR), QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(ReadWithoutMessages(path), read);
}

}  // namespace
