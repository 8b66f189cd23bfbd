#pragma once

#include <functional>
#include <iosfwd>
#include <optional>

#include "cli/command_line.h"

namespace zardi {

// zardi-ticket's command line on Linux, the same in the program, which answers the window-free
// commands without Qt, and in the window module it loads for the rest, so that the help and the
// mistakes read the same whichever part answers them: the window-free commands, then `script`
// (with --qt through real Qt widgets), `config` and `set-access-code`. script runs with `script`
// given, the settings commands on `settings` given; else the window module runs them. The
// numbers come with `decimalSeparator`'s separator, the environment's (as Qt reads it) when none
// is given. Returns the exit code; nothing when the line is the window module's (RunCommandLine).
std::optional<int> RunProgramCli(int argc, char** argv, std::ostream& out, std::ostream& err,
                                 const ScriptCommand::Runner& script = {},
                                 const SettingsStore* settings = nullptr,
                                 const std::function<char()>& decimalSeparator = {});

}  // namespace zardi
