// The window module: what the program was before the window-free commands moved out of Qt's
// way. Its exported symbols are the entry and the build it is of; everything else stays inside.
#include "app/window_module.h"

#include <iostream>

#include "app/cli.h"
#include "app/cli_hooks.h"
#include "app/qt_program.h"

extern "C" __attribute__((visibility("default"))) const char* ZardiTicketWindowBuild() {
  return ZARDI_BUILD_ID;
}

extern "C" __attribute__((visibility("default"))) int ZardiTicketWindowMain(int argc, char** argv) {
  const zardi::CliResult result =
      zardi::RunCli(argc, argv, std::cout, std::cerr, zardi::MakeCliHooks());
  if (result.handled) return result.exitCode;
  return zardi::RunWindowProgram(argc, argv);
}
