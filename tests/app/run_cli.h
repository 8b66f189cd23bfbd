#pragma once

#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "app/program_cli.h"

namespace zardi::testing {

struct CliOutcome {
  CliResult result{false, -1};
  std::string out;
  std::string err;
};

// `run` on the arguments of "zardi-ticket" followed by `args`, with what it prints caught.
template <typename Run>
CliOutcome RunWith(std::initializer_list<std::string> args, const Run& run) {
  std::vector<std::string> words{"zardi-ticket"};
  words.insert(words.end(), args);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  std::ostringstream out, err;
  CliOutcome o;
  o.result = run(static_cast<int>(argv.size()), argv.data(), out, err);
  o.out = out.str();
  o.err = err.str();
  return o;
}

// RunCli, the window module's command line.
inline CliOutcome RunCliWith(std::initializer_list<std::string> args, const CliHooks& hooks = {}) {
  return RunWith(args, [&hooks](int argc, char** argv, std::ostream& out, std::ostream& err) {
    return RunCli(argc, argv, out, err, hooks);
  });
}

// The command line as zardi-ticket answers it before any window module is loaded, its numbers
// printed with `separator`.
inline CliOutcome RunProgramCliWith(std::initializer_list<std::string> args, char separator = ',') {
  return RunWith(args, [separator](int argc, char** argv, std::ostream& out, std::ostream& err) {
    const std::optional<int> code =
        RunProgramCli(argc, argv, out, err, {}, nullptr, [separator] { return separator; });
    return CliResult{code.has_value(), code.value_or(-1)};
  });
}

}  // namespace zardi::testing
