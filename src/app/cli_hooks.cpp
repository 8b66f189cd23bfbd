/*
 * Fills the command line's hooks with functions that call the Qt layer. Each settings function
 * asks for the file path when it is called, so none holds a path from the time the hooks were
 * made.
 */
#include "app/cli_hooks.h"

#include <QDir>

#include "app/qt_program.h"
#include "app/settings_store.h"
#include "scenario/qt/qt_driver_factory.h"

namespace zardi {

CliHooks MakeCliHooks() {
  CliHooks hooks;
  hooks.qtDriver = [](Application& app) { return MakeQtDriver(app); };
  // A reference, so the assignments below fill the struct that is returned.
  SettingsStore& settings = hooks.settings;
  settings.path = [] {
    return QDir::toNativeSeparators(SettingsFilePath()).toUtf8().toStdString();
  };
  settings.load = [](std::ostream& warnings) { return LoadSettings(SettingsFilePath(), warnings); };
  settings.store = [](const std::string& key, const std::string& value, std::ostream& err) {
    return StoreSetting(SettingsFilePath(), key, value, err);
  };
  settings.storeCodeHash = [](const std::string& hash, std::ostream& err) {
    return StoreAccessCodeHash(SettingsFilePath(), hash, err);
  };
  return hooks;
}

}  // namespace zardi
