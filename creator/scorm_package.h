#pragma once
// The quiz as a SCORM package that any learning platform imports: the web
// page (with the script that talks to the platform) as the one SCO, its
// attachments as files beside it, and imsmanifest.xml, in one zip. Shared by
// `quizmake --export-scorm` and the File menu.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace creator {

enum class ScormVersion { Scorm12, Scorm2004 };

struct ScormOptions {
  ScormVersion version = ScormVersion::Scorm12;
  QString title;     // empty: the quiz file's name
  QString language;  // as the web page's
  // Extra time for every student the package is given to ("25",
  // "unlimited"), handed to the page as the platform's launch data; empty
  // for none.
  QString extraTime;
};

struct ScormExport {
  std::optional<QByteArray> package;  // the zip; nothing when there is none
  QString failure;                    // why there is none, for people
  QStringList leftOut;                // as the web page's report
  int exitCode() const;               // as the web page's
};

struct WebPageText;

// The texts of the package page's own script (web/scorm.js), beyond the
// page's.
std::vector<WebPageText> ScormPageTexts();

// "1.2" or "2004"; nothing for any other text.
std::optional<ScormVersion> ScormVersionNamed(const QString& name);

// The page that the package launches.
inline constexpr char kScormLaunchFile[] = "index.html";

ScormExport BuildScormPackage(const QString& quizPath, const ScormOptions& options, const QString& dataFolder);

// Builds the package and writes it to `outPath` atomically.
ScormExport ExportScormPackage(const QString& quizPath, const QString& outPath, const ScormOptions& options,
                               const QString& dataFolder);

// The manifest of a package holding `files` (the launch file among them);
// `launchData`, when given, is what the platform hands the page at launch.
QByteArray ScormManifest(ScormVersion version, const QString& identifier, const QString& title,
                         const QStringList& files, const QString& launchData = QString());

}  // namespace creator
