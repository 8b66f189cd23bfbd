#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "settings/settings_store.h"

namespace zardi {

// `config`: the settings file's path and every key with its value in effect, one per line
// ("site/address = http://..."). `config KEY`: that one setting in effect, the same way.
// `config KEY VALUE`: sets KEY in the file, then shows it.
// Returns the exit code: 1 when the key or value is refused or the file cannot be written, or
// when the build has no settings file (a store without its functions).
int RunConfigCommand(const SettingsStore& settings, const std::optional<std::string>& key,
                     const std::optional<std::string>& value, std::ostream& out, std::ostream& err);

}  // namespace zardi
