/*
 * Puts the two commands on the stack, lists them in a CliBuild with the footer, the window-start
 * test and the separator source, and returns what RunCommandLine makes of the line.
 */
#include "app/program_cli.h"

#include "app/environment_locale.h"
#include "app/start_arguments.h"

namespace zardi {

std::optional<int> RunProgramCli(int argc, char** argv, std::ostream& out, std::ostream& err,
                                 const ScriptCommand::Runner& script, const SettingsStore* settings,
                                 const std::function<char()>& decimalSeparator) {
  ScriptCommand scriptCommand({"run a window scenario headless (or through Qt)", "--qt",
                               "drive real Qt widgets (use QT_QPA_PLATFORM=offscreen)"},
                              script);
  SettingsCommands settingsCommands(settings);
  CliBuild build;
  build.footer =
      "Without arguments zardi-ticket starts the window program; so does a season file\n"
      "(zardi-ticket FILE.kom, which loads it), with Qt's options (-platform, -style, ...) and\n"
      "--data-folder (work in the program's own data folder, as the desktop menu starts it).";
  build.startsWindowProgram = StartsWindowProgram;
  build.decimalSeparator = decimalSeparator;
  // An empty std::function tests false and throws when called, so the fallback is set before the
  // build is used.
  if (!build.decimalSeparator) {
    build.decimalSeparator = [] { return EnvironmentDecimalSeparator(); };
  }
  // These point at locals of this function and are valid only until it returns.
  build.commands = {&scriptCommand, &settingsCommands};
  return RunCommandLine(argc, argv, out, err, build);
}

}  // namespace zardi
