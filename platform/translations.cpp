/*
 * Loads Qt's catalogue and the programs' own as translators on the application object.
 */
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/program_data.h"

namespace platform {

namespace {

// The translator belongs to the application, which removes it when it ends.
bool Install(const QLocale& locale, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  // For a de_AT locale, load() can fall back from "brightquill_de_AT.qm" to "brightquill_de.qm".
  if (translator->load(locale, name, QStringLiteral("_"), folder) && QCoreApplication::installTranslator(translator))
    return true;
  delete translator;
  return false;
}

}  // namespace

bool LoadTranslations(const QString& dataFolder, const QLocale& locale) {
  if (!QCoreApplication::instance()) return false;
  // The result is dropped on purpose: a missing Qt catalogue must not stop the programs' own from
  // loading or change what is returned.
  Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return Install(locale, QStringLiteral("brightquill"),
                 QDir(dataFolder).filePath(QLatin1String(kTranslationsFolderName)));
}

bool LoadTranslations() { return LoadTranslations(ProgramDataFolder()); }

}  // namespace platform
