// The LMS package from the File menu, through the scripted dialogs: the
// version question, the save dialog, the package and its manifest; and the
// package page's own texts in every shipped language.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include "creator/scorm_package.h"
#include "creator/web_export.h"
#include "creator_fixture.h"
#include "doubles/temp_quiz.h"

using platform::MessageAnswer;
using platform::MessageIcon;

namespace {

// A file of the zip, through Debian's unzip.
QByteArray Unzipped(const QString& zip, const QString& name) {
  // With -p, unzip writes only the entry's bytes to standard output. A missing entry or a failed
  // start yields an empty array, so the callers' contains checks fail rather than pass by
  // accident.
  QProcess unzip;
  unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, name});
  unzip.waitForFinished();
  return unzip.readAllStandardOutput();
}

// The buttons carry the choice: Yes gives 1.2, No gives 2004, and Cancel ends the export. The text
// is matched as a whole, so a change to the wording in the program has to be made here too.
const QString kVersionQuestion = QStringLiteral(
    "Which SCORM version should the package follow?\n\nYes: SCORM 1.2, which every learning platform imports.\nNo: "
    "SCORM 2004 4th Edition.");

using ScormMenuTest = creator_testing::ExportMenuTest;

// One answer to the version question and the schemaversion text that the manifest must then hold.
struct VersionCase {
  const char* name;
  MessageAnswer answer;
  const char* schemaVersion;
};

class ScormMenuVersions : public ScormMenuTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(ScormMenuVersions, WritesThePackageOfTheChosenVersion) {
  const QString quiz = openQuiz({"|essay|", "1. Why do we sleep?", "url. ", "|end|", ""});
  const QString out = folder.path(QStringLiteral("homework.zip"));
  // Queued in the order in which the export shows them: the version question, the save dialog,
  // then the closing message, which names the chosen path.
  dialogs.expectMessage(kVersionQuestion, GetParam().answer)
      .expectSave(out)
      .expectMessage(
          QStringLiteral("The LMS package %1 was written. Upload it to your learning platform as a SCORM package.")
              .arg(out));
  trigger("mnuExportScorm");

  // kSaving is the index of the first dialog that belongs to the export, here the version
  // question; the save dialog is the record after it.
  EXPECT_EQ(dialogs.records[kSaving].icon, MessageIcon::Question);
  const auto& save = dialogs.records[kSaving + 1].request;
  EXPECT_EQ(save.title, QStringLiteral("Export as LMS package"));
  EXPECT_EQ(save.filter, QStringLiteral("SCORM packages|*.zip"));
  // The proposed name is the quiz's own with the ending changed, week1.thq to week1.zip, in the
  // quiz's folder. The scripted answer is homework.zip, so the proposal and the path written to
  // can't be mistaken for each other.
  EXPECT_EQ(save.fileName, QFileInfo(quiz).dir().filePath(QStringLiteral("week1.zip")));
  const QByteArray manifest = Unzipped(out, QStringLiteral("imsmanifest.xml"));
  EXPECT_TRUE(manifest.contains(QByteArray("<schemaversion>") + GetParam().schemaVersion + "</schemaversion>"))
      << manifest.constData();
  EXPECT_TRUE(manifest.contains("<title>week1.thq</title>"));
  // The page must hold both the quiz's question and the script name that ties it to the learning
  // platform.
  const QByteArray page = Unzipped(out, QStringLiteral("index.html"));
  EXPECT_TRUE(page.contains("Why do we sleep?"));
  EXPECT_TRUE(page.contains("brightquillLms"));
}

// GoogleTest allows only letters, digits and underscores in these suffixes, so the name is kept
// apart from a version text such as "2004 4th Edition", which has blanks.
INSTANTIATE_TEST_SUITE_P(Versions, ScormMenuVersions,
                         ::testing::Values(VersionCase{"Scorm12", MessageAnswer::Yes, "1.2"},
                                           VersionCase{"Scorm2004", MessageAnswer::No, "2004 4th Edition"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScormMenuTest, WritesNothingWhenTheVersionQuestionIsCancelled) {
  openQuiz({"|essay|", "1. Why?", "url. ", "|end|", ""});
  dialogs.expectMessage(kVersionQuestion, MessageAnswer::Cancel);
  trigger("mnuExportScorm");
  // One record past kSaving is the version question itself, so no save dialog followed it.
  EXPECT_EQ(dialogs.records.size(), kSaving + 1);
  EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("week1.zip"))));
}

TEST_F(ScormMenuTest, ShowsTheChecksFindingsAsTestDoesAndWritesNoPackage) {
  // No line after the three choices names the right one, so the check has something to report
  // about this question.
  openQuiz({"|multiple choice|", "1. Which?", "a. x", "b. y", "c. z", "url. ", "mm. ", "|end|", ""});
  dialogs.expectMessage();
  trigger("mnuExportScorm");
  // The finding takes the place where the version question would stand, and nothing comes after
  // it. The assertion also guards the index used next.
  ASSERT_EQ(dialogs.records.size(), kSaving + 1);
  EXPECT_TRUE(dialogs.records[kSaving].text.contains(QStringLiteral("multiple choice question")));
}

class ScormPageTexts : public ::testing::TestWithParam<const char*> {};

TEST_P(ScormPageTexts, EveryTextHasATranslation) {
  QTranslator translator;
  // The translator is asked directly and never installed. A failed load ends the test here, as
  // otherwise each text would be reported as untranslated.
  ASSERT_TRUE(
      translator.load(QStringLiteral(BIN_DIR "/translations/brightquill_%1.qm").arg(QLatin1String(GetParam()))));
  // translate() returns an empty string when it has no entry, not the source text, so a text
  // missing from the language file shows up as empty.
  for (const creator::WebPageText& text : creator::ScormPageTexts())
    EXPECT_FALSE(translator.translate(text.context, text.source, text.comment).isEmpty())
        << text.context << " \"" << text.source << "\"";
}

INSTANTIATE_TEST_SUITE_P(Languages, ScormPageTexts, ::testing::Values("de", "fr", "es"));

TEST(ScormPageScript, AsksOnlyForTextsThePackageGives) {
  QFile script(QStringLiteral(":/web/scorm.js"));
  ASSERT_TRUE(script.open(QIODevice::ReadOnly));
  QSet<QString> given;
  for (const creator::WebPageText& text : creator::ScormPageTexts()) given.insert(QLatin1String(text.key));
  // Every text the script names ('lms...') is given, and every text given is named.
  static const QRegularExpression kNamed(QStringLiteral(R"re('(lms[A-Z][A-Za-z]*)')re"));
  // A set, because the script may name one text several times. The capture leaves out the quotes,
  // so 'lmsDone' would be collected as lmsDone, the form in which the keys are given.
  QSet<QString> named;
  // The loop header has no step: next() in the body moves the iterator on, and without it the loop
  // would not end.
  for (auto it = kNamed.globalMatch(QString::fromUtf8(script.readAll())); it.hasNext();)
    named.insert(it.next().captured(1));
  // Equality checks both directions at once: a name without a text leaves the script asking for
  // nothing, and a text without a name is dead weight.
  EXPECT_EQ(named, given);
}

}  // namespace
