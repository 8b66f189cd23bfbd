#include <iostream>

#include "app/cli_hooks.h"
#include "cli/cli.h"
#include "qtview/qt_program.h"

int main(int argc, char** argv) {
  const zardi::CliResult result =
      zardi::RunCli(argc, argv, std::cout, std::cerr, zardi::app::MakeCliHooks());
  if (result.handled) return result.exitCode;
  return zardi::qtview::RunWindowProgram(argc, argv);
}
