/*
 * Runs the window-free commands on Windows, adding the settings commands and a script command to
 * the shared command-line runner. Both work on the settings store passed in, which the script
 * command loads anew for each scenario. When the runner returns no exit code, the result says not
 * handled and the window program can start.
 */
#include "app/windows_cli.h"

#include <optional>
#include <ostream>
#include <string>

#include "app/start_arguments.h"
#include "app/win32_program.h"
#include "app/windows_console.h"
#include "cli/command_line.h"
#include "scenario/script_runner.h"
#include "scenario/win32/win32_input_driver.h"

namespace zardi {

namespace {

ProgramSettings ScenarioSettings(const SettingsStore& store, std::ostream& err) {
  ProgramSettings settings = WindowsSettings(store, err);
  // Scenarios always run with the Russian decimal comma, so a scenario means the same on every
  // machine whatever its locale.
  settings.decimalSeparator = ',';
  return settings;
}

}  // namespace

WindowsCliResult RunWindowsCli(int argc, char** argv, std::ostream& out, std::ostream& err,
                               const SettingsStore& settings) {
  SettingsCommands settingsCommands(&settings);
  ScriptCommand script(
      {"run a window scenario headless (or through Win32 controls)", "--win32",
       "drive the real Win32 controls"},
      [&settings](const std::string& path, bool win32, std::ostream& out, std::ostream& err) {
        // An empty factory carries no Win32 driver: that is the headless run.
        const DriverFactory driver =
            win32 ? DriverFactory([](Application& a) { return MakeWin32Driver(a); })
                  : DriverFactory();
        return RunScript(path, ScenarioSettings(settings, err), driver, out, err);
      });
  CliBuild build;
  build.footer =
      "Without arguments zardi-ticket starts the window program; so does a season file\n"
      "(zardi-ticket FILE.kom, which loads it).";
  build.startsWindowProgram = StartsWindowProgram;
  build.decimalSeparator = UserDecimalSeparator;
  // The list holds addresses of locals, so the commands must stay alive until RunCommandLine
  // returns.
  build.commands = {&settingsCommands, &script};
  const std::optional<int> code = RunCommandLine(argc, argv, out, err, build);
  // Without a code this gives {false, 0}, where the 0 does not mean success.
  return {code.has_value(), code.value_or(0)};
}

}  // namespace zardi
