// The command line of the build without the window layer (the Windows program): the window-free
// sub-commands in the frame every build shares.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/forecast_command.h"
#include "run_core_cli.h"
#include "support/temp_dir.h"

namespace zardi {
namespace {

const std::string kSample = std::string(ZARDI_TEST_DATA) + "/sample.kom";

using Outcome = testing::CoreOutcome;

Outcome RunCore(std::initializer_list<std::string> args, char separator = ',') {
  return testing::RunCoreCliWith(args, separator);
}

TEST(CoreCli, HelpNamesTheWindowFreeCommandsOnly) {
  const Outcome help = RunCore({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  for (const char* says : {"forecast", "report", "advise", "export", "parse", "--version",
                           "the window program is not part of it"}) {
    EXPECT_NE(help.out.find(says), std::string::npos) << says << "\n" << help.out;
  }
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
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
  }
}

// The command line passes the user's separator on to what it runs.
TEST(CoreCli, ForecastPrintsWhatTheCommandPrintsWithTheGivenSeparator) {
  for (const char separator : {',', '.'}) {
    for (const bool json : {false, true}) {
      std::ostringstream out, err;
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
  EXPECT_NE(commaBytes, pointBytes);
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"comma.htm", "point.htm"}));
}

}  // namespace
}  // namespace zardi
