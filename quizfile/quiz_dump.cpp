#include "quizfile/quiz_dump.h"

#include <QJsonArray>

#include "quizfile/quiz_settings.h"

namespace quizfile {

QJsonObject DumpQuiz(const QString& quizPath, const ScanResult& scan) {
  QJsonObject dump;
  QJsonArray kinds;
  for (SectionKind kind : scan.kinds) kinds.append(QString::fromLatin1(InfoFor(kind).name));
  dump.insert(QStringLiteral("scan"), kinds);

  // Every reader runs, whatever the scan found, exactly as its window would.
  for (const SectionKindInfo& info : AllSectionKinds())
    if (!info.listedOnlyWhenPresent || scan.contains(info.kind))
      dump.insert(QLatin1String(info.jsonKey), info.dump(quizPath));
  // Only a quiz with settings has the key, so every other dump keeps its bytes.
  CollectingMessageSink sink;
  const QuizSettings settings = ReadQuizSettings(quizPath, sink);
  if (settings.present()) {
    QJsonObject json = SettingsJson(settings);
    json.insert(QStringLiteral("messages"), QJsonArray::fromStringList(sink.messages));
    dump.insert(QStringLiteral("settings"), json);
  }
  return dump;
}

}  // namespace quizfile
