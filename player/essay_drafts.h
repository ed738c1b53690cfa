#pragma once
// Keeps the essay answers of one quiz in a draft file while the student types,
// so that neither closing the window nor the end of the program loses them.
// No widgets: the essay window feeds it answers and asks it for the draft.

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <optional>

namespace player {

struct EssayDraft {
  QDateTime saved;
  QStringList answers;
};

class EssayDrafts : public QObject {
  Q_OBJECT
 public:
  // The draft of the quiz at `quizPath`, in `folder`; by default the
  // "essay drafts" folder in the user's data folder.
  explicit EssayDrafts(const QString& quizPath, const QString& folder = DefaultFolder(), QObject* parent = nullptr);
  // Writes what is still waiting.
  ~EssayDrafts() override;

  static QString DefaultFolder();
  // The draft file's name: the quiz's name, for people, and a hash of its
  // full path, so that two quizzes of one name in different folders never
  // share a draft.
  static QString FileNameFor(const QString& quizPath);
  QString filePath() const { return filePath_; }

  // The kept draft, when there is one that holds at least one answer.
  std::optional<EssayDraft> load() const;
  void remove();

  // Keeps `answers` after a short pause, so that typing writes the file once
  // per burst rather than once per key.
  void keep(const QStringList& answers);
  // Writes the waiting answers now; true when nothing is left unwritten.
  bool flush();

 Q_SIGNALS:
  // The first write that fails, with the reason; later failures stay quiet.
  void writeFailed(const QString& reason);

 private:
  bool write(const QStringList& answers);

  QString folder_;
  QString quizPath_;
  QString filePath_;
  QStringList pending_;
  QTimer delay_;
  bool failureReported_ = false;
};

}  // namespace player
