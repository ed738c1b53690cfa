// Converting the sample quiz's attachments for a web page, each file on its
// own with its size before and after, beside reading the quiz once with the
// player's readers. The metafile sample, which the quiz does not name, is
// converted too, as the one picture drawn by a module.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <benchmark/benchmark.h>

#include "creator/web_media.h"
#include "quizfile/quiz_dump.h"
#include "quizfile/section_kind.h"

namespace {

QString SamplesFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/samples/"); }
QString SampleQuiz() { return SamplesFolder() + QStringLiteral("solar_system.thq"); }

void CollectMediaFiles(const QJsonValue& value, QStringList& files) {
  if (value.isArray())
    for (const QJsonValue& item : value.toArray()) CollectMediaFiles(item, files);
  if (!value.isObject()) return;
  const QJsonObject object = value.toObject();
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (it.key() == QLatin1String("mediaFile") && !it.value().toString().isEmpty() &&
        !files.contains(it.value().toString()))
      files << it.value().toString();
    CollectMediaFiles(it.value(), files);
  }
}

// The attachments the sample quiz names, in the order it names them.
QStringList SampleMediaFiles() {
  QStringList files;
  CollectMediaFiles(quizfile::DumpQuiz(SampleQuiz(), quizfile::ScanQuizSections(SampleQuiz())), files);
  files << QStringLiteral("pictures/moon.wmf");
  return files;
}

void ReadQuizOnce(benchmark::State& state) {
  for (auto _ : state) {
    const quizfile::ScanResult scan = quizfile::ScanQuizSections(SampleQuiz());
    benchmark::DoNotOptimize(quizfile::DumpQuiz(SampleQuiz(), scan));
  }
  state.counters["in_bytes"] = double(QFileInfo(SampleQuiz()).size());
}

void Convert(benchmark::State& state, const QString& file) {
  const QString path = SamplesFolder() + file;
  creator::WebMediaResult result;
  for (auto _ : state) result = creator::ConvertForWeb(path);
  if (!result.media) {
    state.SkipWithError(result.whyLeftOut.toStdString().c_str());
    return;
  }
  state.SetLabel(result.media->mimeType.toStdString());
  state.counters["in_bytes"] = double(QFileInfo(path).size());
  state.counters["out_bytes"] = double(result.media->bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::RegisterBenchmark("ReadSampleQuiz", ReadQuizOnce)->Unit(benchmark::kMillisecond);
  for (const QString& file : SampleMediaFiles())
    benchmark::RegisterBenchmark(("ConvertForWeb/" + file).toStdString().c_str(), [file](benchmark::State& state) {
      Convert(state, file);
    })->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
