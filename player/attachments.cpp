#include "player/attachments.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <optional>

#include "platform/attachment_type.h"
#include "platform/file_save.h"
#include "quizfile/text_rules.h"

namespace player {

namespace {

constexpr char kVideoHint[] =
    QT_TRANSLATE_NOOP("player::Attachments", "Use the media control to play the video associated with this question.");
constexpr char kLocateQuestion[] =
    QT_TRANSLATE_NOOP("player::Attachments",
                      "I could not find a web browser. Do you want to locate your browser file? Click No if "
                      "you do not have internet access.");
constexpr char kNeedsInternet[] = QT_TRANSLATE_NOOP("player::Attachments", "This feature requires internet access.");
constexpr char kDidNotWork[] = QT_TRANSLATE_NOOP("player::Attachments", "Sorry. Did not work.");
constexpr char kCouldNotBrowse[] = QT_TRANSLATE_NOOP("player::Attachments", "Could not browse file.");
//: %1 is the web address or the page's file.
constexpr char kNoBrowserOpened[] = QT_TRANSLATE_NOOP("player::Attachments", "No web browser could open %1.");
constexpr char kNotRemembered[] = QT_TRANSLATE_NOOP(
    "player::Attachments", "Your browser could not be remembered for the next time: %1 could not be written (%2).");

const QString kBrowserSettingName = QStringLiteral("browser.inf");

// xdg-open hands the page to the user's own default browser; x-www-browser is
// Debian's system-wide choice. With neither, the start fails and the user is
// asked to locate a browser.
QString DefaultBrowser() {
  for (const QString& name : {QStringLiteral("xdg-open"), QStringLiteral("x-www-browser")}) {
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty()) return found;
  }
  return QStringLiteral("xdg-open");
}

// The first line of the user's browser.inf, else of the system-wide one in the
// XDG config dirs; the default browser when neither exists or the one found is
// empty or unreadable, so that a damaged setting never stops the feature.
QString BrowserCommand() {
  QFile setting(QStandardPaths::locate(QStandardPaths::AppConfigLocation, kBrowserSettingName));
  if (setting.fileName().isEmpty() || !setting.open(QIODevice::ReadOnly)) return DefaultBrowser();
  const QString text = QString::fromUtf8(setting.readAll());
  const QString firstLine = text.left(text.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))));
  return quizfile::TrimBlanks(firstLine).isEmpty() ? DefaultBrowser() : firstLine;
}

// Written to the user's configuration folder. A failure is told, so that the
// user knows why the question comes again in the next run.
void RememberBrowser(PlayerServices& services, const QString& browser) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  const QString setting = QDir(folder).filePath(kBrowserSettingName);
  QString reason;
  if (!QDir().mkpath(folder))
    reason = QCoreApplication::translate("player::Attachments", "its folder could not be made");
  else
    reason = platform::SaveWholeFile(setting, (browser + QStringLiteral("\r\n")).toUtf8()).reason;
  if (reason.isEmpty()) return;
  services.dialogs.showMessage(
      QCoreApplication::translate("player::Attachments", kNotRemembered).arg(QDir::toNativeSeparators(setting), reason),
      kPlayerTitle, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

platform::FileDialogRequest LocateBrowserRequest() {
  return {QCoreApplication::translate("player::Attachments", "Locate your web browser"),
          //: Keep "|*": the part after "|" is the file pattern.
          QCoreApplication::translate("player::Attachments", "Program files|*"), QStringLiteral("/usr/bin"), QString(),
          QString()};
}

void ShowOk(PlayerServices& services, const QString& text) { services.dialogs.showMessage(text, kPlayerTitle); }

// A browser that starts may still fail to open the page (xdg-open finds no
// program for it and ends with an error status). The student hears of it
// once, from the start that failed.
platform::LaunchResult StartBrowser(PlayerServices& services, const QString& browser, const QString& target) {
  return services.launcher.start(browser, target, [&services, target] {
    ShowOk(services,
           QCoreApplication::translate("player::Attachments", kNoBrowserOpened).arg(QDir::toNativeSeparators(target)));
  });
}

// A browser that is missing, a folder or a file that cannot be run: the user
// can only mend it by locating another one.
bool NeedsLocating(int errorNumber) {
  return errorNumber == quizfile::kFileNotFound || errorNumber == quizfile::kPermissionDenied;
}

// The first start of this run. Returns the pending error number, or nullopt
// when the sequence stops quietly (declined or cancelled).
std::optional<int> StartFirstBrowser(PlayerServices& services, const QString& browserCommand, const QString& target) {
  QuizContext& context = services.context;
  platform::LaunchResult started = StartBrowser(services, browserCommand, target);
  context.browserTask = started.taskId;
  if (!NeedsLocating(started.errorNumber)) return started.errorNumber;

  const platform::MessageAnswer answer =
      services.dialogs.showMessage(QCoreApplication::translate("player::Attachments", kLocateQuestion), kPlayerTitle,
                                   platform::MessageButtons::YesNo, platform::MessageIcon::Question);
  if (answer != platform::MessageAnswer::Yes) {
    context.browserDeclined = true;
    return std::nullopt;
  }
  const std::optional<QString> chosen = services.dialogs.openFile(LocateBrowserRequest());
  if (!chosen) return std::nullopt;
  started = StartBrowser(services, *chosen, target);
  context.browserTask = started.taskId;
  if (started.errorNumber != 0)
    ShowOk(services, QCoreApplication::translate("player::Attachments", kDidNotWork));
  else
    RememberBrowser(services, *chosen);
  return started.errorNumber;
}

// A browser was started before. Started again while it runs, the browser
// hands the target to its open window; once it has been closed, a new one
// takes its place. A start that fails leaves browserTask naming the browser
// started last, so the next click tries again here and never asks to locate a
// browser, which only the first start of a run does.
int ReuseBrowser(PlayerServices& services, const QString& browserCommand, const QString& target) {
  QuizContext& context = services.context;
  const bool running = services.launcher.isRunning(context.browserTask);
  const platform::LaunchResult started = StartBrowser(services, browserCommand, target);
  if (!running && started.errorNumber == 0) context.browserTask = started.taskId;
  return started.errorNumber;
}

}  // namespace

