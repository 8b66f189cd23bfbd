#include <iostream>

#include "cli/cli.h"
#include "qtview/qt_driver_factory.h"
#include "qtview/qt_program.h"

int main(int argc, char** argv) {
  zardi::CliHooks hooks;
  hooks.qtDriver = [](zardi::tk::Application& app) { return zardi::qtview::MakeQtDriver(app); };
  const zardi::CliResult result = zardi::RunCli(argc, argv, std::cout, std::cerr, hooks);
  if (result.handled) return result.exitCode;
  return zardi::qtview::RunWindowProgram(argc, argv);
}
