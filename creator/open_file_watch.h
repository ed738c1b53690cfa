#pragma once
// Watches the quiz file the window has open, so that another program's save
// (a second creator on the same file) is noticed instead of being overwritten
// unawares. The window's own saves are told to it and never count as a
// change.

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace creator {

class OpenFileWatch : public QObject {
  Q_OBJECT
 public:
  explicit OpenFileWatch(QObject* parent = nullptr);

  // Starts watching `path` as it is on disk now; empty stops watching.
  void watch(const QString& path);
  // The window has just written or read the watched file: what is on disk
  // now is its own.
  void takeAsOwn();
  bool isWatched(const QString& path) const;
  // The watched file differs from what the window last read or wrote.
  bool changedOnDisk() const;

 Q_SIGNALS:
  // Another program changed the watched file (it exists and differs).
  void changedElsewhere(const QString& path);

 private:
  // What tells one version of a file from the next without reading it: a
  // save by rename gives a new file, a save in place a new time or size.
  struct Stamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QDateTime born;
    QDateTime metadataChanged;
    bool operator==(const Stamp&) const = default;
  };
  static Stamp StampOf(const QString& path);
  // A save by rename ends the watch on the old file; the folder's watch sees
  // the new one come.
  void rewatch();
  void checkForChange();

  QFileSystemWatcher watcher_;
  QString path_;
  Stamp own_;
  // The last change reported, so that the several events of one save make
  // one signal.
  Stamp reported_;
};

}  // namespace creator
