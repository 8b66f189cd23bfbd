#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "cli/forecast_command.h"

namespace zardi {

CliResult RunCli(int argc, char** argv, std::ostream& out, std::ostream& err,
                 const CliHooks& hooks) {
  if (argc <= 1) return {false, 0};

  CLI::App app{"zardi-ticket: ticket price and attendance forecasts for home matches"};
  app.require_subcommand(1);

  std::string forecastPath;
  bool forecastJson = false;
  CLI::App* forecast = app.add_subcommand("forecast", "print the forecasts of a season file");
  forecast->add_option("FILE", forecastPath, "season file (.kom)")->required();
  forecast->add_flag("--json", forecastJson, "one JSON document instead of a table");

  std::string scriptPath;
  bool scriptQt = false;
  CLI::App* script = app.add_subcommand("script", "run a window scenario headless (or through Qt)");
  script->add_option("FILE", scriptPath, "scenario file, one verb per line")->required();
  script->add_flag("--qt", scriptQt, "drive real Qt widgets (use QT_QPA_PLATFORM=offscreen)");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 prints help to its first stream and errors to the second.
    return {true, app.exit(e, out, err)};
  }
  if (forecast->parsed()) return {true, RunForecastCommand(forecastPath, forecastJson, out, err)};
  if (script->parsed()) {
    if (scriptQt && !hooks.qtDriver) {
      err << "zardi-ticket: this build has no Qt window layer\n";
      return {true, 1};
    }
    // Scenarios always run with the Russian decimal comma, so a scenario means the same on
    // every machine whatever its locale.
    ui::ProgramSettings settings;
    settings.decimalSeparator = ',';
    return {true,
            scenario::RunScript(scriptPath, settings,
                                scriptQt ? hooks.qtDriver : scenario::DriverFactory(), out, err)};
  }
  return {true, 0};
}

}  // namespace zardi
