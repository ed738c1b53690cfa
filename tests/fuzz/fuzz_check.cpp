// The creator's Test command on a quiz as its save writes it: the text the
// editor would hold, saved with CR LF, then every check its markers call for
// and the summary.

#include "creator/editor.h"
#include "creator/quiz_file_io.h"
#include "creator/test_command.h"
#include "fuzz_input.h"
#include "quizfile/line_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = quizfile::DecodeQuizText(
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  const QString saved = creator::SavedFileText(text);
  const QByteArray savedBytes = saved.toUtf8();
  const QString path = fuzzing::WriteInput(reinterpret_cast<const uint8_t*>(savedBytes.constData()),
                                           static_cast<size_t>(savedBytes.size()));
  quizfile::CollectingMessageSink sink;
  const creator::QuestionCounts counts = creator::RunSectionChecks(path, creator::MarkerFinderForText(saved), sink);
  creator::TestSummary(counts);
  return 0;
}
