#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include "doubles/recording_services.h"
#include "doubles/scripted_dialogs.h"
#include "doubles/temp_quiz.h"
#include "player/essay_drafts.h"
#include "player/question_windows.h"

using namespace player;
using platform::MessageAnswer;
using testing_doubles::CrLfLines;

namespace {

const QString kCloseQuestion =
    QStringLiteral("Did you print your answers or paste them to the clipboard? Click no for another chance.");
const QString kQuiz = CrLfLines({"|essay|", "1. Sun?", "2. Moon?", "|end|"});

QString KeptQuestionAt(const QDateTime& saved) {
  const QLocale locale;
  return QStringLiteral("Your essay answers from ") + locale.toString(saved.date(), QLocale::ShortFormat) + u' ' +
         locale.toString(saved.time(), QLocale::ShortFormat) +
         QStringLiteral(" were kept. Do you want to continue with them?");
}

// Points the user's data folder elsewhere for one test.
class DataHomeFor {
 public:
  explicit DataHomeFor(const QString& folder) : before_(qgetenv("XDG_DATA_HOME")) {
    qputenv("XDG_DATA_HOME", folder.toUtf8());
  }
  ~DataHomeFor() { qputenv("XDG_DATA_HOME", before_); }

 private:
  QByteArray before_;
};

class EssayDraftTest : public ::testing::Test {
 protected:
  void SetUp() override { context_.quizPath = folder_.write("quiz.thq", kQuiz); }
  void TearDown() override { delete window_.data(); }

  void open() {
    window_ = CreateEssayWindow(services_);
    window_->show();
  }
  bool closeAnsweringYes() {
    dialogs_.expectMessage(kCloseQuestion, MessageAnswer::Yes);
    const bool closed = window_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closed;
  }
  template <typename T>
  T* child(const char* name) {
    T* found = window_->findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(found) << name;
    return found;
  }
  QPlainTextEdit* answerBox() { return child<QPlainTextEdit>("txtAnswer"); }
  void type(const QString& text) { QTest::keyClicks(answerBox(), text); }
  QString draftPath() const {
    return QDir(EssayDrafts::DefaultFolder()).filePath(EssayDrafts::FileNameFor(context_.quizPath));
  }
  // Types two answers and closes; the draft keeps them.
  void answerAndClose() {
    open();
    type("Hot");
    child<QPushButton>("cmdNext")->click();
    type("Cold");
    ASSERT_TRUE(closeAnsweringYes());
    ASSERT_TRUE(QFile::exists(draftPath()));
  }

