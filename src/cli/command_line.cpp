#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <system_error>
#include <utility>

#include "cli/access_code_command.h"
#include "cli/advise_command.h"
#include "cli/config_command.h"
#include "cli/export_command.h"
#include "cli/forecast_command.h"
#include "cli/next_season_command.h"
#include "cli/parse_command.h"
#include "cli/printable.h"
#include "cli/report_command.h"
#include "settings/settings_store.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace zardi {
namespace {

// Whether every byte std::cout was given reached its file. It hands them to the C library's
// stdout, which holds them until it is flushed; closing a second descriptor of the file tells of
// what the file system keeps back until a close (a network file system's deferred writes), and the
// program's own descriptor stays for whatever the exit still writes.
bool StandardOutputWritten(int& error) {
  const bool failedBefore = std::ferror(stdout) != 0;
  if (!failedBefore) errno = 0;
  bool written = std::fflush(stdout) == 0 && !failedBefore;
  error = errno;
  if (!written) return false;
#ifdef _WIN32
  const int copy = _dup(_fileno(stdout));
  if (copy >= 0 && _close(copy) != 0) written = false;
#else
  const int copy = dup(fileno(stdout));
  if (copy >= 0 && close(copy) != 0) written = false;
#endif
  error = errno;
  return written;
}

// A command whose output did not all reach its place (a full disk, standard output on /dev/full,
// a pipe closed early) has failed, however it went otherwise: its exit code is 1 and it says why,
// so that a script that goes on with the output does not go on with half of it.
int ExitCodeOnceWritten(int code, std::ostream& out, std::ostream& err) {
  // A stream that failed before (a line end that flushed) keeps no reason of its own; the write
  // that failed was the command's last call to the system that failed, so errno still tells it.
  if (out.good()) errno = 0;
  bool written = static_cast<bool>(out.flush());
  int error = errno;
  if (&out == &std::cout) {
    int stdioError = 0;
    if (!StandardOutputWritten(stdioError)) {
      written = false;
      if (stdioError != 0) error = stdioError;
    }
  }
  if (written) return code;
  err << "zardi-ticket: cannot write the output: "
      << (error != 0 ? std::generic_category().message(error) : std::string("it was not taken"))
      << "\n";
  return 1;
}

// The frame of the command line: its name, --version, a mistyped command and a parse error each
// said in one line; `footer` closes the help.
class CommandLine {
 public:
  explicit CommandLine(const char* footer);
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  CLI::App& App() { return *app_; }
  // A word in the place of a sub-command that names none (an option is no such word).
  bool IsUnknownCommand(const std::string& word) const;
  // Parses the arguments; the exit code when that alone settled the run (--help, --version, a
  // mistake), nothing when a sub-command is to run.
  std::optional<int> Parse(int argc, char** argv, std::ostream& out, std::ostream& err);

 private:
  std::unique_ptr<CLI::App> app_;
};

CommandLine::CommandLine(const char* footer)
    : app_(std::make_unique<CLI::App>(
          "zardi-ticket: ticket price and attendance forecasts for home matches")) {
  app_->name("zardi-ticket");
  app_->footer(footer);
  app_->set_version_flag("--version", std::string("zardi-ticket ") + ZARDI_VERSION,
                         "print the version and exit");
  // At most one sub-command a run. None at all passes the parser, so RunCommandLine has to report
  // the missing command itself.
  app_->require_subcommand(0, 1);
}

// CLI11 reports a stray word as an argument it did not expect; a mistyped command deserves to
// be named as one.
bool CommandLine::IsUnknownCommand(const std::string& word) const {
  // The empty test must come first, as it guards word[0]. Empty words and options are left to
  // CLI11.
  if (word.empty() || word[0] == '-') return false;
  // With a filter CLI11 lists the registered sub-commands; without one it would list those already
  // parsed, none at this point. The answer is thus right only once all commands are added: then
  // "forcast" is unknown and "forecast" is not.
  for (const CLI::App* sub : app_->get_subcommands([](const CLI::App*) { return true; })) {
    if (sub->check_name(word)) return false;
  }
  return true;
}

std::optional<int> CommandLine::Parse(int argc, char** argv, std::ostream& out, std::ostream& err) {
  // Only the first argument is checked; a stray word further on comes back from CLI11 as a parse
  // error.
  if (argc > 1 && IsUnknownCommand(argv[1])) {
    err << "zardi-ticket: unknown command '" << Printable(argv[1])
        << "'; see zardi-ticket --help\n";
    return 1;
  }
  try {
    app_->parse(argc, argv);
  } catch (const CLI::Success& e) {
    // Success derives from ParseError in CLI11, so it must be caught first, or --help would be
    // reported as a mistake with exit code 1.
    return app_->exit(e, out, err);  // --help, --version
  } catch (const CLI::ParseError& e) {
    // The message can quote what the user typed, hence Printable. A parse error exits with 1 here,
    // not with CLI11's own code for its kind.
    err << "zardi-ticket: " << Printable(e.what()) << "; see zardi-ticket --help\n";
    return 1;
  }
  return std::nullopt;
}

struct CoreOptions {
  CLI::App* forecast = nullptr;
  std::string forecastPath;
  bool forecastJson = false;

