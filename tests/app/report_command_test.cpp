// `zardi-ticket report`: the window program's report of a season file, without any window.
#include "cli/report_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "run_cli.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"
#include "toolkit/application.h"
#include "ui/main_window.h"
#include "ui/program.h"

namespace zardi {
namespace {

using testing::ReadBytes;
using testing::RunProgramCliWith;
using testing::WriteBytes;

const std::string kSample = std::string(ZARDI_TEST_DATA) + "/sample.kom";

// What "HTML" writes in a program started on the sample season.
std::string WindowReport(const testing::TempDir& dir) {
  // tools.dat receives the path of the sample season, not its contents. It has to be there before
  // the forms are created, since they start from this folder.
  WriteBytes(dir.File("tools.dat"), kSample);
  // Declared before app, so it is destroyed after it and the pointer given to SetPorts stays good
  // for the application's whole life.
  testing::FakePorts ports;
  ProgramSettings settings;
  settings.startDir = dir.path();
  Application app;
  app.SetPorts(&ports);
  CreateProgramForms(app, settings);
  // The cast is not checked at run time; it relies on CreateProgramForms making a TForm1 the main
  // form.
  auto* form1 = static_cast<TForm1*>(app.MainForm());
  EXPECT_TRUE(app.UserClick(*form1->Button2));
  return ReadBytes(dir.File("match.htm"));
}

TEST(ReportCommand, WritesWhatTheWindowProgramWritesAtStartUp) {
  // Two folders keep the window program's tools.dat and match.htm out of the listing checked at
  // the end.
  testing::TempDir window, cli;
  const std::string expected = WindowReport(window);
  const std::string out = cli.File("sample.htm");
  const testing::CliOutcome o = RunProgramCliWith({"report", kSample, "-o", out}, ',');
  ASSERT_EQ(o.result.exitCode, 0) << o.err;
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(ReadBytes(out), expected);
  EXPECT_EQ(cli.Entries(), std::vector<std::string>{"sample.htm"});
}

// The numbers follow the user's separator; no fixed text of the report holds a comma.
TEST(ReportCommand, NumbersUseTheUsersDecimalSeparator) {
  testing::TempDir dir;
  ASSERT_EQ(
      RunProgramCliWith({"report", kSample, "-o", dir.File("comma.htm")}, ',').result.exitCode, 0);
  ASSERT_EQ(RunProgramCliWith({"report", kSample, "--output", dir.File("point.htm")}, '.')
                .result.exitCode,
            0);
  // Not const, because its commas are turned into points below.
  std::string comma = ReadBytes(dir.File("comma.htm"));
  const std::string point = ReadBytes(dir.File("point.htm"));
  // Shows that the comma report does hold a decimal number, so the comparison is not made between
  // two texts without any.
  EXPECT_NE(comma.find("0,755"), std::string::npos);
  EXPECT_EQ(point.find(','), std::string::npos);
  // After this 0,755 reads 0.755, and the two reports must match byte for byte: the separator may
  // change nothing else.
  std::replace(comma.begin(), comma.end(), ',', '.');
  EXPECT_EQ(point, comma);
}

TEST(ReportCommand, WithoutAnOutputItWritesMatchHtmInTheCurrentFolder) {
  testing::TempDir dir;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  const testing::CliOutcome o = RunProgramCliWith({"report", kSample}, ',');
  // Restored before the ASSERT, which would leave the function on failure and skip it.
  std::filesystem::current_path(before);
  ASSERT_EQ(o.result.exitCode, 0) << o.err;
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"match.htm"});
  // A backward search from position 0 can match only at the start, so this asks whether the report
  // begins with that tag.
  EXPECT_EQ(ReadBytes(dir.File("match.htm")).rfind("<meta http-equiv='Content-Language'", 0), 0u);
}

// A season that cannot be read or a report that cannot be written: one line naming the file and
// why, exit 1, and nothing written or left behind; a report already there stays as it was.
TEST(ReportCommand, FailuresSayWhyAndWriteNothing) {
  testing::TempDir dir;
  // Two cases aim at this existing report while their season is bad, so it must survive a failure
  // that comes before any writing.
  WriteBytes(dir.File("old.htm"), "the report of last week");
  WriteBytes(dir.File("notes.kom"), "not a season at all");
  // A folder under the output's name makes the write fail although the path exists.
  std::filesystem::create_directory(dir.path() / "folder.htm");
  // The reason is taken from the standard library's own message, so the expected text follows the
  // system's wording.
  const std::string noSuchFile =
      std::make_error_code(std::errc::no_such_file_or_directory).message();
  const std::string isAFolder = std::make_error_code(std::errc::is_a_directory).message();
  // The first two cases fail on the season, the others on the output. An empty name after -o is an
  // error of its own and does not fall back to match.htm, which the folder listing would show.
  const struct {
    std::string season;
    std::string output;
    std::string says;
  } cases[] = {
      {dir.File("missing.kom"), dir.File("old.htm"),
       "zardi-ticket: cannot open season file '" + dir.File("missing.kom") + "': " + noSuchFile},
      {dir.File("notes.kom"), dir.File("old.htm"),
       "zardi-ticket: '" + dir.File("notes.kom") + "' is not a season file: "},
      {kSample, dir.File("no-folder/r.htm"),
       "zardi-ticket: cannot write the report '" + dir.File("no-folder/r.htm") +
           "': " + noSuchFile},
      {kSample, dir.File("folder.htm"),
       "zardi-ticket: cannot write the report '" + dir.File("folder.htm") + "': " + isAFolder},
      {kSample, "", "zardi-ticket: cannot write the report '': " + noSuchFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    const testing::CliOutcome o = RunProgramCliWith({"report", c.season, "-o", c.output}, ',');
    EXPECT_EQ(o.result.exitCode, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.rfind(c.says, 0), 0u) << o.err;
    // The only newline is the final one. Empty text would pass here, but the check for c.says
    // before it does not allow that.
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
    // The cases share one folder, so a partial report or a temporary file left by one of them
    // would show up here.
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"folder.htm", "notes.kom", "old.htm"}));
    EXPECT_EQ(ReadBytes(dir.File("old.htm")), "the report of last week");
  }
  // Without a season the command stops at its arguments, before any file is opened.
  EXPECT_NE(RunProgramCliWith({"report"}).err.find("FILE is required"), std::string::npos);
}

}  // namespace
}  // namespace zardi
