// zardi-ticket: the window-free commands run here, without Qt, so that they start at once;
// everything else (the window program and the commands that need it) is the window module's,
// loaded only then. The command line is the same in both, so its help and its mistakes read the
// same whichever part answers them.
#include <iostream>
#include <optional>

#include "app/environment_locale.h"
#include "app/start_arguments.h"
#include "app/window_module.h"
#include "cli/command_line.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    zardi::CommandLine line(zardi::kWindowProgramFooter);
    const zardi::CoreCommands core(line.App());
    const zardi::WindowCommands window(line.App());
    zardi::SettingsCommands settings(nullptr);
    settings.Add(line.App());
    const bool windowStart = (argv[1][0] == '-' || line.IsUnknownCommand(argv[1])) &&
                             zardi::StartsWindowProgram(argv[1]);
    if (!windowStart) {
      if (const std::optional<int> settled = line.Parse(argc, argv, std::cout, std::cerr)) {
        return *settled;
      }
      if (const std::optional<int> code =
              core.Run(zardi::EnvironmentDecimalSeparator(), std::cout, std::cerr)) {
        return *code;
      }
      if (!window.Given() && !settings.Given()) {
        std::cerr << "zardi-ticket: no command given; see zardi-ticket --help\n";
        return 1;
      }
    }
  }
  return zardi::RunWindowModule(argc, argv, std::cerr);
}
