/*
 * Holds the latest answers in memory and writes them to a JSON file once typing pauses. Each
 * change passes through keep(), which restarts a timer; its timeout, or flush() at program end,
 * window close or destruction, hands the pending list to write(). load() reads the same file back
 * and treats a draft without answers as none, matching write(), which deletes the file in that
 * case.
 */
#include "player/essay_drafts.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <algorithm>

#include "platform/file_save.h"

namespace player {

namespace {

constexpr int kKeepDelayMs = 700;

// An empty list gives false, while an answer of blanks alone counts as an answer.
bool HoldsAnAnswer(const QStringList& answers) {
  return std::any_of(answers.begin(), answers.end(), [](const QString& answer) { return !answer.isEmpty(); });
}

QByteArray DraftBytes(const QString& quizPath, const QStringList& answers) {
  const QJsonObject draft{{QStringLiteral("quiz"), quizPath},
                          {QStringLiteral("saved"), QDateTime::currentDateTime().toString(Qt::ISODate)},
                          {QStringLiteral("answers"), QJsonArray::fromStringList(answers)}};
  return QJsonDocument(draft).toJson(QJsonDocument::Indented);
}

}  // namespace

EssayDrafts::EssayDrafts(const QString& quizPath, const QString& folder, QObject* parent)
    : QObject(parent),
      folder_(folder),
      quizPath_(QFileInfo(quizPath).absoluteFilePath()),
      filePath_(QDir(folder).filePath(FileNameFor(quizPath))) {
  delay_.setSingleShot(true);
  delay_.setInterval(kKeepDelayMs);
  connect(&delay_, &QTimer::timeout, this, [this] { write(pending_); });
  // A window still open when the program ends is not always destroyed.
  connect(qApp, &QCoreApplication::aboutToQuit, this, &EssayDrafts::flush);
}

EssayDrafts::~EssayDrafts() {
  // Nobody is left to show a failure.
  blockSignals(true);
  flush();
}

QString EssayDrafts::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/essay drafts");
}

QString EssayDrafts::FileNameFor(const QString& quizPath) {
  const QFileInfo quiz(quizPath);
  // Sixteen hex digits keep 64 bits of the hash. For "unit.1.quiz" the name is "unit.1-", those
  // digits and ".json".
  const QByteArray hash =
      QCryptographicHash::hash(quiz.absoluteFilePath().toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  return quiz.completeBaseName() + u'-' + QString::fromLatin1(hash) + QStringLiteral(".json");
}

std::optional<EssayDraft> EssayDrafts::load() const {
  QFile file(filePath_);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Content that is not valid JSON gives an empty object, so it ends as no draft below.
  const QJsonObject draft = QJsonDocument::fromJson(file.readAll()).object();
  QStringList answers;
  for (const QJsonValue& answer : draft.value(QStringLiteral("answers")).toArray()) answers.append(answer.toString());
  if (!HoldsAnAnswer(answers)) return std::nullopt;
  return EssayDraft{QDateTime::fromString(draft.value(QStringLiteral("saved")).toString(), Qt::ISODate), answers};
}

void EssayDrafts::remove() {
  // The timer must stop too, or a waiting write would bring the deleted file back.
  delay_.stop();
  pending_.clear();
  QFile::remove(filePath_);
}

void EssayDrafts::keep(const QStringList& answers) {
  pending_ = answers;
  // Starting a running timer restarts it: changes at 0, 300 and 600 ms give one write at about
  // 1300 ms.
  delay_.start();
}

bool EssayDrafts::flush() {
  // The running timer marks waiting answers, so flushing at program end and again in the
  // destructor writes them once.
  if (!delay_.isActive()) return true;
  delay_.stop();
  return write(pending_);
}

bool EssayDrafts::write(const QStringList& answers) {
  // With every answer gone there is nothing to bring back.
  if (!HoldsAnAnswer(answers)) {
    QFile::remove(filePath_);
    return true;
  }
  QString reason;
  // mkpath also succeeds when the folder already exists.
  if (QDir().mkpath(folder_)) {
    // A draft that cannot be written whole leaves the one before it as it was.
    const platform::SaveResult saved = platform::SaveWholeFile(filePath_, DraftBytes(quizPath_, answers));
    if (saved.ok) return true;
    reason = saved.reason;
  } else {
    reason = tr("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder_));
  }
  if (!failureReported_) {
    failureReported_ = true;
    Q_EMIT writeFailed(reason);
  }
  return false;
}

}  // namespace player
