// What a save leaves where it writes: a failed one the file that was there, a
// device or a pipe itself, a symbolic link its link.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>

#include "doubles/file_system_limits.h"
#include "platform/file_save.h"

namespace {

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Uses lstat, which describes a symbolic link itself and not its target. A missing path gives 0,
// which equals none of the types the tests expect.
mode_t FileType(const QString& path) {
  struct stat status {};
  return lstat(path.toLocal8Bit().constData(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}

// The fixture bears the same name as the function under test, so inside the tests the function
// must be called with its platform:: prefix.
class SaveWholeFile : public ::testing::Test {
 protected:
  QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }
  // GoogleTest makes a new fixture for each test, so each starts with an empty folder that is
  // removed afterwards.
  QTemporaryDir folder;
};

TEST_F(SaveWholeFile, AFifoIsWrittenThroughAndStaysAFifo) {
  const QString fifo = path("pipe");
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0) << std::strerror(errno);
  QByteArray received;
  // The save's open waits for a reader, as a shell's redirection does.
  std::thread reader([&] {
    // Opening waits for the writer, and readAll returns once the writer has closed its end. The
    // reader needs its own thread, because either side alone would block for ever.
    QFile end(fifo);
    if (end.open(QIODevice::ReadOnly)) received = end.readAll();
  });
  const platform::SaveResult saved = platform::SaveWholeFile(fifo, QByteArray("through the pipe\r\n"));
  // Joined before the bytes are compared: only then has the thread finished writing to received.
  reader.join();
  EXPECT_TRUE(saved.ok) << saved.reason.toStdString();
  EXPECT_EQ(received, QByteArray("through the pipe\r\n"));
  EXPECT_EQ(FileType(fifo), S_IFIFO);
  // QDir::System is needed for a FIFO to be listed at all. The single entry shows that no visible
  // working file was left beside it.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("pipe")});
}

TEST_F(SaveWholeFile, ADeviceIsWrittenThroughAndStaysADevice) {
  // The numbers of the null device: what is written goes nowhere.
  const QString device = path("null");
  if (mknod(device.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "cannot make a device node here (needs root): " << std::strerror(errno);
  const platform::SaveResult saved = platform::SaveWholeFile(device, QByteArray("into nothing"));
  EXPECT_TRUE(saved.ok) << saved.reason.toStdString();
  // A save that put a new file in the device's place would show a regular file here.
  EXPECT_EQ(FileType(device), S_IFCHR);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("null")});
}

TEST_F(SaveWholeFile, ASymbolicLinkIsFollowedAndItsTargetReplaced) {
  const QString target = path("quiz.thq");
  const QString link = path("link.thq");
  // The target must exist first, so that the second save replaces a file through the link and does
  // not create one.
  ASSERT_TRUE(platform::SaveWholeFile(target, QByteArray("old")).ok);
  ASSERT_TRUE(QFile::link(target, link));
  ASSERT_TRUE(platform::SaveWholeFile(link, QByteArray("new")).ok);
  // Both checks are needed: a save that replaced the link itself would also read back as "new"
  // through the link, but would leave the target at "old".
  EXPECT_EQ(FileType(link), S_IFLNK);
  EXPECT_EQ(FileBytes(target), QByteArray("new"));
}

TEST_F(SaveWholeFile, AFolderIsRefusedWithItsReason) {
  // The folder exists and can be written to, so the refusal comes from its being a folder.
  const platform::SaveResult saved = platform::SaveWholeFile(folder.path(), QByteArray("x"));
  EXPECT_FALSE(saved.ok);
  EXPECT_EQ(saved.reason, QStringLiteral("It is a folder, not a file"));
  EXPECT_TRUE(QFileInfo(folder.path()).isDir());
}

// The disk and the file-size limit refuse the write at different points of
// the save; either way the file that was there stays whole.
class SaveOnAFullDisk : public testing_doubles::FullDisk {};

TEST_F(SaveOnAFullDisk, KeepsTheFileThatWasThereAndSaysTheDiskIsFull) {
  const QString path = folder.filePath(QStringLiteral("kept.json"));
  ASSERT_TRUE(platform::SaveWholeFile(path, QByteArray("kept")).ok);
  // The four bytes of "kept" must fit on the fixture's disk and these 204,800 must not, or the
  // test would not reach the failure it is about.
  const platform::SaveResult saved = platform::SaveWholeFile(path, QByteArray(200 * 1024, 'x'));
  EXPECT_FALSE(saved.ok);
  EXPECT_EQ(saved.reason, QStringLiteral("The disk is full"));
  EXPECT_EQ(FileBytes(path), QByteArray("kept"));
  // The failed save must also clear away its own work: one visible file remains, the old one.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.json")});
}

class SaveOverTheFileSizeLimit : public testing_doubles::FileSizeLimit {};

TEST_F(SaveOverTheFileSizeLimit, KeepsTheFileThatWasThereAndSaysItIsTooLarge) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("kept.json"));
  ASSERT_TRUE(platform::SaveWholeFile(path, QByteArray("kept")).ok);
  // One byte more than the limit is the smallest content that must fail. The system also sends
  // SIGXFSZ at that point, which would end the test program unless it is ignored.
  const platform::SaveResult saved = platform::SaveWholeFile(path, QByteArray(kLimit + 1, 'x'));
  EXPECT_FALSE(saved.ok);
  // This is the system's own wording for EFBIG.
  EXPECT_EQ(saved.reason, QStringLiteral("File too large"));
  EXPECT_EQ(FileBytes(path), QByteArray("kept"));
}

}  // namespace