  CLI::App* report = nullptr;
  std::string reportPath;
  std::string reportOutput = kDefaultReportFile;

  CLI::App* advise = nullptr;
  std::string advisePath;
  std::optional<int> adviseMatch;
  bool adviseJson = false;
  bool adviseStadium = false;

  CLI::App* exportCsv = nullptr;
  std::string exportPath;
  // Empty means standard output, settled in RunExportCommand; the report falls back to a file name
  // instead.
  std::optional<std::string> exportOutput;

  CLI::App* nextSeason = nullptr;
  std::string nextSeasonPath;
  std::string nextSeasonOutput;
  bool nextSeasonForce = false;

  CLI::App* parse = nullptr;
  ParseCommandOptions parseOptions;
};

// forecast, report, advise, export, next-season and parse: the sub-commands that need no window,
// which every build has.
class CoreCommands {
 public:
  explicit CoreCommands(CLI::App& app);
  // The command line keeps the addresses of the options' members.
  CoreCommands(const CoreCommands&) = delete;
  CoreCommands& operator=(const CoreCommands&) = delete;

  // The exit code of the one of them that was given, numbers printed with the user's separator,
  // asked for only then; nothing when another sub-command was.
  std::optional<int> Run(const std::function<char()>& decimalSeparator, std::ostream& out,
                         std::ostream& err) const;

 private:
  CoreOptions options_;
};

CoreCommands::CoreCommands(CLI::App& app) {
  CoreOptions& o = options_;
  o.forecast = app.add_subcommand("forecast", "print the forecasts of a season file");
  o.forecast->add_option("FILE", o.forecastPath, "season file (.kom)")->required();
  o.forecast->add_flag("--json", o.forecastJson, "one JSON document instead of a table");

  o.report = app.add_subcommand("report", "write the HTML report of a season file");
  o.report->add_option("FILE", o.reportPath, "season file (.kom)")->required();
  o.report->add_option("-o,--output", o.reportOutput,
                       "the report file, - for standard output (default: match.htm here)");

  o.advise = app.add_subcommand("advise",
                                "every ticket price of a match, the best one, the fitted constant");
  o.advise->add_option("FILE", o.advisePath, "season file (.kom)")->required();
  o.advise->add_option("--match", o.adviseMatch, "match number, 1-based (default: the last one)");
  o.advise->add_flag("--json", o.adviseJson, "one JSON document instead of a table");
  o.advise
      ->add_flag("--stadium", o.adviseStadium,
                 "the season's income at every stadium size instead, and the best size")
      ->excludes("--match");

  o.exportCsv = app.add_subcommand("export", "every stored match as CSV for spreadsheets");
  o.exportCsv->add_option("FILE", o.exportPath, "season file (.kom)")->required();
  o.exportCsv->add_option("-o,--output", o.exportOutput,
                          "CSV file to write, - for standard output (default: standard output)");

  o.nextSeason = app.add_subcommand(
      "next-season", "write the season after a season file: same team and constant, one match");
  o.nextSeason->add_option("FILE", o.nextSeasonPath, "season file (.kom)")->required();
  o.nextSeason
      ->add_option("-o,--output", o.nextSeasonOutput,
                   "the new season file, - for standard output (never FILE itself)")
      ->required();
  o.nextSeason->add_flag("--force", o.nextSeasonForce, "replace an existing output file");

  ParseCommandOptions& p = o.parseOptions;
  o.parse = app.add_subcommand(
      "parse", "scrape one saved page of the game site and print the staging record as JSON");
  o.parse->add_option("--kind", p.kind, "LeagueRatings, ClubTournament, ClubBase or ClubGames")
      ->required();
  o.parse->add_option("--side", p.side, "1 the own club, 2 the opponent")->required();
  o.parse->add_option("--club", p.club, "the club id of the page (default 0)");
  o.parse->add_option("--fill", p.fill, "games already in LastFive, 0 to 5 (default 0)");
  o.parse->add_flag("--skip-intertoto", p.skipIntertoto, "leave Intertoto defeats out of LastFive");
  o.parse->add_option("--staging", p.stagingPath,
                      "start from this staging record (JSON, as printed) instead of an empty one");
  o.parse->add_option("PAGE", p.pagePath, "the page as the site served it (Windows-1251)")
      ->required();
}

std::optional<int> CoreCommands::Run(const std::function<char()>& decimalSeparator,
                                     std::ostream& out, std::ostream& err) const {
  const CoreOptions& o = options_;
  if (o.forecast->parsed()) {
    return RunForecastCommand(o.forecastPath, o.forecastJson, decimalSeparator(), out, err);
  }
  if (o.report->parsed()) {
    return RunReportCommand(o.reportPath, o.reportOutput, decimalSeparator(), out, err);
  }
  if (o.advise->parsed()) {
    if (o.adviseStadium) return RunStadiumAdviseCommand(o.advisePath, o.adviseJson, out, err);
    return RunAdviseCommand(o.advisePath, o.adviseMatch, o.adviseJson, decimalSeparator(), out,
                            err);
  }
  if (o.exportCsv->parsed()) return RunExportCommand(o.exportPath, o.exportOutput, out, err);
  if (o.nextSeason->parsed()) {
    return RunNextSeasonCommand(o.nextSeasonPath, o.nextSeasonOutput, o.nextSeasonForce, out, err);
  }
  if (o.parse->parsed()) return RunParseCommand(o.parseOptions, out, err);
  return std::nullopt;
}

}  // namespace

