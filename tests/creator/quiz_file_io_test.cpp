#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

#include "creator/quiz_file_io.h"
#include "doubles/temp_quiz.h"

using testing_doubles::TempQuizFolder;

namespace {

struct SaveFailureCase {
  const char* name;
  QString (*makePath)(TempQuizFolder& folder);
  const char* reason;
  bool rootMayWrite = false;  // permissions do not hold back the superuser
};

QString ReadOnlyFile(TempQuizFolder& folder) {
  const QString path = folder.write(QStringLiteral("kept.thq"), QStringLiteral("kept"));
  QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  return path;
}
QString MissingFolder(TempQuizFolder& folder) { return folder.path(QStringLiteral("gone/quiz.thq")); }
QString AFolder(TempQuizFolder& folder) { return folder.path(QString()); }

// Each failure names the path once, says why in plain words and ends in a
// full stop, as the whole family of the creator's file messages does.
TEST(QuizFileMessagesTest, SaveFailuresNameThePathOnceAndSayWhyPlainly) {
  const SaveFailureCase cases[] = {
      {"read-only file", ReadOnlyFile, "The file is read-only", true},
      {"missing folder", MissingFolder, "The folder does not exist"},
      {"folder", AFolder, "It is a folder, not a file"},
  };
  for (const SaveFailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempQuizFolder folder;
    const QString path = c.makePath(folder);
    const creator::FileResult written = creator::WriteQuizFile(path, QStringLiteral("new"));
    if (c.rootMayWrite && geteuid() == 0) continue;
    ASSERT_FALSE(written.ok);
    const QString message = creator::SaveFailureMessage(path, written.reason);
    EXPECT_EQ(message.toStdString(), ("Cannot save the quiz file " + path + ": " + QLatin1String(c.reason) +
                                      ". The file was not saved.")
                                         .toStdString());
    EXPECT_EQ(message.count(path), 1);
  }
}

TEST(QuizFileMessagesTest, OpenFailuresEndInAFullStopLikeTheirSiblings) {
  TempQuizFolder folder;
  const QString path = folder.path(QStringLiteral("absent.thq"));
  const creator::ReadResult read = creator::ReadQuizFile(path);
  ASSERT_FALSE(read.text);
  EXPECT_EQ(creator::OpenFailureMessage(path, read.reason).toStdString(),
            ("Cannot open the quiz file " + path + ": No such file.").toStdString());
}

}  // namespace