  testing_doubles::TempQuizFolder folder_;
  QuizContext context_;
  testing_doubles::ScriptedDialogs dialogs_;
  testing_doubles::RecordingHelp help_;
  testing_doubles::RecordingLauncher launcher_;
  testing_doubles::RecordingMediaFactory media_;
  PlayerServices services_{context_, dialogs_, help_, launcher_, media_.factory(), QString(), QString(), nullptr, {}};
  QPointer<QWidget> window_;
};


TEST_F(EssayDraftTest, TheDraftIsWrittenWhileTheStudentTypes) {
  open();
  EXPECT_FALSE(QFile::exists(draftPath()));
  type("Hot");
  // Written after a short pause, without closing the window.
  EXPECT_TRUE(QTest::qWaitFor([this] { return QFile::exists(draftPath()); }, 5000));
  const std::optional<EssayDraft> draft = EssayDrafts(context_.quizPath).load();
  ASSERT_TRUE(draft);
  EXPECT_EQ(draft->answers, (QStringList{"Hot", ""}));
  EXPECT_LE(draft->saved.secsTo(QDateTime::currentDateTime()), 60);
  EXPECT_TRUE(closeAnsweringYes());
}

TEST_F(EssayDraftTest, ReopeningWithYesBringsTheAnswersBack) {
  answerAndClose();
  const QDateTime saved = EssayDrafts(context_.quizPath).load()->saved;
  dialogs_.expectMessage(KeptQuestionAt(saved), MessageAnswer::Yes);
  open();
  const testing_doubles::DialogRecord& question = dialogs_.last();
  EXPECT_EQ(question.buttons, platform::MessageButtons::YesNo);
  EXPECT_EQ(question.title, player::kPlayerTitle);
  EXPECT_EQ(answerBox()->toPlainText(), "Hot");
  child<QScrollBar>("HScroll1")->setValue(2);
  EXPECT_EQ(answerBox()->toPlainText(), "Cold");
  EXPECT_TRUE(QFile::exists(draftPath()));
}

TEST_F(EssayDraftTest, ReopeningWithNoStartsEmptyAndRemovesTheDraft) {
  answerAndClose();
  dialogs_.expectMessage(QString(), MessageAnswer::No);
  open();
  EXPECT_TRUE(dialogs_.last().text.startsWith("Your essay answers from "));
  EXPECT_EQ(answerBox()->toPlainText(), "");
  EXPECT_FALSE(QFile::exists(draftPath()));
  ASSERT_TRUE(closeAnsweringYes());
  open();  // nothing is asked any more
  EXPECT_EQ(answerBox()->toPlainText(), "");
}

TEST_F(EssayDraftTest, TheCloseQuestionDefaultsToNo) {
  open();
  dialogs_.expectMessage(kCloseQuestion, MessageAnswer::No);
  EXPECT_FALSE(window_->close());
  EXPECT_EQ(dialogs_.last().defaultButton, MessageAnswer::No);
}

TEST_F(EssayDraftTest, ADraftThatCannotBeWrittenIsReportedOnceInTheWindow) {
  // The data folder lies below a regular file, so no folder can be made there.
  const QString blocker = folder_.write("blocker", "x");
  const DataHomeFor dataHome(blocker + "/data");
  open();
  type("Hot");
  QLabel* status = nullptr;
  EXPECT_TRUE(QTest::qWaitFor([&] { return (status = window_->findChild<QLabel*>("lblDraftStatus")) != nullptr; },
                              5000));
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->text().startsWith("Your answers cannot be kept in a draft")) << status->text().toStdString();
  type(" and bright");
  QTest::qWait(1500);  // a second failed write, which must stay quiet
  EXPECT_EQ(window_->findChildren<QLabel*>("lblDraftStatus").size(), 1);
  EXPECT_TRUE(dialogs_.records.empty()) << "no box per keystroke";
  EXPECT_EQ(answerBox()->toPlainText(), "Hot and bright");
  EXPECT_TRUE(closeAnsweringYes());
}

TEST(EssayDraftNames, TwoQuizzesOfOneNameInDifferentFoldersKeepSeparateDrafts) {
  const QString first = EssayDrafts::FileNameFor("/home/a/unit 1/quiz.thq");
  EXPECT_NE(first, EssayDrafts::FileNameFor("/home/a/unit 2/quiz.thq"));
  EXPECT_EQ(first, EssayDrafts::FileNameFor("/home/a/unit 1/../unit 1/quiz.thq"));
  EXPECT_TRUE(first.startsWith("quiz-")) << first.toStdString();
}

TEST(EssayDraftFile, ADraftWithoutAnyAnswerIsNoDraft) {
  testing_doubles::TempQuizFolder folder;
  EssayDrafts drafts(folder.path("quiz.thq"), folder.path("drafts"));
  drafts.keep({"first", ""});
  EXPECT_TRUE(drafts.flush());
  ASSERT_TRUE(drafts.load());
  EXPECT_EQ(drafts.load()->answers, (QStringList{"first", ""}));
  drafts.keep({"", ""});
  EXPECT_TRUE(drafts.flush());
  EXPECT_FALSE(drafts.load());
  EXPECT_FALSE(QFile::exists(drafts.filePath()));
}

}  // namespace
