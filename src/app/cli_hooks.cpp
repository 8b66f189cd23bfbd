/*
 * Plugs the Qt scenario driver and the settings store into the hooks RunCli takes.
 */
#include "app/cli_hooks.h"

#include "scenario/qt/qt_input_driver.h"
#include "settings/settings_file.h"

namespace zardi {

CliHooks MakeCliHooks() {
  CliHooks hooks;
  // Were this left empty, RunCli would refuse to run a script through Qt.
  hooks.qtDriver = [](Application& app) { return MakeQtDriver(app); };
  hooks.settings = MakeFileSettingsStore(UserSettingsFile());
  return hooks;
}

}  // namespace zardi
