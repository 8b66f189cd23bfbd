/*
 * Declares the whole command line with CLI11, decides whether the window program should start
 * instead, and otherwise runs the one sub-command that was given. Options are bound to local
 * variables of RunCli, which app.parse fills and the dispatch at the end passes on to the command
 * functions. The first word is examined before parsing, after the sub-commands are registered,
 * because both the window check and the unknown command message depend on their names. The result
 * pairs "handled here" with an exit code; {false, 0} leaves the start to the caller.
 */
#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>

#include "cli/access_code_command.h"
#include "cli/advise_command.h"
#include "cli/config_command.h"
#include "cli/export_command.h"
#include "cli/forecast_command.h"
#include "cli/parse_command.h"
#include "cli/printable.h"
#include "cli/report_command.h"
#include "site/http_page_source.h"
#include "ui/start_arguments.h"

namespace zardi {
namespace {

// CLI11 reports a stray word as an argument it did not expect; a mistyped command deserves to
// be named as one.
bool IsUnknownCommand(CLI::App& app, const std::string& word) {
  // An option or an empty word is no mistyped command; it is left for CLI11 to judge.
  if (word.empty() || word[0] == '-') return false;
  // The filter that accepts everything is needed: without one, get_subcommands returns only the
  // sub-commands already parsed, and before parsing that list is empty, so every word would look
  // unknown.
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
    if (sub->check_name(word)) return false;
  }
  return true;
}

ui::ProgramSettings ScenarioSettings(const CliHooks& hooks, std::ostream& err) {
  // The loading hook may be empty, and then the scenario starts from default settings. The fields
  // assigned below come after the load, so they replace whatever it returned.
  ui::ProgramSettings settings =
      hooks.loadSettings ? hooks.loadSettings(err) : ui::ProgramSettings();
  // Scenarios always run with the Russian decimal comma, so a scenario means the same on every
  // machine whatever its locale.
  settings.decimalSeparator = ',';
  settings.startDir = std::filesystem::current_path();
  // The collect command reads the site named by the settings, as the window program does.
  settings.pageSource = site::MakeHttpPageSource();
  return settings;
}

}  // namespace

