// A GIFT file from anywhere through the import and back: the reader and its
// mapping, the imported quiz through the player's readers as `--dump` runs
// them, then the export of that quiz and the reading of the GIFT it writes.

#include <QJsonDocument>

#include "fuzz_input.h"
#include "quizfile/gift/gift_mapping.h"
#include "quizfile/gift/gift_reader.h"
#include "quizfile/quiz_dump.h"
#include "quizfile/section_kind.h"

namespace {

void ReadQuizBack(const QString& path) {
  const quizfile::ScanResult scan = quizfile::ScanQuizSections(path);
  if (scan.error) return;
  QJsonDocument(quizfile::DumpQuiz(path, scan)).toJson(QJsonDocument::Indented);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const quizfile::GiftImport imported = quizfile::ImportGift(bytes);
  imported.report.lines();
  if (!imported.quizText) return 0;

  const QByteArray quizBytes = imported.quizText->toUtf8();
  const QString path = fuzzing::WriteInput(reinterpret_cast<const uint8_t*>(quizBytes.constData()),
                                           static_cast<size_t>(quizBytes.size()));
  ReadQuizBack(path);
  const quizfile::GiftExport exported = quizfile::ExportGift(path);
  exported.report.lines();
  if (exported.giftText) quizfile::ImportGift(*exported.giftText);
  return 0;
}
