/*
 * Round-trips an attempt through one small JSON file: save() writes the start and the seed as
 * text, load() parses them back, and remove() deletes the file.
 */
#include "player/attempt_record.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/file_save.h"
#include "player/essay_drafts.h"

namespace player {

namespace {

const QString kStarted = QStringLiteral("started");
const QString kSeed = QStringLiteral("seed");

}  // namespace

AttemptRecord::AttemptRecord(const QString& quizPath, const QString& folder)
    : folder_(folder),
      filePath_(QDir(folder).filePath(
          EssayDrafts::FileNameFor(quizPath).replace(QStringLiteral(".json"), QStringLiteral(".attempt.json")))) {}

std::optional<Attempt> AttemptRecord::load() const {
  QFile file(filePath_);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Text that does not parse gives an empty object, so the start comes out invalid and load()
  // returns nullopt; a seed that is missing or not a number reads as 0.
  const QJsonObject json = QJsonDocument::fromJson(file.read(4096)).object();
  Attempt attempt{QDateTime::fromString(json.value(kStarted).toString(), Qt::ISODateWithMs),
                  json.value(kSeed).toString().toULongLong()};
  if (!attempt.started.isValid()) return std::nullopt;
  return attempt;
}

bool AttemptRecord::save(const Attempt& attempt) const {
  if (!QDir().mkpath(folder_)) return false;
  // The seed is stored as text because a JSON number read as a double is exact only up to 2^53.
  const QJsonObject json{{kStarted, attempt.started.toUTC().toString(Qt::ISODateWithMs)},
                         {kSeed, QString::number(attempt.seed)}};
  return platform::SaveWholeFile(filePath_, QJsonDocument(json).toJson()).ok;
}

void AttemptRecord::remove() const { QFile::remove(filePath_); }

}  // namespace player
