// Replace, RemoveTabs and Find Next on a 1 MB quiz in the real editor,
// shown on the offscreen platform so that the view lays its text out as it
// would on screen.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <deque>

#include "creator/edit_commands.h"
#include "creator/editor.h"
#include "creator/quiz_file_io.h"
#include "creator/text_edits.h"

namespace {

constexpr int kLines = 10'000;
constexpr int kLineLength = 100;  // with its line break: 10,000 lines make 1 MB

// Every line holds one tab and one "Mercury"; "Neptune" comes once, at the end.
QString BigQuiz() {
  QString text;
  text.reserve(kLines * kLineLength + 16);
  for (int i = 1; i <= kLines; ++i) {
    QString line = QStringLiteral("%1.\tWhich planet is closest to the Sun? Mercury, say the books").arg(i, 5);
    line += QString(kLineLength - 1 - line.size(), u'.');
    text += line;
    text += u'\n';
  }
  text += QStringLiteral("Neptune");
  return text;
}

// Answers the input boxes in turn and says No to every question.
class AnsweringDialogs : public platform::DialogService {
 public:
  std::deque<QString> answers;
  platform::MessageAnswer showMessage(const QString&, const QString&, platform::MessageButtons, platform::MessageIcon,
                                      std::optional<platform::MessageAnswer>) override {
    return platform::MessageAnswer::No;
  }
  std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
    if (answers.empty()) return std::nullopt;
    QString answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void beep() override {}
  std::optional<QString> openFile(const platform::FileDialogRequest&) override { return std::nullopt; }
  std::optional<QString> saveFile(const platform::FileDialogRequest&) override { return std::nullopt; }
};

// The editor in a window with the Edit menu, as the creator builds them.
struct Creator {
  Creator() {
    for (const char* name : {"mnuCut", "mnuCopy", "mnuPaste", "mnuDelete", "mnuFind", "mnuNext", "mnuReplace"})
      menu.addAction(QString::fromLatin1(name))->setObjectName(QString::fromLatin1(name));
    editor.resize(800, 600);
    editor.show();
    // Made once the menu holds its items, which it looks up by name; the menu owns it.
    new creator::EditCommands(&menu, &editor, dialogs, &menu);
  }
  void trigger(const char* name) { menu.findChild<QAction*>(QString::fromLatin1(name))->trigger(); }
  void load(const QString& text) {
    editor.setText(text);
    QApplication::processEvents();
  }

  AnsweringDialogs dialogs;
  creator::QuizEditor editor;
  QMenu menu;
};

void BM_Replace10000In1MB(benchmark::State& state) {
  Creator creator;
  const QString quiz = BigQuiz();
  for (auto _ : state) {
    state.PauseTiming();
    creator.load(quiz);
    creator.dialogs.answers = {QStringLiteral("mercury"), QStringLiteral("Venus")};
    state.ResumeTiming();
    creator.trigger("mnuReplace");
    QApplication::processEvents();
  }
  if (creator.editor.text().count(QStringLiteral("Venus")) != kLines) state.SkipWithError("wrong replacement count");
}

void BM_RemoveTabs10000In1MB(benchmark::State& state) {
  Creator creator;
  const QString quiz = BigQuiz();
  for (auto _ : state) {
    state.PauseTiming();
    creator.load(quiz);
    state.ResumeTiming();
    creator::RemoveTabs(creator.editor);
    QApplication::processEvents();
  }
  if (creator.editor.text().contains(u'\t')) state.SkipWithError("a tab is left");
}

// One F3 from the top that has to cross the whole document to its last line.
void BM_FindNextAcross1MB(benchmark::State& state) {
  Creator creator;
  creator.load(BigQuiz());
  creator.dialogs.answers = {QStringLiteral("neptune")};
  creator.trigger("mnuFind");
  for (auto _ : state) {
    state.PauseTiming();
    creator.editor.setCaret(0);
    state.ResumeTiming();
    creator.trigger("mnuNext");
    QApplication::processEvents();
  }
  if (creator.editor.selectedText() != QStringLiteral("Neptune")) state.SkipWithError("not found");
}

// Loading and saving 10 MB as Open and Save do it, each beside its floor:
// the file read and decoded once, the text encoded and written once.
QString TenMegabytes() {
  QString text;
  while (text.size() < 10'000'000) text += BigQuiz();
  return creator::SavedFileText(text);  // CR LF line ends, as a save writes them
}

QString TenMegabyteFile(QTemporaryDir& folder) {
  const QString path = folder.filePath(QStringLiteral("ten.thq"));
  creator::WriteQuizFile(path, TenMegabytes());
  return path;
}

void BM_OpenFloor10MB(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = TenMegabyteFile(folder);
  for (auto _ : state) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("cannot read");
    benchmark::DoNotOptimize(QString::fromUtf8(file.readAll()));
  }
}

void BM_Open10MB(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = TenMegabyteFile(folder);
  Creator creator;
  for (auto _ : state) {
    const creator::ReadResult read = creator::ReadQuizFile(path);
    if (!read.text) state.SkipWithError("cannot read");
    creator.editor.setFileText(*read.text);
    QApplication::processEvents();
  }
}

void BM_SaveFloor10MB(benchmark::State& state) {
  QTemporaryDir folder;
  const QString text = TenMegabytes();
  for (auto _ : state) {
    QFile file(folder.filePath(QStringLiteral("floor.thq")));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) state.SkipWithError("cannot write");
  }
}

void BM_Save10MB(benchmark::State& state) {
  QTemporaryDir folder;
  Creator creator;
  creator.load(creator::NormaliseLineBreaks(TenMegabytes()));
  for (auto _ : state)
    if (!creator::WriteQuizFile(folder.filePath(QStringLiteral("saved.thq")), creator.editor.fileText()).ok)
      state.SkipWithError("cannot write");
}

BENCHMARK(BM_OpenFloor10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFloor10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Replace10000In1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveTabs10000In1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindNextAcross1MB)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
