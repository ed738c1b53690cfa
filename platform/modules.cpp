/*
 * Finds the program's plugin modules by short name and loads them through Qt. Each typed loader
 * goes through LoadAs, which gets the plain object from LoadModuleObject and then checks its
 * interface. Failure at any step comes back as a null module with a translated error, so callers
 * test the pointer first.
 */
#include "platform/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace platform {

namespace {

template <typename Module>
LoadedModule<Module> LoadAs(const QString& binaryFolder, const QString& name) {
  const LoadedModule<QObject> loaded = LoadModuleObject(binaryFolder, name);
  if (!loaded.module) return {nullptr, loaded.error};
  // The cast goes by the interface identifier declared in the plugin, so a file that loads but
  // declares a different one ends in the error below.
  if (auto* module = qobject_cast<Module*>(loaded.module)) return {module, QString()};
  return {nullptr,
          QCoreApplication::translate("platform::Modules", "The module %1 belongs to another version of Brightquill.")
              .arg(ModuleFile(binaryFolder, name))};
}

QString ModuleFileName(const QString& name) { return QStringLiteral("brightquill-%1.so").arg(name); }

QString InstalledModuleFolder(const QString& binaryFolder) {
  return QDir::cleanPath(binaryFolder + QStringLiteral("/" BRIGHTQUILL_MODULES_FROM_BINARIES));
}

}  // namespace

QString ModuleFile(const QString& binaryFolder, const QString& name) {
  const QString beside = QDir(binaryFolder).filePath(ModuleFileName(name));
  // A module beside the program wins over the installed one. The installed path is returned
  // unchecked, which is why LoadModuleObject tests the file again.
  if (QFileInfo(beside).isFile()) return beside;
  return QDir(InstalledModuleFolder(binaryFolder)).filePath(ModuleFileName(name));
}

LoadedModule<QObject> LoadModuleObject(const QString& binaryFolder, const QString& name) {
  const QString file = ModuleFile(binaryFolder, name);
  if (!QFileInfo(file).isFile())
    return {nullptr,
            QCoreApplication::translate("platform::Modules", "The module %1 is missing: it is neither in %2 nor in %3.")
                .arg(ModuleFileName(name), QDir::cleanPath(binaryFolder), InstalledModuleFolder(binaryFolder))};
  // The loader may go out of scope here: its destructor does not unload the plugin, and Qt keeps
  // the instance, so callers must not delete it.
  QPluginLoader loader(file);
  if (QObject* instance = loader.instance()) return {instance, QString()};
  return {nullptr, QCoreApplication::translate("platform::Modules", "The module %1 could not be loaded: %2.")
                       .arg(file, loader.errorString())};
}

LoadedModule<MediaModule> LoadMediaModule(const QString& binaryFolder) {
  return LoadAs<MediaModule>(binaryFolder, QStringLiteral("media"));
}

LoadedModule<PrintModule> LoadPrintModule(const QString& binaryFolder) {
  return LoadAs<PrintModule>(binaryFolder, QStringLiteral("printing"));
}

LoadedModule<MetafileModule> LoadMetafileModule() {
  // The application folder is known only once a QCoreApplication exists.
  return LoadAs<MetafileModule>(QCoreApplication::applicationDirPath(), QStringLiteral("metafile"));
}

}  // namespace platform
