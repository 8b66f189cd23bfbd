#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "ui/program.h"

namespace zardi {
struct Season;
class Application;

class InputDriver;

// Builds the driver once the program's forms exist, so a Qt driver can create its widgets for
// them. An empty factory means the headless driver.
using DriverFactory = std::function<std::unique_ptr<InputDriver>(Application&)>;

// Runs a window scenario (one verb per line) against the program as it starts in the current
// folder: leading `answer` lines are queued first, then the program's forms are created and
// shown (CreateProgramForms), then every other line runs in order. `print` output goes to
// `out`, failures (with the line number) to `err`. Returns the exit code: 0 when every line ran
// and every `expect` held, 1 otherwise (the run stops at the first failure).
int RunScript(const std::string& scenarioPath, const ProgramSettings& settings,
              const DriverFactory& makeDriver, std::ostream& out, std::ostream& err);

// What a scenario runs against. RunScript runs the window program itself; the runner's own
// tests bring a small program of their own, so its rules are checked apart from the windows.
struct ScenarioProgram {
  // Creates and shows the forms, as the program entry does up to its message loop.
  std::function<void(Application&)> start;
  // The season that `print record` and `print row` read.
  std::function<Season&(Application&)> season;
};

int RunScenario(const std::string& scenarioPath, const ScenarioProgram& program,
                const DriverFactory& makeDriver, std::ostream& out, std::ostream& err);

}  // namespace zardi