CliResult RunCli(int argc, char** argv, std::ostream& out, std::ostream& err,
                 const CliHooks& hooks) {
  // Also protects the later uses of argv[1], which need at least one argument after the program's
  // name.
  if (argc <= 1) return {false, 0};

  CLI::App app{"zardi-ticket: ticket price and attendance forecasts for home matches"};
  app.name("zardi-ticket");
  app.footer(
      "Without arguments zardi-ticket starts the window program; so does a season file\n"
      "(zardi-ticket FILE.kom, which loads it), with Qt's options (-platform, -style, ...) and\n"
      "--data-folder (work in the program's own data folder, as the desktop menu starts it).");
  app.set_version_flag("--version", std::string("zardi-ticket ") + ZARDI_VERSION,
                       "print the version and exit");
  // At most one sub-command is taken. Zero is accepted by the parser, so a command line that
  // parses without one falls through to the message at the end of this function.
  app.require_subcommand(0, 1);

  // CLI11 keeps references to these variables and writes to them during app.parse, so they must
  // live in this scope and not in a helper that returns before the parse.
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

  // Optional values keep "not given" apart from "given but empty". The positionals fill in order,
  // so `config site/timeout` sets only the key, and `config site/timeout 20` sets both.
  std::optional<std::string> configKey, configValue;
  CLI::App* config = app.add_subcommand(
      "config", "show the settings file and its settings in effect, or set one setting");
  config->add_option("KEY", configKey, "site/address, site/timeout or developer/code");
  config->add_option("VALUE", configValue, "the new value of KEY");

  // --- the season report
  std::string reportPath, reportOutput = kDefaultReportFile;
  CLI::App* report = app.add_subcommand("report", "write the HTML report of a season file");
  report->add_option("FILE", reportPath, "season file (.kom)")->required();
  report->add_option("-o,--output", reportOutput, "the report file (default: match.htm here)");

  std::string advisePath;
  // Left without a value when --match is absent; the last match is then chosen once the season is
  // loaded, since its count is not known here.
  std::optional<int> adviseMatch;
  bool adviseJson = false;
  CLI::App* advise = app.add_subcommand(
      "advise", "every ticket price of a match, the best one, the fitted constant");
  advise->add_option("FILE", advisePath, "season file (.kom)")->required();
  advise->add_option("--match", adviseMatch, "match number, 1-based (default: the last one)");
  advise->add_flag("--json", adviseJson, "one JSON document instead of a table");

  std::string exportPath;
  // No value means standard output, so the choice is passed on as an optional and not as a special
  // file name.
  std::optional<std::string> exportOutput;
  CLI::App* exportCsv = app.add_subcommand("export", "every stored match as CSV for spreadsheets");
  exportCsv->add_option("FILE", exportPath, "season file (.kom)")->required();
  exportCsv->add_option("-o,--output", exportOutput,
                        "CSV file to write (default: standard output)");

  CLI::App* setAccessCode = app.add_subcommand(
      "set-access-code",
      "read the access code of expert mode from standard input and store its salted hash");

  // The options write straight into the fields of this struct, and a field whose option is not
  // given keeps its initial value.
  ParseCommandOptions parseOptions;
  CLI::App* parse = app.add_subcommand(
      "parse", "scrape one saved page of the game site and print the staging record as JSON");
  parse
      ->add_option("--kind", parseOptions.kind,
                   "LeagueRatings, ClubTournament, ClubBase or ClubGames")
      ->required();
  parse->add_option("--side", parseOptions.side, "1 the own club, 2 the opponent")->required();
  parse->add_option("--club", parseOptions.club, "the club id of the page (default 0)");
  parse->add_option("--fill", parseOptions.fill, "games already in LastFive, 0 to 5 (default 0)");
  parse->add_flag("--skip-intertoto", parseOptions.skipIntertoto,
                  "leave Intertoto defeats out of LastFive");
  parse->add_option("--staging", parseOptions.stagingPath,
                    "start from this staging record (JSON, as printed) instead of an empty one");
  parse->add_option("PAGE", parseOptions.pagePath, "the page as the site served it (Windows-1251)")
      ->required();

  // --- a start from the desktop: a season file, Qt's options, the desktop entry's option
  if ((argv[1][0] == '-' || IsUnknownCommand(app, argv[1])) && ui::StartsWindowProgram(argv[1])) {
    // This must happen before app.parse, which would reject a season file or a Qt option as
    // unexpected. `derby.kom` is no sub-command and ends in .kom, so it leads here. `report` does
    // not, even if a file of that name exists in the folder, because a known command fails the
    // first half of the condition.
    return {false, 0};
  }

  // Reached by words that neither name a command nor start the window program: `forcast` is named
  // in the message and ends with exit code 1. The word is passed through Printable because it is
  // raw user input.
  if (IsUnknownCommand(app, argv[1])) {
    err << "zardi-ticket: unknown command '" << Printable(argv[1])
        << "'; see zardi-ticket --help\n";
    return {true, 1};
  }
  try {
    // Success derives from ParseError in CLI11, so it has to be caught first; the other way round,
    // --help would be reported as an error. app.exit prints the requested text to the given
    // streams and returns the exit code.
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return {true, app.exit(e, out, err)};  // --help, --version
  } catch (const CLI::ParseError& e) {
    err << "zardi-ticket: " << Printable(e.what()) << "; see zardi-ticket --help\n";
    return {true, 1};
  }
  // parsed() is true only for the sub-command found on the command line, and at most one can be,
  // so the order of these tests does not matter.
  if (forecast->parsed()) {
    return {true, RunForecastCommand(forecastPath, forecastJson, hooks.decimalSeparator, out, err)};
  }
  if (report->parsed()) {
    return {true, RunReportCommand(reportPath, reportOutput, hooks.decimalSeparator, err)};
  }
  if (parse->parsed()) return {true, RunParseCommand(parseOptions, out, err)};
  if (config->parsed()) return {true, RunConfigCommand(hooks, configKey, configValue, out, err)};
  if (advise->parsed()) {
    return {true, RunAdviseCommand(advisePath, adviseMatch, adviseJson, hooks.decimalSeparator, out,
                                   err)};
  }
  if (exportCsv->parsed()) return {true, RunExportCommand(exportPath, exportOutput, out, err)};
  if (setAccessCode->parsed()) {
    // The input comes from std::cin directly, as RunCli has no input stream parameter. The
    // terminal check decides whether there is a prompt and hidden typing or a plain read from a
    // pipe.
    return {true, RunSetAccessCodeCommand(hooks, std::cin, StandardInputIsTerminal(), out, err)};
  }
  if (script->parsed()) {
    // An empty driver factory is also what selects the headless run below, so without this check
    // --qt in a build with no Qt driver would quietly run headless.
    if (scriptQt && !hooks.qtDriver) {
      err << "zardi-ticket: this build has no Qt window layer\n";
      return {true, 1};
    }
    return {true,
            scenario::RunScript(scriptPath, ScenarioSettings(hooks, err),
                                scriptQt ? hooks.qtDriver : scenario::DriverFactory(), out, err)};
  }
  err << "zardi-ticket: no command given; see zardi-ticket --help\n";
  return {true, 1};
}

}  // namespace zardi
