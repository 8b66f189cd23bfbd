/*
 * Shows the settings, or stores one and shows it. Arguments and hooks are checked before anything
 * is written, and a failed store ends the command with nothing shown.
 */
#include "app/config_command.h"

#include <ostream>

#include "cli/printable.h"

namespace zardi {

int RunConfigCommand(const CliHooks& hooks, const std::optional<std::string>& key,
                     const std::optional<std::string>& value, std::ostream& out,
                     std::ostream& err) {
  if (key && !value) {
    err << "zardi-ticket: config " << Printable(*key)
        << " needs a value: zardi-ticket config KEY VALUE\n";
    return 1;
  }
  if (!hooks.settingsPath || !hooks.loadSettings || !hooks.shownSettings || !hooks.storeSetting) {
    err << "zardi-ticket: this build has no settings file\n";
    return 1;
  }
  if (key && !hooks.storeSetting(*key, *value, err)) return 1;

  // Loaded after the store, so the printed value is the one read back rather than an echo of the
  // argument.
  const auto shown = hooks.shownSettings(hooks.loadSettings(err));
  if (!key) out << "settings file: " << Printable(hooks.settingsPath()) << "\n";
  for (const auto& [name, text] : shown) {
    if (!key || name == *key) out << name << " = " << Printable(text) << "\n";
  }
  return 0;
}

}  // namespace zardi
