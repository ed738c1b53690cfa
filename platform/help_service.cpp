/*
 * Finds a help file in the user's language and shows it in browser windows, one for each help file
 * name. showContents goes through showTopic, which makes a viewer if none is open, loads the page
 * and brings the window forward. Viewers delete themselves on closing, so the map's guarded
 * pointers turn null, and an entry can outlive its window until showTopic refills it or quit
 * erases it.
 */
#include "platform/help_service.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include "platform/accessible_names.h"
#include "platform/on_screen.h"

namespace platform {

QString HelpFilePath(const QString& programFolder, const QString& fileName, const QLocale& locale) {
  const QString folder = programFolder.endsWith(u'/') || programFolder.endsWith(u'\\') ? programFolder
                                                                                       : programFolder + u'/';
  const QFileInfo english(fileName);
  const QString language = locale.name().section(u'_', 0, 0);
  for (const QString& suffix : {locale.name(), language}) {
    // The C locale's name has no underscore, so both suffixes are "C" and the plain file is used.
    if (suffix.isEmpty() || suffix == u"C") continue;
    const QString translated = folder + english.completeBaseName() + u'.' + suffix + u'.' + english.suffix();
    if (QFileInfo(translated).isFile()) return translated;
  }
  return folder + fileName;
}

QPoint HelpViewerPlace(const QRect& owner, const QSize& size, const QRect& screen, const QMargins& frame) {
  constexpr int kGap = 16;
  const QSize framed = size.grownBy(frame);
  // QRect::right() is the last column inside, hence the + 1: an owner at 900, 400 wide, has
  // right() 1299 and gives 1316. A 720 wide frame would end at 2036, past a 1920 wide screen, so
  // it goes left, to 900 - 16 - 720 = 164.
  int left = owner.right() + 1 + kGap;
  if (left + framed.width() > screen.right() + 1) left = owner.left() - kGap - framed.width();
  // With room on neither side the viewer overlaps the owner, flush with the screen's right edge;
  // if it is wider than the screen, the left edge wins.
  if (left < screen.left()) left = screen.right() + 1 - framed.width();
  left = std::max(left, screen.left());
  const int top = std::max(std::min(owner.top(), screen.bottom() + 1 - framed.height()), screen.top());
  return {left, top};
}

namespace {

// A window's position is that of its frame, so the place found for the frame
// is where the viewer moves.
void PlaceBeside(QWidget& viewer, const QWidget& owner) {
  const QRect screen = owner.screen()->availableGeometry();
  // The viewer's own frame is known only once the window manager has framed
  // it; the owner's frame, from the same window manager, stands in for it.
  const QMargins frame = FrameAround(owner);
  // Shrinks before moving, because the place is worked out from the final size.
  viewer.resize(viewer.size().boundedTo(screen.size().shrunkBy(frame)));
  viewer.move(HelpViewerPlace(owner.frameGeometry(), viewer.size(), screen, frame));
}

QTextBrowser* NewViewer(QWidget* owner) {
  // A top-level window of its own, like a separate help program: it stays
  // when the window that asked for it closes.
  auto* viewer = new QTextBrowser;
  viewer->setAttribute(Qt::WA_DeleteOnClose);
  viewer->setObjectName(QStringLiteral("helpViewer"));
  SpeakAsDocument(viewer);
  viewer->setOpenExternalLinks(true);
  viewer->resize(720, 600);
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
    QObject::connect(new QShortcut(keys, viewer), &QShortcut::activated, viewer, &QWidget::close);
  if (owner) PlaceBeside(*viewer, *owner->window());
  return viewer;
}

}  // namespace

HelpWindowService::~HelpWindowService() {
  // Viewers have no parent to delete them; those already closed are null here, which delete
  // ignores.
  for (auto& [file, viewer] : viewers_) delete viewer.data();
}

void HelpWindowService::showContents(const QString& helpFile, QWidget* owner) { showTopic(helpFile, QString(), owner); }

void HelpWindowService::showTopic(const QString& helpFile, const QString& topic, QWidget* owner) {
  // A reference into the map, so the new viewer is stored by the assignment below.
  QPointer<QTextBrowser>& viewer = viewers_[helpFile];
  if (!viewer) viewer = NewViewer(owner);
  const QFileInfo info(helpFile);
  if (info.isFile()) {
    QUrl page = QUrl::fromLocalFile(info.absoluteFilePath());
    if (!topic.isEmpty()) page.setFragment(topic);
    viewer->setSearchPaths({info.absolutePath()});
    // The type is stated because a name ending in .hlp does not mark the page as HTML. The title
    // is read only after this load.
    viewer->setSource(page, QTextDocument::HtmlResource);
    viewer->setWindowTitle(viewer->documentTitle().isEmpty() ? info.fileName() : viewer->documentTitle());
  } else {
    viewer->setHtml(
        QCoreApplication::translate("platform::HelpViewer",
                                    "<h1>Help is not available</h1><p>The help file %1 could not be found.</p>")
            .arg(helpFile.toHtmlEscaped()));
    viewer->setWindowTitle(QCoreApplication::translate("platform::HelpViewer", "Help"));
  }
  KeepOnScreen(viewer);
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

void HelpWindowService::quit(const QString& helpFile) {
  const auto it = viewers_.find(helpFile);
  if (it == viewers_.end()) return;
  // The deletion that close() brings waits for the event loop, so the entry can go at once.
  if (it->second) it->second->close();
  viewers_.erase(it);
}

QTextBrowser* HelpWindowService::viewerFor(const QString& helpFile) const {
  const auto it = viewers_.find(helpFile);
  return it == viewers_.end() ? nullptr : it->second.data();
}

}  // namespace platform
