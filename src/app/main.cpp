#include <iostream>

#include "app/cli.h"
#include "app/cli_hooks.h"
#include "app/qt_program.h"

int main(int argc, char** argv) {
  const zardi::CliResult result =
      zardi::RunCli(argc, argv, std::cout, std::cerr, zardi::MakeCliHooks());
  if (result.handled) return result.exitCode;
  return zardi::RunWindowProgram(argc, argv);
}
