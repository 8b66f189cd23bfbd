/*
 * Stores one setting when both key and value are given, then loads the settings and prints from
 * that load, so a value just set is shown as the loaded settings give it, not as it was typed.
 */
#include "cli/config_command.h"

#include <ostream>

#include "cli/printable.h"
#include "settings/setting_keys.h"

namespace zardi {

int RunConfigCommand(const SettingsStore& settings, const std::optional<std::string>& key,
                     const std::optional<std::string>& value, std::ostream& out,
                     std::ostream& err) {
  if (!settings.path || !settings.load || !settings.store) {
    err << "zardi-ticket: this build has no settings file\n";
    return 1;
  }
  if (key && value && !settings.store(*key, *value, err)) return 1;

  const ProgramSettings loaded = settings.load(err);
  const auto shown = settings.shown ? settings.shown(loaded) : ShownSettings(loaded);
  if (!key) out << "settings file: " << Printable(settings.path()) << "\n";
  // Without a key no name can be missing, so the search counts as successful from the start.
  bool found = !key;
  for (const auto& [name, text] : shown) {
    if (key && name != *key) continue;
    out << name << " = " << Printable(text) << "\n";
    found = true;
  }
  if (!found) {
    err << "zardi-ticket: config: no setting '" << Printable(*key) << "'; the settings are:";
    for (const auto& entry : shown) err << " " << entry.first;
    err << "\n";
    return 1;
  }
  return 0;
}

}  // namespace zardi
