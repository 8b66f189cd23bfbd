// The command line of a build without the window program: the window-free sub-commands in the
// frame every build shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/forecast_command.h"
#include "run_core_cli.h"
#include "settings/settings_store.h"
#include "support/temp_dir.h"

namespace zardi {
namespace {

// Runs the command line in-process and checks the exit code and the exact text on its two output
// streams. Most tests go through RunCore, which hands a word list and a decimal separator to the
// shared test runner and gets back an Outcome. Two tests build argv themselves: one calls
// RunCommandLine with a hand-made CliBuild to see which lines are left to the window program, the
// other calls RunCoreCli with a stream that refuses every byte. The sample season serves as input
// throughout and is only read.
const std::string kSample = std::string(ZARDI_TEST_DATA) + "/sample.kom";

using Outcome = testing::CoreOutcome;

Outcome RunCore(std::initializer_list<std::string> args, char separator = ',') {
  return testing::RunCoreCliWith(args, separator);
}

TEST(CoreCli, HelpNamesTheWindowFreeCommandsOnly) {
  const Outcome help = RunCore({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  for (const char* says : {"forecast", "report", "advise", "export", "next-season", "parse",
                           "--version", "the window program is not part of it"}) {
    EXPECT_NE(help.out.find(says), std::string::npos) << says << "\n" << help.out;
  }
  // These are plain substring searches over the whole help text, so even a longer word such as
  // "description" would fail the check for "script".
  for (const char* absent : {"script", "config", "set-access-code", "starts the window program"}) {
    EXPECT_EQ(help.out.find(absent), std::string::npos) << absent << "\n" << help.out;
  }
  const Outcome version = RunCore({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, std::string("zardi-ticket ") + ZARDI_PROJECT_VERSION + "\n");
}

TEST(CoreCli, MistakesAndWindowCommandsAreOneLineAndExitOne) {
  const struct {
    std::initializer_list<std::string> args;
    std::string says;
  } cases[] = {
      {{}, "zardi-ticket: no command given; see zardi-ticket --help\n"},
      {{"script", "a.scn"}, "zardi-ticket: unknown command 'script'; see zardi-ticket --help\n"},
      {{"config"}, "zardi-ticket: unknown command 'config'; see zardi-ticket --help\n"},
      {{"forecast"}, "FILE is required"},
      {{"report", "--output"}, "--output"},
  };
  for (const auto& c : cases) {
    const Outcome o = RunCore(c.args);
    EXPECT_EQ(o.exitCode, 1) << c.says;
    EXPECT_EQ(o.out, "");
    // This also covers an empty message: there find gives npos and size() - 1 wraps round to the
    // same value, so the one-line check below would pass by itself.
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
  }
}

// The command line passes the user's separator on to what it runs.
TEST(CoreCli, ForecastPrintsWhatTheCommandPrintsWithTheGivenSeparator) {
  for (const char separator : {',', '.'}) {
    for (const bool json : {false, true}) {
      std::ostringstream out, err;
      // The command called directly gives the reference text; the same file, format and separator
      // must then come out of the full command line byte for byte.
      ASSERT_EQ(RunForecastCommand(kSample, json, separator, out, err), 0) << err.str();
      const Outcome o = json ? RunCore({"forecast", "--json", kSample}, separator)
                             : RunCore({"forecast", kSample}, separator);
      EXPECT_EQ(o.exitCode, 0) << o.err;
      EXPECT_EQ(o.out, out.str()) << separator << json;
      EXPECT_EQ(o.err, "");
    }
  }
}

TEST(CoreCli, ReportIsWrittenWhereAsked) {
  testing::TempDir dir;
  const std::string comma = dir.File("comma.htm"), point = dir.File("point.htm");
  ASSERT_EQ(RunCore({"report", kSample, "-o", comma}, ',').exitCode, 0);
  ASSERT_EQ(RunCore({"report", kSample, "--output", point}, '.').exitCode, 0);
  const std::string commaBytes = testing::ReadBytes(comma), pointBytes = testing::ReadBytes(point);
  // The two runs differ only in the separator, so equal bytes would mean that it never reached the
  // report.
  EXPECT_NE(commaBytes, pointBytes);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"comma.htm", "point.htm"}));
}

// In a build with a window program the line is handed on untouched when it is the window
// program's: no arguments, a desktop's start, a command the build leaves to it; what the build
// runs itself runs here, with what was given.
TEST(CommandLine, WhatTheWindowProgramRunsIsLeftToIt) {
  const auto run = [](std::initializer_list<std::string> args, const CliBuild& build,
                      std::string* err = nullptr) {
    std::vector<std::string> words{"zardi-ticket"};
    words.insert(words.end(), args);
    std::vector<char*> argv;
    // argv points into the strings of words, so words must be complete before this loop and must
    // outlive the call.
    for (std::string& w : words) argv.push_back(w.data());
    std::ostringstream out, errors;
    // An empty optional means the line was left to the window program; a number is the exit code
    // of something that ran here.
    const std::optional<int> code =
        RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, errors, build);
    if (err != nullptr) *err = errors.str();
    return code;
  };
  const ScriptCommand::Words words{"run a scenario", "--view", "through the view"};
  // Built without a function to run, the script command leaves its line to the window program; the
  // null store does the same for the settings commands.
  ScriptCommand leftScript(words);
  SettingsCommands leftSettings(nullptr);
  CliBuild build;
  build.footer = "";
  build.startsWindowProgram = [](const std::string& first) { return first == "a.kom"; };
  build.decimalSeparator = [] { return ','; };
  build.commands = {&leftScript, &leftSettings};
  // The first element spells out its type because the compiler cannot deduce one from the nested
  // braces alone.
  for (const std::initializer_list<std::string> args : {std::initializer_list<std::string>{},
                                                        {"a.kom"},
                                                        {"script", "x.scn"},
                                                        {"config"},
                                                        {"set-access-code"}}) {
    EXPECT_EQ(run(args, build), std::nullopt) << args.size();
  }
  std::string err;
  // The predicate accepts only a.kom, so this name is taken for a command and refused as unknown.
  EXPECT_EQ(run({"b.kom"}, build, &err), 1);
  EXPECT_EQ(err, "zardi-ticket: unknown command 'b.kom'; see zardi-ticket --help\n");
  // forecast is not in build.commands, yet it runs: the window-free commands come with
  // RunCommandLine itself.
  EXPECT_EQ(run({"forecast", kSample}, build), 0);