SettingsCommands::SettingsCommands(const SettingsStore* store) : store_(store) {}

// Both positionals of config are optional: "config" leaves them empty, "config site/timeout 30"
// fills both, and a key alone gets through the parser to be refused by RunConfigCommand.
void SettingsCommands::Add(CLI::App& app) {
  config_ = app.add_subcommand(
      "config", "show the settings file and its settings in effect, or set one setting");
  config_->add_option("KEY", key_, "site/address, site/timeout or developer/code");
  config_->add_option("VALUE", value_, "the new value of KEY");
  setAccessCode_ = app.add_subcommand(
      "set-access-code",
      "read the access code of expert mode from standard input and store its salted hash");
}

// The null tests make this false, not a crash, before Add has run.
bool SettingsCommands::Given() const {
  return (config_ != nullptr && config_->parsed()) ||
         (setAccessCode_ != nullptr && setAccessCode_->parsed());
}

std::optional<int> SettingsCommands::Run(std::ostream& out, std::ostream& err) const {
  // Without a store the result is empty even for a command that was given, which RunCommandLine
  // passes on to its caller. Past this line Add must have run, so config_ is not null.
  if (store_ == nullptr || !Given()) return std::nullopt;
  if (config_->parsed()) return RunConfigCommand(*store_, key_, value_, out, err);
  return RunSetAccessCodeCommand(*store_, std::cin, StandardInputIsTerminal(), out, err);
}

// The words are kept as bare pointers, so their texts must live at least until Add has used them.
ScriptCommand::ScriptCommand(Words words, Runner run) : words_(words), run_(std::move(run)) {}

void ScriptCommand::Add(CLI::App& app) {
  script_ = app.add_subcommand("script", words_.help);
  script_->add_option("FILE", path_, "scenario file, one verb per line")->required();
  script_->add_flag(words_.viewFlag, throughView_, words_.viewHelp);
}

bool ScriptCommand::Given() const { return script_ != nullptr && script_->parsed(); }

std::optional<int> ScriptCommand::Run(std::ostream& out, std::ostream& err) const {
  // An empty runner gives an empty result for a script that was given, leaving it to the window
  // program.
  if (!run_ || !Given()) return std::nullopt;
  return run_(path_, throughView_, out, err);
}

std::optional<int> RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err,
                                  const CliBuild& build) {
  const bool windowProgram = build.startsWindowProgram != nullptr;
  if (windowProgram && argc <= 1) return std::nullopt;

  CommandLine line(build.footer);
  const CoreCommands core(line.App());
  for (BuildCommands* commands : build.commands) commands->Add(line.App());

  // A start from the desktop: a season file, Qt's options, the desktop entry's option.
  if (windowProgram && (argv[1][0] == '-' || line.IsUnknownCommand(argv[1])) &&
      build.startsWindowProgram(argv[1])) {
    return std::nullopt;
  }
  if (const std::optional<int> settled = line.Parse(argc, argv, out, err)) {
    return ExitCodeOnceWritten(*settled, out, err);
  }
  if (const std::optional<int> code = core.Run(build.decimalSeparator, out, err)) {
    return ExitCodeOnceWritten(*code, out, err);
  }
  for (const BuildCommands* commands : build.commands) {
    if (!commands->Given()) continue;
    const std::optional<int> code = commands->Run(out, err);
    // Nothing: the window program runs it, and checks what it writes.
    if (!code) return code;
    return ExitCodeOnceWritten(*code, out, err);
  }
  err << "zardi-ticket: no command given; see zardi-ticket --help\n";
  return 1;
}

int RunCoreCli(int argc, char** argv, std::ostream& out, std::ostream& err, char decimalSeparator) {
  CliBuild build;
  build.footer = "This build has the commands above only; the window program is not part of it.";
  build.decimalSeparator = [decimalSeparator] { return decimalSeparator; };
  // Without a window program or commands of its own, the line is always settled here.
  return *RunCommandLine(argc, argv, out, err, build);
}

}  // namespace zardi
