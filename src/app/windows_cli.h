#pragma once

#include <iosfwd>

namespace zardi {

struct SettingsStore;

// The command line on Windows: the window-free commands as every build has them, and `script
// [--win32] FILE`, which runs a window scenario headless or through the real Win32 controls;
// config and set-access-code on `settings`.
// Without a sub-command, or with the window program's first argument (a season file), nothing
// is done here and the window program starts.
struct WindowsCliResult {
  bool handled;
  int exitCode;
};
WindowsCliResult RunWindowsCli(int argc, char** argv, std::ostream& out, std::ostream& err,
                               const SettingsStore& settings);

}  // namespace zardi
