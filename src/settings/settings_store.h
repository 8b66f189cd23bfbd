#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "settings/program_settings.h"

namespace zardi {

// The settings file as the commands and the program host reach it (MakeFileSettingsStore on both
// systems; a test may hand the commands a store of its own).
struct SettingsStore {
  // The file's path as the user may read it.
  std::function<std::string()> path;
  // The settings in effect, every ignored value of the file reported on `warnings`.
  std::function<ProgramSettings(std::ostream& warnings)> load;
  // Sets one key; false, with the reason on `err`, leaves the file as it was.
  std::function<bool(const std::string& key, const std::string& value, std::ostream& err)> store;
  // Every key with its value as shown to the user; ShownSettings when not given.
  std::function<std::vector<std::pair<std::string, std::string>>(const ProgramSettings&)> shown;
  // Stores the access code's salted hash, the other keys kept.
  std::function<bool(const std::string& hash, std::ostream& err)> storeCodeHash;
};

// The checks of a change that `config KEY VALUE` asks for, before any file is touched: an unknown
// key, the code hash (set only by set-access-code), a value that is not UTF-8 or fails the key's
// check. False, with one line on `err`, for a change to refuse.
bool CheckSettingChange(const std::string& key, const std::string& value, std::ostream& err);

// Takes the file's `value` for `key` into `settings` when the key's check accepts it; else keeps
// the default and says on `warnings` which key, in which file (`where`) and why.
void ApplySettingValue(ProgramSettings& settings, const char* key, const std::string& value,
                       const std::string& where, std::ostream& warnings);

}  // namespace zardi
