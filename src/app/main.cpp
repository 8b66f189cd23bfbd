#include <iostream>

#include "cli/cli.h"

int main(int argc, char** argv) {
  const zardi::CliResult result = zardi::RunCli(argc, argv, std::cout, std::cerr);
  if (result.handled) return result.exitCode;
  std::cout << "usage: zardi-ticket forecast FILE.kom [--json]   (zardi-ticket --help lists all)\n";
  return 0;
}
