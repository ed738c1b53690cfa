/*
 * Runs the quizmake program as a separate process and checks its exit status, its two output
 * streams and the files it leaves. Across import and export, status 0 means that everything went
 * across, 1 that something was dropped or left out, and 2 that no quiz or GIFT text was produced.
 * The converted text goes to the file named by the output option or, without one, to standard
 * output, while the report goes to standard error.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "doubles/program_run.h"
#include "doubles/temp_quiz.h"

using testing_doubles::CrLfLines;
using testing_doubles::ProgramRun;
using testing_doubles::TempQuizFolder;

namespace {

ProgramRun Quizmake(const QStringList& arguments) {
  return testing_doubles::RunProgram(QStringLiteral("quizmake"), arguments);
}

// A file that cannot be opened gives the same empty result as an empty file, so tests that need a
// file to be absent ask for its existence instead.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString kBank = QStringLiteral(SOURCE_DIR "/samples/gift/question_bank.gift");
const QString kSample = QStringLiteral(SOURCE_DIR "/samples/solar_system.thq");

TEST(QuizmakeImportGift, TheBankCarriesWhatItCanReportsTheRestAndChecksClean) {
  TempQuizFolder folder;
  const QString out = folder.path(QStringLiteral("bank.thq"));
  const ProgramRun run = Quizmake({QStringLiteral("--import-gift"), kBank, QStringLiteral("-o"), out});
  // Status 1 and not 2: five questions are left out, but the rest are still written to the output.
  EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty());
  const QStringList report = QString::fromUtf8(run.err).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(report.isEmpty());
  // Its four-answer and multiple-response questions come in as choice questions.
  EXPECT_EQ(report.filter(QStringLiteral(" left out: ")).size(), 5) << run.err.toStdString();
  EXPECT_TRUE(report.contains(
      QStringLiteral("Line 39: \"Boiling point\" left out: a numerical question has no form in a Brightquill quiz.")));
  // The summary is the last line of the report. Its choice part appears here with 2 such questions
  // and is absent from the report of the next test, which has none.
  EXPECT_EQ(report.last(),
            QStringLiteral(
                "Carried over: 5 multiple choice, 2 true/false, 3 fill in the blank, 2 essay, 1 matching, 2 choice."));

  const QByteArray quiz = Bytes(out);
  EXPECT_TRUE(quiz.startsWith("|multiple choice|\r\n1. Which gas do green plants take in")) << quiz.left(80).data();
  // The two counts agree just when no LF stands without a CR before it.
  EXPECT_EQ(quiz.count("\r\n"), quiz.count('\n'));  // every line ends with CR LF
  // What the import writes is a quiz the Test command accepts as it stands.
  const ProgramRun check = Quizmake({QStringLiteral("--check"), out});
  EXPECT_EQ(check.exitCode, 0) << check.out.toStdString();
}

TEST(QuizmakeImportGift, EverythingCarriedGoesToStandardOutputWithStatusZero) {
  TempQuizFolder folder;
  const QString gift = folder.write(QStringLiteral("q.gift"), QStringLiteral("The Sun is a star.{T}\n"));
  const ProgramRun run = Quizmake({QStringLiteral("--import-gift"), gift});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  // A question without attachments still gets its empty url. and mm. lines.
  EXPECT_EQ(run.out, QByteArray("|true false|\r\n1. The Sun is a star.\r\ntrue\r\nurl. \r\nmm. \r\n\r\n\r\n|end|\r\n"));
  EXPECT_EQ(run.err,
            QByteArray("Carried over: 0 multiple choice, 1 true/false, 0 fill in the blank, 0 essay, 0 matching.\n"));
}

TEST(QuizmakeImportGift, AnUnreadableFileOrOneWithoutQuestionsGivesStatusTwoAndWritesNothing) {
  TempQuizFolder folder;
  const QString out = folder.path(QStringLiteral("out.thq"));
  // One path names no file and the other a file with a comment but no question; both must end
  // alike and create no output.
  for (const QString& gift : {folder.path(QStringLiteral("missing.gift")),
                              folder.write(QStringLiteral("notes.gift"), QStringLiteral("// nothing but notes\n"))}) {
    const ProgramRun run = Quizmake({QStringLiteral("--import-gift"), gift, QStringLiteral("-o"), out});
    EXPECT_EQ(run.exitCode, 2) << gift.toStdString();
    EXPECT_FALSE(run.err.isEmpty());
    EXPECT_FALSE(QFile::exists(out));
  }
}

TEST(QuizmakeImportGift, NothingCarriedOverLeavesTheOutputAsItWasWithStatusTwo) {
  TempQuizFolder folder;
  const QString gift = folder.write(QStringLiteral("numbers.gift"), QStringLiteral("Boiling point of water? {#100}\n"));
  // The output holds a quiz beforehand, so the test can show that a failed import does not empty
  // or replace it.
  const QString out = folder.write(QStringLiteral("kept.thq"), QStringLiteral("|essay|\r\n1. Kept?\r\n|end|\r\n"));
  const ProgramRun run = Quizmake({QStringLiteral("--import-gift"), gift, QStringLiteral("-o"), out});
  EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains("left out: ")) << run.err.toStdString();
  EXPECT_TRUE(run.err.endsWith("quizmake: nothing carried over from " + gift.toUtf8() + "\n")) << run.err.toStdString();
  EXPECT_EQ(Bytes(out), QByteArray("|essay|\r\n1. Kept?\r\n|end|\r\n"));
}

// The player finds an attachment beside its quiz and shows only bitmaps,
// icons and metafiles: a PNG comes in as a bitmap.
TEST(QuizmakeImportGift, APictureBesideTheGiftFileGoesBesideTheQuizAsAPictureThePlayerShows) {
  TempQuizFolder folder;
  const QString gift =
      folder.write(QStringLiteral("gift/q.gift"), QStringLiteral("[html]Sun? <img src=\"sun.bmp\"> {T}\n\n"
                                                                 "[html]Moon? <img src=\"img/moon.png\"> {F}\n\n"
                                                                 "[html]Far? <img src=\"../far.bmp\"> {T}\n"));
  // These bytes are no real picture, so finding them unchanged beside the quiz shows that a .bmp
  // is copied as it stands and not decoded.
  folder.writeBytes(QStringLiteral("gift/sun.bmp"), "BM sun");
  // The picture does exist, so it is not dropped for being absent: its path leads out of the GIFT
  // file's folder. The question itself is kept, with an empty mm. line.
  folder.writeBytes(QStringLiteral("far.bmp"), "BM far");
  QImage moon(3, 2, QImage::Format_RGB32);
  moon.fill(Qt::blue);
  QByteArray png;
  QBuffer pngBuffer(&png);
  // The format has to be named, because a buffer has no file name from which Qt could tell it.
  ASSERT_TRUE(pngBuffer.open(QIODevice::WriteOnly) && moon.save(&pngBuffer, "PNG"));
  folder.writeBytes(QStringLiteral("gift/img/moon.png"), png);
  folder.writeBytes(QStringLiteral("kept/sun.bmp"), "BM kept");
  // The import makes no quiz folder of its own, so this one must exist before the run; "kept" came
  // into being with its picture above.
  ASSERT_TRUE(QDir().mkpath(folder.path(QStringLiteral("quiz"))));

  for (const QString& quizFolder : {QStringLiteral("quiz"), QStringLiteral("kept")}) {
    const QString out = folder.path(quizFolder + QStringLiteral("/q.thq"));
    const ProgramRun run = Quizmake({QStringLiteral("--import-gift"), gift, QStringLiteral("-o"), out});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("Dropped: 1 image of HTML text.\n")) << run.err.toStdString();
    const QByteArray quiz = Bytes(out);
    EXPECT_TRUE(quiz.contains("1. Sun?\r\ntrue\r\nurl. \r\nmm. sun.bmp\r\n")) << quiz.toStdString();
    EXPECT_TRUE(quiz.contains("2. Moon?\r\nfalse\r\nurl. \r\nmm. img/moon.bmp\r\n")) << quiz.toStdString();
    EXPECT_TRUE(quiz.contains("3. Far?\r\ntrue\r\nurl. \r\nmm. \r\n")) << quiz.toStdString();
    // The img folder is made below the quiz folder on the way. Size and colour are compared, so
    // the file must hold the converted picture and not just bear the new name.
    const QImage converted(folder.path(quizFolder + QStringLiteral("/img/moon.bmp")));
    EXPECT_EQ(converted.size(), QSize(3, 2));
    EXPECT_EQ(converted.pixelColor(0, 0), QColor(Qt::blue));
  }
  EXPECT_EQ(Bytes(folder.path(QStringLiteral("quiz/sun.bmp"))), QByteArray("BM sun"));
  // A file already there is never replaced.
  EXPECT_EQ(Bytes(folder.path(QStringLiteral("kept/sun.bmp"))), QByteArray("BM kept"));
  // Nor is a missing quiz folder made for the pictures: the quiz fails as it would without them.
  const ProgramRun nowhere = Quizmake(
      {QStringLiteral("--import-gift"), gift, QStringLiteral("-o"), folder.path(QStringLiteral("none/q.thq"))});
  EXPECT_EQ(nowhere.exitCode, 2) << nowhere.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("none"))));
}

// Uses lstat, which does not follow a symbolic link, so a link put in the node's place would be
// noticed. A path that cannot be examined gives 0, which matches neither type compared below.
mode_t FileType(const QString& path) {
  struct stat status {};
  return lstat(path.toLocal8Bit().constData(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}

// An output that is no regular file is written to, never replaced: a pipe
// gets the quiz, a device stays the device (run as root, `-o /dev/null`
// would otherwise replace the system's node by a file).
TEST(QuizmakeImportGift, AnOutputThatIsAPipeOrADeviceIsWrittenThroughAndStays) {
  TempQuizFolder folder;
  const QString gift = folder.write(QStringLiteral("q.gift"), QStringLiteral("The Sun is a star.{T}\n"));
  const QString fifo = folder.path(QStringLiteral("pipe"));
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0) << std::strerror(errno);
  QProcess reader;
  // The reader has to start before quizmake, because opening a pipe for writing waits until
  // another process opens it for reading.
  reader.start(QStringLiteral("cat"), {fifo});
  ASSERT_TRUE(reader.waitForStarted());
  const ProgramRun piped = Quizmake({QStringLiteral("--import-gift"), gift, QStringLiteral("-o"), fifo});
  // cat ends once the writer has closed the pipe, so after this wait its output is complete and
  // can be read in one go.
  ASSERT_TRUE(reader.waitForFinished(60000));
  EXPECT_EQ(piped.exitCode, 0) << piped.err.toStdString();
  EXPECT_TRUE(reader.readAllStandardOutput().startsWith("|true false|\r\n1. The Sun is a star.\r\n"));
  EXPECT_EQ(FileType(fifo), S_IFIFO);

  const QString device = folder.path(QStringLiteral("null"));
  // Creating a device node takes special rights. Without them the test is marked as skipped,
  // though the pipe checks above have already run.
  if (mknod(device.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "cannot make a device node here (needs root): " << std::strerror(errno);
  const ProgramRun nowhere = Quizmake({QStringLiteral("--import-gift"), gift, QStringLiteral("-o"), device});
  EXPECT_EQ(nowhere.exitCode, 0) << nowhere.err.toStdString();
  EXPECT_EQ(FileType(device), S_IFCHR);
}

TEST(QuizmakeExportGift, TheSampleExportsWithItsAttachmentsCounted) {
  TempQuizFolder folder;
  const QString out = folder.path(QStringLiteral("solar.gift"));
  const ProgramRun run = Quizmake({QStringLiteral("--export-gift"), kSample, QStringLiteral("--output"), out});
  // Status 1 although no question is left out, because the quiz's pages and media files do not go
  // across.
  EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
  EXPECT_EQ(QString::fromUtf8(run.err).split(u'\n', Qt::SkipEmptyParts),
            QStringList({"Dropped: 10 more-information pages.", "Dropped: 7 media files.",
                         "Carried over: 6 multiple choice, 5 true/false, 5 fill in the blank, 3 essay, 1 matching."}));
  // In GIFT the right answer is marked with = and the wrong ones with ~, so the letter given in
  // the quiz has become a mark on the choice itself.
  EXPECT_TRUE(Bytes(out).startsWith("Which planet is closest to the Sun? {=Mercury ~Venus ~Mars}\n\n"));
}

TEST(QuizmakeExportGift, StatusZeroWhenAllGoesAcrossAndTwoWhenNothingCan) {
  TempQuizFolder folder;
  const QString quiz = folder.write(QStringLiteral("q.thq"), CrLfLines({"|essay|", "1. Why?", "|end|"}));
  const ProgramRun clean = Quizmake({QStringLiteral("--export-gift"), quiz});
  EXPECT_EQ(clean.exitCode, 0) << clean.err.toStdString();
  // An essay question has no answer to check, which GIFT writes as empty braces.
  EXPECT_EQ(clean.out, QByteArray("Why? {}\n\n"));

  const QString empty = folder.write(QStringLiteral("empty.thq"), CrLfLines({"No sections here."}));
  // A file with no sections and a path with no file give the same result: a reason on standard
  // error and nothing on standard output.
  for (const QString& path : {empty, folder.path(QStringLiteral("missing.thq"))}) {
    const ProgramRun run = Quizmake({QStringLiteral("--export-gift"), path});
    EXPECT_EQ(run.exitCode, 2) << path.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(run.err.isEmpty());
  }
}

}  // namespace
