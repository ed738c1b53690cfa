#include "platform/help_service.h"

#include <algorithm>

#include <QFileInfo>
#include <QRect>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

namespace platform {

QString HelpFilePath(const QString& programFolder, const QString& fileName) {
  if (programFolder.endsWith(u'/') || programFolder.endsWith(u'\\')) return programFolder + fileName;
  return programFolder + u'/' + fileName;
}

namespace {

// Beside the window that asked, where there is room, but always whole on that
// window's screen: a help text cut off at the screen's edge cannot be read.
void PlaceBeside(QWidget& viewer, const QWidget& owner) {
  viewer.setWindowIcon(owner.windowIcon());
  QRect place(owner.geometry().topRight() + QPoint(16, 0), viewer.size());
  if (const QScreen* screen = owner.screen()) {
    const QRect room = screen->availableGeometry();
    place.moveRight(std::min(place.right(), room.right()));
    place.moveBottom(std::min(place.bottom(), room.bottom()));
    place.moveTopLeft(QPoint(std::max(place.left(), room.left()), std::max(place.top(), room.top())));
  }
  viewer.move(place.topLeft());
}

}  // namespace

HelpWindowService::~HelpWindowService() {
  for (auto& [file, viewer] : viewers_) delete viewer.data();
}

void HelpWindowService::showContents(const QString& helpFile, QWidget* owner) {
  QPointer<QTextBrowser>& viewer = viewers_[helpFile];
  if (!viewer) {
    // A top-level window of its own, like a separate help program: it stays
    // when the window that asked for it closes.
    viewer = new QTextBrowser;
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setObjectName(QStringLiteral("helpViewer"));
    viewer->setOpenExternalLinks(true);
    viewer->resize(720, 600);
    if (owner) PlaceBeside(*viewer, *owner->window());
  }
  const QFileInfo info(helpFile);
  if (info.isFile()) {
    viewer->setSearchPaths({info.absolutePath()});
    viewer->setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
    viewer->setWindowTitle(viewer->documentTitle().isEmpty() ? info.fileName() : viewer->documentTitle());
  } else {
    viewer->setHtml(QStringLiteral("<h1>Help is not available</h1><p>The help file %1 could not be found.</p>")
                        .arg(helpFile.toHtmlEscaped()));
    viewer->setWindowTitle(QStringLiteral("Help"));
  }
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

void HelpWindowService::quit(const QString& helpFile) {
  const auto it = viewers_.find(helpFile);
  if (it == viewers_.end()) return;
  if (it->second) it->second->close();
  viewers_.erase(it);
}

QTextBrowser* HelpWindowService::viewerFor(const QString& helpFile) const {
  const auto it = viewers_.find(helpFile);
  return it == viewers_.end() ? nullptr : it->second.data();
}

}  // namespace platform
