// The yardstick of the command line's start: the window-free commands, through the program's
// command line, in a program built without the window layer and without Qt
// (scripts/bench-cli.sh times zardi-ticket's forecast against this one's).
#include <iostream>

#include "app/environment_locale.h"
#include "cli/command_line.h"

int main(int argc, char** argv) {
  return zardi::RunCoreCli(argc, argv, std::cout, std::cerr, zardi::EnvironmentDecimalSeparator());
}
