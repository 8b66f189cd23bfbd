/*
 * Runs the command line inside the test process through RunCliWith and judges it by what comes
 * back: whether the call was handled, the exit code, and the text caught from the two output
 * streams. An unhandled result means that the window program takes over, so nothing may have been
 * printed by then. FakeSettings stands in for the settings file: its hooks read and write a map in
 * the test, which shows what a command stored and how often it loaded. Two tests move the process
 * to a temporary folder and put the old one back before they end.
 */
#include "app/cli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <map>

#include "run_cli.h"
#include "support/temp_dir.h"

namespace zardi {
namespace {

using Outcome = testing::CliOutcome;
using testing::RunCliWith;

TEST(Cli, WithoutArgumentsTheWindowProgramStarts) {
  EXPECT_FALSE(RunCliWith({}).result.handled);
  const Outcome help = RunCliWith({"--help"});
  EXPECT_TRUE(help.result.handled);
  EXPECT_EQ(help.result.exitCode, 0);
  for (const char* says : {"forecast", "script", "config", "--version",
                           "Without arguments zardi-ticket starts the window program",
                           "zardi-ticket FILE.kom", "--data-folder"}) {
    EXPECT_NE(help.out.find(says), std::string::npos) << says << "\n" << help.out;
  }
}

// What a desktop passes is left to the window program, untouched: a season file, Qt's options,
// the desktop entry's option. A sub-command stays one, even beside a file of its name.
TEST(Cli, TheDesktopsArgumentsStartTheWindowProgram) {
  testing::TempDir dir;
  // The current folder belongs to the whole process: left changed, it would carry over into the
  // tests that run after this one.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  // An empty file named like a sub-command, so that the bare word "forecast" below could mean
  // either.
  testing::WriteBytes(dir.File("forecast"), "");
  testing::WriteBytes(dir.File("season.dat"), "");
  for (const std::initializer_list<std::string> args :
       {std::initializer_list<std::string>{"sample.kom"},
        {"season.dat"},
        {"-platform", "offscreen", "a.kom"},
        {"--data-folder", "a.kom"},
        {"a.kom", "-style", "fusion"}}) {
    const Outcome o = RunCliWith(args);
    EXPECT_FALSE(o.result.handled) << *args.begin();
    EXPECT_EQ(o.out + o.err, "");
  }
  const Outcome forecast = RunCliWith({"forecast"});
  EXPECT_TRUE(forecast.result.handled);
  // The complaint about the missing FILE shows that the word was taken as the command; as a file
  // name it would have gone to the window program unhandled.
  EXPECT_NE(forecast.err.find("FILE is required"), std::string::npos) << forecast.err;
  std::filesystem::current_path(before);
}

TEST(Cli, VersionIsTheProjects) {
  const Outcome o = RunCliWith({"--version"});
  EXPECT_EQ(o.result.exitCode, 0);
  EXPECT_EQ(o.out, std::string("zardi-ticket ") + ZARDI_PROJECT_VERSION + "\n");
}

TEST(Cli, MistakesAreNamedAndExitWithOne) {
  // `says` may be any part of the message. The row with the escape byte expects it spelled out as
  // the four characters \x1B, so that an argument echoed in the error cannot steer the terminal.
  const struct {
    std::initializer_list<std::string> args;
    std::string says;
  } cases[] = {
      {{"frobnicate"}, "zardi-ticket: unknown command 'frobnicate'; see zardi-ticket --help\n"},
      {{"frob\x1b[2J"}, "zardi-ticket: unknown command 'frob\\x1B[2J'; see zardi-ticket --help\n"},
      {{"--frobnicate"}, "--frobnicate"},
      {{"forecast"}, "FILE is required"},
      {{"forecast", "a.kom", "b.kom"}, "b.kom"},
  };
  for (const auto& c : cases) {
    const Outcome o = RunCliWith(c.args);
    EXPECT_EQ(o.result.exitCode, 1) << c.says;
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    // The first line break must also be the last character. An empty text would pass here, since
    // npos equals 0 - 1, but the search above has already failed for it.
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
  }
}

// A settings file in memory, as the Qt adapter would serve it.
struct FakeSettings {
  std::map<std::string, std::string> stored;
  int loads = 0;
  // A point by default, unlike the comma the scenario test expects, so that a separator taken from
  // here would show in its output.
  char separator = '.';