  std::string ranPath;
  bool ranThroughView = false;
  ScriptCommand script(
      words, [&](const std::string& path, bool throughView, std::ostream&, std::ostream&) {
        ranPath = path;
        ranThroughView = throughView;
        // An unusual value, so that the 7 expected below can only be this function's result passed
        // through as the exit code.
        return 7;
      });
  // A store that is present but has no file differs from a null one: config now runs here and
  // fails with a message instead of being left to the window program.
  const SettingsStore noFile;
  SettingsCommands settings(&noFile);
  build.commands = {&script, &settings};
  EXPECT_EQ(run({"script", "--view", "x.scn"}, build), 7);
  EXPECT_EQ(ranPath, "x.scn");
  EXPECT_TRUE(ranThroughView);
  EXPECT_EQ(run({"config"}, build, &err), 1);
  EXPECT_EQ(err, "zardi-ticket: this build has no settings file\n");
}

// An output that takes nothing (a full disk): every command fails, in one line, whatever it printed
// and however much; the window-free commands share this with every build, which /dev/full cannot
// show on Windows.
TEST(CoreCli, AnOutputThatTakesNothingFailsEveryCommand) {
  struct Refusing : std::streambuf {
    // The buffer has no put area, so the first character written already lands here, and eof makes
    // the stream go bad.
    int overflow(int) override { return traits_type::eof(); }
  };
  const std::vector<std::vector<std::string>> commands = {
      {"forecast", kSample}, {"forecast", kSample, "--json"}, {"advise", kSample},
      {"export", kSample},   {"report", kSample, "-o", "-"},  {"--help"},
      {"--version"}};
  for (const auto& command : commands) {
    std::vector<std::string> words{"zardi-ticket"};
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    Refusing refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    EXPECT_EQ(RunCoreCli(static_cast<int>(argv.size()), argv.data(), out, err, ','), 1)
        << command[0];
    const std::string said = err.str();
    // Searching backwards from position 0 can match only at the very start, so nothing may be
    // printed before this message.
    EXPECT_EQ(said.rfind("zardi-ticket: cannot write the output: ", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

}  // namespace
}  // namespace zardi
