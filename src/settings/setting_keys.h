#pragma once

#include <string>
#include <utility>
#include <vector>

#include "settings/program_settings.h"

namespace zardi {

// One key of the settings file: why a value is refused (empty when it is accepted), where an
// accepted value goes, and how the value in effect is shown.
struct SettingKey {
  const char* name;
  std::string (*problem)(const std::string& value);
  void (*apply)(ProgramSettings& settings, const std::string& value);
  std::string (*shown)(const ProgramSettings& settings);
};

// The access code's salted hash: read like every key, but set only by set-access-code.
inline constexpr const char* kCodeHashKey = "expert/code_hash";

// Every key of the file, in the order they are shown.
const std::vector<SettingKey>& SettingKeys();

// The key named `name`, or nullptr.
const SettingKey* FindSettingKey(const std::string& name);

// Every key with its value in `settings`, as the user may see it: the access code's hash only
// as "set" or "not set".
std::vector<std::pair<std::string, std::string>> ShownSettings(const ProgramSettings& settings);

}  // namespace zardi
