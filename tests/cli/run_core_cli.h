#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace zardi::testing {

struct CoreOutcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// RunCoreCli (the program's command line in a build without the window program) on
// "zardi-ticket" followed by `args`, with what it prints caught.
inline CoreOutcome RunCoreCliWith(std::initializer_list<std::string> args, char separator = ',') {
  std::vector<std::string> words{"zardi-ticket"};
  words.insert(words.end(), args);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  std::ostringstream out, err;
  CoreOutcome o;
  o.exitCode = RunCoreCli(static_cast<int>(argv.size()), argv.data(), out, err, separator);
  o.out = out.str();
  o.err = err.str();
  return o;
}

}  // namespace zardi::testing
