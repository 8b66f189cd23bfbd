#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"

namespace zardi::testing {

struct CliOutcome {
  CliResult result{false, -1};
  std::string out;
  std::string err;
};

// RunCli on "zardi-ticket" followed by `args`, with what it prints caught.
inline CliOutcome RunCliWith(std::initializer_list<std::string> args, const CliHooks& hooks = {}) {
  std::vector<std::string> words{"zardi-ticket"};
  words.insert(words.end(), args);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  std::ostringstream out, err;
  CliOutcome o;
  o.result = RunCli(static_cast<int>(argv.size()), argv.data(), out, err, hooks);
  o.out = out.str();
  o.err = err.str();
  return o;
}

}  // namespace zardi::testing
