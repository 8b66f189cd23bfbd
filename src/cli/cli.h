#pragma once

#include <iosfwd>

#include "scenario/script_runner.h"

namespace zardi {

// What the command line cannot build itself, because it lives in a layer above it: the driver
// that runs a scenario through real Qt widgets.
struct CliHooks {
  scenario::DriverFactory qtDriver;
};

// The command line: returns the exit code. Without a sub-command nothing is done here and the
// caller decides (the window program starts).
struct CliResult {
  bool handled;
  int exitCode;
};
CliResult RunCli(int argc, char** argv, std::ostream& out, std::ostream& err,
                 const CliHooks& hooks = {});

}  // namespace zardi