void SetUpMediaControl(platform::MediaControl* mmControl) {
  mmControl->hide();
  mmControl->setNotify(false);
  mmControl->setWait(true);
  mmControl->setShareable(false);
}

void ClearAttachment(const AttachmentControls& controls) {
  if (controls.cmdPicture) controls.cmdPicture->hide();
  if (controls.mmControl) {
    controls.mmControl->hide();
    controls.mmControl->sendCommand(QStringLiteral("Close"));
  }
  // The video's hint goes with its video; a hint of the pointer stays.
  if (controls.lblInfo && controls.lblInfo->text() == QCoreApplication::translate("player::Attachments", kVideoHint))
    controls.lblInfo->clear();
}

void PrepareAttachment(PlayerServices& services, const AttachmentControls& controls, const QString& mediaFile) {
  ClearAttachment(controls);
  const QString fullName = InQuizFolder(services.context, mediaFile);
  if (mediaFile.isEmpty() || !QFileInfo::exists(fullName)) return;

  const platform::AttachmentType type = platform::AttachmentTypeOf(fullName);
  if (type.kind == platform::AttachmentKind::Picture && controls.cmdPicture) {
    controls.cmdPicture->show();
    services.context.pictureFile = mediaFile;
  } else if (type.kind == platform::AttachmentKind::Clip && controls.mmControl) {
    platform::MediaControl* media = controls.mmControl;
    media->show();
    media->setDeviceType(QLatin1String(type.deviceType));
    media->setFileName(fullName);
    media->sendCommand(QStringLiteral("Open"));
    media->sendCommand(QStringLiteral("Prev"));
    if (qstrcmp(type.deviceType, platform::kAviVideo) == 0 && controls.lblInfo)
      controls.lblInfo->setText(QCoreApplication::translate("player::Attachments", kVideoHint));
  }
}

// A browser, and xdg-open above all, takes a text without a scheme for a
// file's name, so a web address is given one.
void OpenMoreInformation(PlayerServices& services, const QString& target) {
  QuizContext& context = services.context;
  const QString trimmed = quizfile::TrimBlanks(target);
  context.infoTarget = trimmed.startsWith(QStringLiteral("www")) ? QStringLiteral("https://") + trimmed
                                                                 : InQuizFolder(context, trimmed);
  OpenInBrowser(services, context.infoTarget);
}

void OpenInBrowser(PlayerServices& services, const QString& target) {
  if (services.context.browserDeclined) {
    ShowOk(services, QCoreApplication::translate("player::Attachments", kNeedsInternet));
    return;
  }
  const QString browserCommand = BrowserCommand();
  const std::optional<int> pendingError = services.context.browserTask == 0
                                              ? StartFirstBrowser(services, browserCommand, target)
                                              : ReuseBrowser(services, browserCommand, target);
  if (pendingError && *pendingError != 0) {
    ShowOk(services, QString::number(*pendingError));
    ShowOk(services, QCoreApplication::translate("player::Attachments", kCouldNotBrowse));
  }
}

}  // namespace player
