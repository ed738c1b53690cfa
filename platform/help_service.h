#pragma once
// The help viewer: shows a program's help file and closes it again when the
// program no longer needs it.

#include <QLocale>
#include <QMargins>
#include <QString>
#include <map>
#include <QPointer>

class QWidget;
class QTextBrowser;
class QRect;
class QSize;
class QPoint;

namespace platform {

class HelpService {
 public:
  virtual ~HelpService() = default;
  // Shows `helpFile` at its start (context 0) on behalf of `owner`.
  virtual void showContents(const QString& helpFile, QWidget* owner) = 0;
  // Shows `helpFile` at the section named `topic` (an anchor of the file),
  // as F1 does for the window it is pressed in.
  virtual void showTopic(const QString& helpFile, const QString& topic, QWidget* owner) = 0;
  // The program no longer needs `helpFile`: a viewer showing it closes.
  virtual void quit(const QString& helpFile) = 0;
};

// `programFolder` + `fileName` ("quizplay.hlp", "quizmake.hlp"), with exactly
// one separator between them, whichever kind the folder ends with. The help
// in `locale`'s language takes its place where the folder holds it: for
// de_AT "quizplay.de_AT.hlp", else "quizplay.de.hlp", else the English file.
QString HelpFilePath(const QString& programFolder, const QString& fileName, const QLocale& locale = QLocale::system());

// Where the frame of a help viewer of `size` opens: to the right of `owner`
// (its frame), else to its left, and always inside `screen`, so that no part
// of it, the window manager's `frame` around `size` included, lies off the desktop.
QPoint HelpViewerPlace(const QRect& owner, const QSize& size, const QRect& screen, const QMargins& frame = {});

// An in-process window that shows the help file (HTML) in a QTextBrowser.
// Escape and Ctrl+W close it, as they close other programs' help windows.
class HelpWindowService : public HelpService {
 public:
  ~HelpWindowService() override;
  void showContents(const QString& helpFile, QWidget* owner) override;
  void showTopic(const QString& helpFile, const QString& topic, QWidget* owner) override;
  void quit(const QString& helpFile) override;
  // The open viewer of `helpFile`, if any.
  QTextBrowser* viewerFor(const QString& helpFile) const;

 private:
  std::map<QString, QPointer<QTextBrowser>> viewers_;
};

}  // namespace platform
