#include "app/windows_cli.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <ostream>

#include "app/start_arguments.h"
#include "app/win32_program.h"
#include "app/windows_console.h"
#include "cli/command_line.h"
#include "scenario/script_runner.h"
#include "scenario/win32/win32_driver_factory.h"

namespace zardi {

namespace {

ProgramSettings ScenarioSettings(const SettingsStore& store, std::ostream& err) {
  ProgramSettings settings = WindowsSettings(store, err);
  // Scenarios always run with the Russian decimal comma, so a scenario means the same on every
  // machine whatever its locale.
  settings.decimalSeparator = ',';
  settings.startDir = std::filesystem::current_path();
  return settings;
}

}  // namespace

WindowsCliResult RunWindowsCli(int argc, char** argv, std::ostream& out, std::ostream& err,
                               const SettingsStore& settings) {
  if (argc <= 1) return {false, 0};

  CommandLine line(
      "Without arguments zardi-ticket starts the window program; so does a season file\n"
      "(zardi-ticket FILE.kom, which loads it).");
  CLI::App& app = line.App();
  const CoreCommands core(app);
  SettingsCommands settingsCommands(&settings);
  settingsCommands.Add(app);

  std::string scriptPath;
  bool scriptWin32 = false;
  CLI::App* script =
      app.add_subcommand("script", "run a window scenario headless (or through Win32 controls)");
  script->add_option("FILE", scriptPath, "scenario file, one verb per line")->required();
  script->add_flag("--win32", scriptWin32, "drive the real Win32 controls");

  // A start from the desktop: a season file.
  if ((argv[1][0] == '-' || line.IsUnknownCommand(argv[1])) && StartsWindowProgram(argv[1])) {
    return {false, 0};
  }
  if (const std::optional<int> settled = line.Parse(argc, argv, out, err)) return {true, *settled};
  if (const std::optional<int> code = core.Run(UserDecimalSeparator(), out, err)) {
    return {true, *code};
  }
  if (const std::optional<int> code = settingsCommands.Run(out, err)) return {true, *code};
  if (script->parsed()) {
    const DriverFactory driver =
        scriptWin32 ? DriverFactory([](Application& a) { return MakeWin32Driver(a); })
                    : DriverFactory();
    return {true, RunScript(scriptPath, ScenarioSettings(settings, err), driver, out, err)};
  }
  err << "zardi-ticket: no command given; see zardi-ticket --help\n";
  return {true, 1};
}

}  // namespace zardi
