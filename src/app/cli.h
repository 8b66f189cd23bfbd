#pragma once

#include <iosfwd>

#include "scenario/script_runner.h"
#include "settings/settings_store.h"
#include "ui/program.h"

namespace zardi {

// What the command line cannot do itself, because it lives in a layer above it (Qt): run a
// scenario through real Qt widgets; and the settings file the scenarios read.
struct CliHooks {
  DriverFactory qtDriver;
  // The settings file (UserSettingsFile()).
  SettingsStore settings;
};

// The command line as the window module answers it (RunProgramCli), with script, config and
// set-access-code run here: returns the exit code. Without a sub-command, or when the first
// argument is the window program's (StartsWindowProgram), nothing is done here and the caller
// decides (the window program starts).
struct CliResult {
  bool handled;
  int exitCode;
};
CliResult RunCli(int argc, char** argv, std::ostream& out, std::ostream& err,
                 const CliHooks& hooks = {});

}  // namespace zardi
