#pragma once

#include <iosfwd>

namespace zardi {

// The command line: returns the exit code. Without a sub-command nothing is done here and the
// caller decides (the window program starts).
struct CliResult {
  bool handled;
  int exitCode;
};
CliResult RunCli(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace zardi
