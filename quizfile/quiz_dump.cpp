#include "quizfile/quiz_dump.h"

#include <QJsonArray>

#include "quizfile/essay.h"
#include "quizfile/fill_in_blank.h"
#include "quizfile/matching.h"
#include "quizfile/multiple_choice.h"
#include "quizfile/true_false.h"

namespace quizfile {

QJsonObject DumpQuiz(const QString& quizPath, const ScanResult& scan) {
  QJsonObject dump;
  QJsonArray kinds;
  for (SectionKind kind : scan.kinds) kinds.append(QString::fromLatin1(InfoFor(kind).name));
  dump.insert(QStringLiteral("scan"), kinds);

  // Every reader runs, whatever the scan found, exactly as its window would.
  const std::pair<const char*, QJsonObject (*)(const QString&)> readers[] = {
      {"multipleChoice", &DumpMultipleChoiceSection}, {"trueFalse", &DumpTrueFalseSection},
      {"fillInBlank", &DumpFillInBlankSection},       {"essay", &DumpEssaySection},
      {"matching", &DumpMatchingSection},
  };
  for (const auto& [key, dumpSection] : readers) dump.insert(QLatin1String(key), dumpSection(quizPath));
  return dump;
}

}  // namespace quizfile
