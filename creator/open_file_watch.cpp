/*
 * Compares stamps of one file to tell the window's own version from a foreign one. Watcher events
 * only prompt a fresh look at the disk; the decision rests on own_ and reported_. After each read
 * or write of its own the window must call takeAsOwn, or that version is signalled as foreign.
 */
#include "creator/open_file_watch.h"

#include <QFileInfo>

namespace creator {

OpenFileWatch::OpenFileWatch(QObject* parent) : QObject(parent) {
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &OpenFileWatch::checkForChange);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &OpenFileWatch::checkForChange);
}

OpenFileWatch::Stamp OpenFileWatch::StampOf(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return {};
  return {true, info.size(), info.lastModified(), info.birthTime(), info.metadataChangeTime()};
}

void OpenFileWatch::watch(const QString& path) {
  // The watcher warns when told to remove an empty list, hence the tests.
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  path_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
  takeAsOwn();
  if (path_.isEmpty()) return;
  watcher_.addPath(QFileInfo(path_).absolutePath());
  rewatch();
}

void OpenFileWatch::takeAsOwn() {
  own_ = StampOf(path_);
  reported_ = own_;
}

bool OpenFileWatch::isWatched(const QString& path) const {
  return !path_.isEmpty() && QFileInfo(path).absoluteFilePath() == path_;
}

bool OpenFileWatch::changedOnDisk() const {
  if (path_.isEmpty()) return false;
  const Stamp now = StampOf(path_);
  // A file that is gone holds no change a save could overwrite.
  return now.exists && now != own_;
}

void OpenFileWatch::rewatch() {
  if (QFileInfo::exists(path_) && !watcher_.files().contains(path_)) watcher_.addPath(path_);
}

void OpenFileWatch::checkForChange() {
  if (path_.isEmpty()) return;
  rewatch();
  const Stamp now = StampOf(path_);
  // Reporting leaves own_ alone, so changedOnDisk stays true after the signal until takeAsOwn is
  // called.
  if (!now.exists || now == own_ || now == reported_) return;
  reported_ = now;
  Q_EMIT changedElsewhere(path_);
}

}  // namespace creator
