// zardi-ticket: the window-free commands run here, without Qt, so that they start at once, and
// so do config and set-access-code, on the settings file; everything else (the window program
// and the scenarios) is the window module's, loaded only then. The command line is the same in
// both, so its help and its mistakes read the same whichever part answers them.
#include <iostream>
#include <optional>

#include "app/program_cli.h"
#include "app/window_module.h"
#include "settings/settings_file.h"

int main(int argc, char** argv) {
  const zardi::SettingsStore settings = zardi::MakeFileSettingsStore(zardi::UserSettingsFile());
  if (const std::optional<int> settled =
          zardi::RunProgramCli(argc, argv, std::cout, std::cerr, {}, &settings)) {
    return *settled;
  }
  return zardi::RunWindowModule(argc, argv, std::cerr, zardi::kBuiltWindowModule, ZARDI_BUILD_ID);
}
