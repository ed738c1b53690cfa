#pragma once
// One web page that plays a quiz in any browser, offline: the page's script
// and styles, the quiz as the player's readers give it, its attachments
// converted for browsers, its more-information pages and the page's texts in
// every shipped language, all inside one HTML file. Shared by
// `quizmake --export-web` and the File menu.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace creator {

// A file that goes beside the page, named relative to it.
struct WebFile {
  QString name;
  QByteArray bytes;
};

struct WebExport {
  // The whole page; nothing when the quiz cannot be read or holds no question.
  std::optional<QString> page;
  // The attachments, when they go beside the page rather than into it.
  std::vector<WebFile> files;
  // Why there is no page, for people.
  QString failure;
  // One line per attachment or page that the page goes without, with the
  // question it belongs to and why.
  QStringList leftOut;
  // 0 everything carried over, 1 something left out, 2 no page (the exit
  // codes of the GIFT conversions).
  int exitCode() const;
};

// The languages a page can speak, English first.
QStringList WebPageLanguages();

// Builds the page for the quiz at `quizPath`. With `language` ("de") the page
// speaks that language only; empty, the browser's language chooses among all.
// `dataFolder` holds the translations and the player's help files.
WebExport BuildWebPage(const QString& quizPath, const QString& language, const QString& dataFolder);

// Builds the page and writes it to `outPath` atomically. A failed write
// leaves no page and gives its reason as the failure.
WebExport ExportWebPage(const QString& quizPath, const QString& outPath, const QString& language,
                        const QString& dataFolder);

// Every text the page speaks, by its key in the page's script, with the
// context, source and comment it is translated by.
struct WebPageText {
  const char* key;
  const char* context;
  const char* source;
  const char* comment;
};
std::vector<WebPageText> WebPageTexts();

// What a page inside another format (an LMS package) carries beyond the
// plain page.
struct WebPageOptions {
  QString language;  // as BuildWebPage's
  QString title;     // the main view's; empty, the quiz file's name
  // Attachments as files beside the page (WebExport::files), so that the
  // page stays small; the page then loads them from its own origin.
  bool mediaAsFiles = false;
  QString script;  // runs before the player's own
  QString style;   // follows the player's own
  std::vector<WebPageText> texts;
  QJsonObject lms;  // the script's settings, as the page's data.lms
};
WebExport BuildWebPage(const QString& quizPath, const WebPageOptions& options, const QString& dataFolder);

// The page's own script and styles inside the template, without quiz, media
// or texts: what every exported page carries.
QByteArray WebPageCode();

}  // namespace creator
