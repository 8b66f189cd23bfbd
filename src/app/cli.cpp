#include "app/cli.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "app/program_cli.h"
#include "site/http/http_page_source.h"

namespace zardi {
namespace {

ProgramSettings ScenarioSettings(const CliHooks& hooks, std::ostream& err) {
  ProgramSettings settings = hooks.settings.load ? hooks.settings.load(err) : ProgramSettings();
  if (hooks.settings.load) {
    const auto load = hooks.settings.load;
    settings.currentCodeHash = [load] {
      std::ostringstream unsaid;
      return load(unsaid).expertCodeHash;
    };
  }
  // Scenarios always run with the Russian decimal comma, so a scenario means the same on every
  // machine whatever its locale.
  settings.decimalSeparator = ',';
  settings.startDir = std::filesystem::current_path();
  // The collect command reads the site named by the settings, as the window program does.
  settings.pageSource = MakeHttpPageSource();
  return settings;
}

}  // namespace

CliResult RunCli(int argc, char** argv, std::ostream& out, std::ostream& err,
                 const CliHooks& hooks) {
  const auto script = [&hooks](const std::string& path, bool qt, std::ostream& out,
                               std::ostream& err) {
    if (qt && !hooks.qtDriver) {
      err << "zardi-ticket: this build has no Qt window layer\n";
      return 1;
    }
    return RunScript(path, ScenarioSettings(hooks, err), qt ? hooks.qtDriver : DriverFactory(), out,
                     err);
  };
  const std::optional<int> code = RunProgramCli(argc, argv, out, err, script, &hooks.settings);
  return {code.has_value(), code.value_or(0)};
}

}  // namespace zardi
