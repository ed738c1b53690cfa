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

QPoint HelpViewerPlace(const QRect& owner, const QSize& size, const QRect& screen) {
  constexpr int kGap = 16;
  int left = owner.right() + 1 + kGap;
  if (left + size.width() > screen.right() + 1) left = owner.left() - kGap - size.width();
  if (left < screen.left()) left = screen.right() + 1 - size.width();
  left = std::max(left, screen.left());
  const int top = std::max(std::min(owner.top(), screen.bottom() + 1 - size.height()), screen.top());
  return {left, top};
}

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
    if (owner) {
      const QWidget* window = owner->window();
      const QRect screen = window->screen()->availableGeometry();
      viewer->resize(viewer->size().boundedTo(screen.size()));
      viewer->move(HelpViewerPlace(window->frameGeometry(), viewer->size(), screen));
    }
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
