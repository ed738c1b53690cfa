// The web export of the sample quiz, its attachments converted, beside reading
// the quiz once with the player's readers; and the size of the page's own code
// and styles, which every exported page carries.

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "creator/web_export.h"
#include "platform/program_data.h"
#include "quizfile/quiz_dump.h"
#include "quizfile/section_kind.h"

namespace {

QString SampleQuiz() { return QCoreApplication::applicationDirPath() + QStringLiteral("/samples/solar_system.thq"); }

void BM_ReadSampleOnce(benchmark::State& state) {
  for (auto _ : state) {
    const quizfile::ScanResult scan = quizfile::ScanQuizSections(SampleQuiz());
    benchmark::DoNotOptimize(quizfile::DumpQuiz(SampleQuiz(), scan));
  }
}
BENCHMARK(BM_ReadSampleOnce)->Unit(benchmark::kMillisecond);

// Every language, as the command and the menu export by default.
void BM_ExportSample(benchmark::State& state) {
  qint64 bytes = 0;
  for (auto _ : state) {
    const creator::WebExport exported = creator::BuildWebPage(SampleQuiz(), QString(), platform::ProgramDataFolder());
    bytes = exported.page ? exported.page->toUtf8().size() : 0;
  }
  state.counters["page_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ExportSample)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const qsizetype code = creator::WebPageCode().size();
  std::printf("web page code and styles without quiz and media: %.1f KB (goal: at most 60 KB)\n", code / 1024.0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
