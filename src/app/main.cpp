// zardi-ticket: the window-free commands run here, without Qt, so that they start at once;
// everything else (the window program and the commands that need it) is the window module's,
// loaded only then. The command line is the same in both, so its help and its mistakes read the
// same whichever part answers them.
#include <iostream>
#include <optional>

#include "app/program_cli.h"
#include "app/window_module.h"

int main(int argc, char** argv) {
  if (const std::optional<int> settled = zardi::RunProgramCli(argc, argv, std::cout, std::cerr)) {
    return *settled;
  }
  return zardi::RunWindowModule(argc, argv, std::cerr);
}