  // The hooks hold `this`, not a copy: the object must outlive each run that uses them, and
  // changes to its fields show in the next call.
  CliHooks Hooks() {
    CliHooks hooks;
    SettingsStore& settings = hooks.settings;
    settings.path = [] { return std::string("/home/u/.config/zardi-ticket/zardi-ticket.ini"); };
    // Every load warns, so a test can tell from the error stream whether a command loaded the
    // settings and passed the warnings on.
    settings.load = [this](std::ostream& warnings) {
      ++loads;
      warnings << "warning from the settings file\n";
      ProgramSettings s;
      s.decimalSeparator = separator;
      s.startDir = "/nowhere";
      // The count comes first because operator[] would add an empty entry for a missing key and
      // replace the default code with it.
      if (stored.count("developer/code")) s.developerCode = stored["developer/code"];
      return s;
    };
    // The order of these pairs is the order in which the tests expect config to list the settings.
    // The timeout is fixed and does not follow the map.
    settings.shown = [](const ProgramSettings& s) {
      return std::vector<std::pair<std::string, std::string>>{{"developer/code", s.developerCode},
                                                              {"site/timeout", "30"}};
    };
    settings.store = [this](const std::string& key, const std::string& value, std::ostream& err) {
      if (key != "developer/code") {
        err << "refused\n";
        return false;
      }
      stored[key] = value;
      return true;
    };
    return hooks;
  }
};

TEST(Cli, ConfigListsThePathAndEveryKeyWithControlsEscaped) {
  FakeSettings fake;
  // Printed raw, the line break would split the value over two lines and the escape byte would
  // reach the terminal; the listing must spell both out.
  fake.stored["developer/code"] = "a\x1b\nb";
  const Outcome o = RunCliWith({"config"}, fake.Hooks());
  EXPECT_EQ(o.result.exitCode, 0);
  EXPECT_EQ(o.out,
            "settings file: /home/u/.config/zardi-ticket/zardi-ticket.ini\n"
            "developer/code = a\\x1B\\nb\n"
            "site/timeout = 30\n");
  EXPECT_EQ(o.err, "warning from the settings file\n");
}

TEST(Cli, ConfigSetsOneKeyAndShowsItOrPassesTheRefusalOn) {
  FakeSettings fake;
  const Outcome set = RunCliWith({"config", "developer/code", "1234"}, fake.Hooks());
  EXPECT_EQ(set.result.exitCode, 0);
  EXPECT_EQ(set.out, "developer/code = 1234\n");
  EXPECT_EQ(fake.stored["developer/code"], "1234");

  const Outcome refused = RunCliWith({"config", "site/timeout", "x"}, fake.Hooks());
  EXPECT_EQ(refused.result.exitCode, 1);
  EXPECT_EQ(refused.out, "");
  // The whole text is compared: a load would have added its warning, so a refused store has to end
  // the command without one.
  EXPECT_EQ(refused.err, "refused\n");

  // With default hooks there is no store to ask, and config must say so and fail.
  const Outcome noStore = RunCliWith({"config"});
  EXPECT_EQ(noStore.result.exitCode, 1);
  EXPECT_NE(noStore.err.find("no settings file"), std::string::npos);
}

// A key alone shows that one setting in effect; a key the file has not is named with those it has.
TEST(Cli, ConfigWithAKeyShowsThatSetting) {
  FakeSettings fake;
  fake.stored["developer/code"] = "4321";
  const Outcome one = RunCliWith({"config", "site/timeout"}, fake.Hooks());
  EXPECT_EQ(one.result.exitCode, 0) << one.err;
  EXPECT_EQ(one.out, "site/timeout = 30\n");
  const Outcome code = RunCliWith({"config", "developer/code"}, fake.Hooks());
  EXPECT_EQ(code.out, "developer/code = 4321\n");
  EXPECT_EQ(fake.stored["developer/code"], "4321") << "shown, not set";

  const Outcome unknown = RunCliWith({"config", "сайт/адрес"}, fake.Hooks());
  EXPECT_EQ(unknown.result.exitCode, 1);
  EXPECT_EQ(unknown.out, "");
  EXPECT_NE(unknown.err.find("zardi-ticket: config: no setting 'сайт/адрес'; the settings are: "
                             "developer/code site/timeout\n"),
            std::string::npos)
      << unknown.err;
}

// A scenario run takes the settings file's settings, but always the decimal comma, whatever the
// hooks' locale says.
TEST(Cli, ScriptRunsWithTheSettingsFileAndTheComma) {
  testing::TempDir dir;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  const std::string scenario = dir.File("comma.scn");
  testing::WriteBytes(scenario, "print Edit23.Text\n");
  FakeSettings fake;
  const Outcome o = RunCliWith({"script", scenario}, fake.Hooks());
  std::filesystem::current_path(before);
  EXPECT_EQ(o.result.exitCode, 0) << o.err;
  EXPECT_EQ(o.out, "1,32\n");
  // One load for the whole run; a second would also print the warning twice.
  EXPECT_EQ(fake.loads, 1);
  EXPECT_EQ(o.err, "warning from the settings file\n");
}

}  // namespace
}  // namespace zardi
