#include "app/cli_hooks.h"

#include <QDir>
#include <QLocale>

#include "qtview/locale_settings.h"
#include "qtview/qt_driver_factory.h"
#include "qtview/qt_program.h"
#include "qtview/settings_store.h"

namespace zardi::app {

CliHooks MakeCliHooks() {
  CliHooks hooks;
  hooks.qtDriver = [](tk::Application& app) { return qtview::MakeQtDriver(app); };
  hooks.decimalSeparator = qtview::DecimalSeparatorOf(QLocale::system());
  hooks.settingsPath = [] {
    return QDir::toNativeSeparators(qtview::SettingsFilePath()).toUtf8().toStdString();
  };
  hooks.loadSettings = [](std::ostream& warnings) {
    return qtview::LoadSettings(qtview::SettingsFilePath(), warnings);
  };
  hooks.shownSettings = qtview::ShownSettings;
  hooks.storeSetting = [](const std::string& key, const std::string& value, std::ostream& err) {
    return qtview::StoreSetting(qtview::SettingsFilePath(), key, value, err);
  };
  hooks.storeAccessCodeHash = [](const std::string& hash, std::ostream& err) {
    return qtview::StoreAccessCodeHash(qtview::SettingsFilePath(), hash, err);
  };
  return hooks;
}

}  // namespace zardi::app
