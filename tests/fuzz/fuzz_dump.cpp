// The player's reading of a quiz as `quizplay --dump` does it: the scan, then
// every reader, then the JSON it prints.

#include <QJsonDocument>

#include "fuzz_input.h"
#include "quizfile/quiz_dump.h"
#include "quizfile/section_kind.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzing::WriteInput(data, size);
  const quizfile::ScanResult scan = quizfile::ScanQuizSections(path);
  if (scan.error) return 0;
  QJsonDocument(quizfile::DumpQuiz(path, scan)).toJson(QJsonDocument::Indented);
  return 0;
}
