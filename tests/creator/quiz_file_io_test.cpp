/*
 * These tests check how a quiz file is written and read, above all what the user is told when that
 * fails. Real failures are brought about in temporary folders: missing permissions, a full disk, a
 * limit on file size, a file too large to open. The write and read functions return a short reason
 * without the path, and the message functions put the path and the full stop around it. Other
 * checks compare the bytes on disk, so that a failed save leaves the earlier quiz whole and a long
 * one is encoded without a break.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include "creator/quiz_file_io.h"
#include "doubles/file_system_limits.h"
#include "doubles/temp_quiz.h"

using testing_doubles::FileSizeLimit;
using testing_doubles::FullDisk;
using testing_doubles::TempQuizFolder;

namespace {

// One way for a save to fail: makePath sets up the obstacle in a fresh folder and returns the path
// to save to, and reason is the text expected between the path and the closing sentence.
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
// The folder "gone" is not created, so the path has no parent to write into.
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
    // For root the write to the read-only file may succeed, and the ASSERT below would then fail
    // for no fault of the code.
    if (c.rootMayWrite && geteuid() == 0) continue;
    ASSERT_FALSE(written.ok);
    const QString message = creator::SaveFailureMessage(path, written.reason);
    EXPECT_EQ(message.toStdString(),
              ("Cannot save the quiz file " + path + ": " + QLatin1String(c.reason) + ". The file was not saved.")
                  .toStdString());
    // Catches a reason that brings the path along a second time.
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

// Returns a marker text if the file cannot be opened, so that a missing file is not mistaken for
// an empty one.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST_F(FullDisk, ASaveThatFillsTheDiskSaysSoAndKeepsTheQuizThatWasThere) {
  const QString path = folder.filePath(QStringLiteral("quiz.thq"));
  ASSERT_TRUE(creator::WriteQuizFile(path, QStringLiteral("|essay|\r\n")).ok);
  // 200 * 1024 letters of one byte each make 204800 bytes, meant to be more than the fixture's
  // disk can take, whereas the short quiz before it fits.
  const creator::FileResult result = creator::WriteQuizFile(path, QString(200 * 1024, u'x'));
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.reason, QStringLiteral("The disk is full"));
  EXPECT_EQ(FileBytes(path), QByteArray("|essay|\r\n"));
  // The folder may hold nothing but the quiz: a partly written helper file left behind would show
  // up here.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("quiz.thq")});
}

TEST_F(FileSizeLimit, ASaveOverTheLimitSaysTheFileIsTooLarge) {
  TempQuizFolder folder;
  const creator::FileResult result =
      creator::WriteQuizFile(folder.path(QStringLiteral("quiz.thq")), QString(10000, u'x'));
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.reason, QStringLiteral("File too large"));
}

TEST(QuizmakeUnderAFileSizeLimit, TheCheckSaysWhyItCannotWriteItsCopyInsteadOfBeingKilled) {
  TempQuizFolder folder;
  // 9 bytes of marker line and 10000 letters make 10009 bytes, well over the 4096 that the child
  // may write. The test itself writes this file without that limit.
  const QString path = folder.write(QStringLiteral("long.thq"), QStringLiteral("|essay|\r\n") + QString(10000, u'x'));
  QProcess process;
  // The modifier runs in the child between fork and exec, so the limit holds for quizmake and not
  // for the test process.
  process.setChildProcessModifier([] {
    const rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  process.start(QStringLiteral(BIN_DIR "/quizmake"), {QStringLiteral("--check"), path});
  ASSERT_TRUE(process.waitForFinished(60000));
  // Going over RLIMIT_FSIZE raises SIGXFSZ, which kills a process by default. A normal exit shows
  // that quizmake got the write error instead and could report it.
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 2);
  EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardError()),
            QStringLiteral("quizmake: cannot check ") + path + QStringLiteral(": File too large\n"));
}

// A save writes the text a piece at a time: a long text, with characters of
// two UTF-16 halves wherever a piece may end, is written byte for byte as the
// whole text encodes.
TEST(WriteQuizFile, WritesALongTextAsItsWholeUtf8) {
  // One character of four UTF-8 bytes that takes two QChars in a QString.
  const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
  QString text;
  // Many pieces long, with pairs so close together that some straddle the end of a piece.
  while (text.size() < 3 * 1024 * 1024) text += QStringLiteral("1. Qu’est-ce ?\r\n") + pair + pair + u'x' + pair;
  // An encoder that works piece by piece may hold this half back, waiting for its partner; it
  // still has to come out when the text ends.
  text += QChar(0xD83D);  // a lone half at the very end
  TempQuizFolder folder;
  const QString path = folder.path(QStringLiteral("long.thq"));
  ASSERT_TRUE(creator::WriteQuizFile(path, text).ok);
  QFile written(path);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // EXPECT_TRUE on the comparison keeps a failure from printing megabytes of text, as EXPECT_EQ
  // would.
  EXPECT_TRUE(written.readAll() == text.toUtf8());
}

TEST(ReadQuizFile, RefusesAQuizOverTheLimitBeforeReadingIt) {
  TempQuizFolder folder;
  QFile file(folder.path(QStringLiteral("huge.thq")));
  // resize sets the length without the test writing any content. 100 * 1024 * 1024 bytes have to
  // be reported as 100.0 MB, so the message counts a megabyte as 1024 * 1024.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(100 * 1024 * 1024));
  file.close();
  const creator::ReadResult read = creator::ReadQuizFile(file.fileName());
  EXPECT_FALSE(read.text);
  EXPECT_EQ(read.reason, QStringLiteral("The quiz file is 100.0 MB, larger than the 64 MB a quiz may have"));
}

}  // namespace
