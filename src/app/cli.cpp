#include "app/cli.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/start_arguments.h"
#include "cli/command_line.h"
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
  if (argc <= 1) return {false, 0};

  CommandLine line(kWindowProgramFooter);
  CLI::App& app = line.App();
  const CoreCommands core(app);
  const WindowCommands window(app);
  SettingsCommands settings(&hooks.settings);
  settings.Add(app);

  // --- a start from the desktop: a season file, Qt's options, the desktop entry's option
  if ((argv[1][0] == '-' || line.IsUnknownCommand(argv[1])) && StartsWindowProgram(argv[1])) {
    return {false, 0};
  }

  if (const std::optional<int> settled = line.Parse(argc, argv, out, err)) return {true, *settled};
  if (const std::optional<int> code = core.Run(hooks.decimalSeparator, out, err)) {
    return {true, *code};
  }
  if (const std::optional<int> code = settings.Run(out, err)) return {true, *code};
  if (window.script->parsed()) {
    if (window.scriptQt && !hooks.qtDriver) {
      err << "zardi-ticket: this build has no Qt window layer\n";
      return {true, 1};
    }
    return {true, RunScript(window.scriptPath, ScenarioSettings(hooks, err),
                            window.scriptQt ? hooks.qtDriver : DriverFactory(), out, err)};
  }
  err << "zardi-ticket: no command given; see zardi-ticket --help\n";
  return {true, 1};
}

}  // namespace zardi
