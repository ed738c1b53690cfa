#pragma once
// The programs' texts in the user's language: the translation of the system
// locale (LANG, LC_ALL, LC_MESSAGES, LANGUAGE) from the program data's
// translations folder, and Qt's own for the standard dialog buttons. English
// is the source: without a translation the programs speak it unchanged.

#include <QLocale>
#include <QString>

namespace platform {

// The folder of the .qm files inside the program data folder.
inline constexpr char kTranslationsFolderName[] = "translations";

// Installs, into the running application, the translations of `locale` that
// exist: ours from `dataFolder`'s translations folder, Qt's from its own.
// Returns whether ours was found. Needs an application object.
bool LoadTranslations(const QString& dataFolder, const QLocale& locale = QLocale::system());

// The same for the running program's data folder.
bool LoadTranslations();

}  // namespace platform
