#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "app/cli.h"

namespace zardi {

// `config`: the settings file's path and every key with its value in effect, one per line
// ("site/address = http://..."). `config KEY VALUE`: sets KEY in the file, then shows it.
// Returns the exit code: 1 when the key or value is refused or the file cannot be written.
int RunConfigCommand(const CliHooks& hooks, const std::optional<std::string>& key,
                     const std::optional<std::string>& value, std::ostream& out, std::ostream& err);

}  // namespace zardi
