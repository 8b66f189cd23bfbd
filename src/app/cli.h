#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "scenario/script_runner.h"
#include "settings/settings_store.h"
#include "ui/program.h"

namespace zardi {

// What the command line cannot do itself, because it lives in a layer above it (Qt): run a
// scenario through real Qt widgets, know the user's locale, read and write the settings file.
struct CliHooks {
  DriverFactory qtDriver;
  // The decimal separator of the window program (the system locale's), for printed numbers.
  char decimalSeparator = ',';
  // The settings file's path as the user may read it.
  std::function<std::string()> settingsPath;
  // The settings in effect, every ignored value of the file reported on `warnings`.
  std::function<ProgramSettings(std::ostream& warnings)> loadSettings;
  // Every key with its value as shown to the user (the access code's hash only as set or not).
  std::function<std::vector<std::pair<std::string, std::string>>(const ProgramSettings&)>
      shownSettings;
  // Sets one key in the settings file; false, with the reason on `err`, leaves the file as it was.
  std::function<bool(const std::string& key, const std::string& value, std::ostream& err)>
      storeSetting;
  // Stores the access code's salted hash in the settings file, the other keys kept.
  std::function<bool(const std::string& hash, std::ostream& err)> storeAccessCodeHash;
};

// The settings file's part of the hooks, as the window-free commands take it.
SettingsStore SettingsStoreOf(const CliHooks& hooks);

// The command line: returns the exit code. Without a sub-command, or when the first argument is
// the window program's (StartsWindowProgram), nothing is done here and the caller decides
// (the window program starts).
struct CliResult {
  bool handled;
  int exitCode;
};
CliResult RunCli(int argc, char** argv, std::ostream& out, std::ostream& err,
                 const CliHooks& hooks = {});

}  // namespace zardi
