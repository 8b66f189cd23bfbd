// Where `report` and `export` put what they make: a file (never the season they read), or the
// standard output for "-".
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/season_loading.h"
#include "run_core_cli.h"
#include "season/memo.h"
#include "season/season_file.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zardi {
namespace {

namespace fs = std::filesystem;

using testing::ReadBytes;
using testing::RunCoreCliWith;
using testing::TempDir;

const std::string kSample = std::string(ZARDI_TEST_DATA) + "/sample.kom";

const char* const kWritingCommands[] = {"report", "export"};

// A season of the test's own, so that a command that wrote over it could be seen to.
std::string CopyOfSample(const TempDir& dir) {
  const std::string season = dir.File("season.kom");
  fs::copy_file(kSample, season);
  return season;
}

TEST(CommandOutput, AnOutputThatIsTheSeasonFileItselfIsRefusedAndNothingIsWritten) {
  struct Case {
    const char* name;
    // Another name of the season file in the folder.
    std::function<std::string(const TempDir&)> otherName;
  } cases[] = {
      {"SamePath", [](const TempDir& d) { return d.File("season.kom"); }},
      {"OtherSpelling", [](const TempDir& d) { return d.File("sub/../season.kom"); }},
#ifndef _WIN32
      {"Symlink",
       [](const TempDir& d) {
         fs::create_symlink("season.kom", d.path() / "link.kom");
         return d.File("link.kom");
       }},
      {"SymlinkedFolder",
       [](const TempDir& d) {
         fs::create_directory_symlink(".", d.path() / "here");
         return d.File("here/season.kom");
       }},
      {"HardLink",
       [](const TempDir& d) {
         fs::create_hard_link(d.path() / "season.kom", d.path() / "other.kom");
         return d.File("other.kom");
       }},
#endif
  };
  for (const Case& c : cases) {
    for (const char* command : kWritingCommands) {
      SCOPED_TRACE(std::string(c.name) + " " + command);
      TempDir dir;
      fs::create_directory(dir.path() / "sub");
      const std::string season = CopyOfSample(dir);
      const std::string output = c.otherName(dir);
      const std::vector<std::string> before = dir.Entries();
      const testing::CoreOutcome o = RunCoreCliWith({command, season, "-o", output});
      EXPECT_EQ(o.exitCode, 1);
      EXPECT_EQ(o.out, "");
      EXPECT_NE(o.err.find("would overwrite the season file it is made from; nothing written"),
                std::string::npos)
          << o.err;
      EXPECT_NE(o.err.find(output), std::string::npos) << o.err;
      EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
      EXPECT_EQ(ReadBytes(season), ReadBytes(kSample));
      EXPECT_EQ(dir.Entries(), before);
    }
  }
}

// "-" is the standard output, as for most tools; no file of that name appears.
TEST(CommandOutput, DashIsTheStandardOutput) {
  TempDir dir;
  const fs::path before = fs::current_path();
  fs::current_path(dir.path());
  const testing::CoreOutcome report = RunCoreCliWith({"report", kSample, "-o", "-"});
  const testing::CoreOutcome exportDash = RunCoreCliWith({"export", kSample, "--output", "-"});
  const testing::CoreOutcome exportPlain = RunCoreCliWith({"export", kSample});
  const testing::CoreOutcome reportFile = RunCoreCliWith({"report", kSample, "-o", "r.htm"});
  fs::current_path(before);
  for (const testing::CoreOutcome* o : {&report, &exportDash, &exportPlain, &reportFile}) {
    EXPECT_EQ(o->exitCode, 0) << o->err;
    EXPECT_EQ(o->err, "");
  }
  EXPECT_EQ(report.out, ReadBytes(dir.File("r.htm")));
  EXPECT_EQ(exportDash.out, exportPlain.out);
  EXPECT_NE(exportPlain.out, "");
  EXPECT_EQ(reportFile.out, "");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"r.htm"});
}

#ifndef _WIN32
// Not opened at all: a pipe with no reader would hold the command forever, a device would swallow
// the output while the command said it had written it.
TEST(CommandOutput, AnOutputThatIsNoRegularFileIsRefusedWithoutWaiting) {
  TempDir dir;
  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0644), 0);
  const struct {
    std::string output;
    const char* reason;
  } cases[] = {
      {dir.File("pipe"), "not a regular file (a named pipe)"},
      {"/dev/null", "not a regular file (a device)"},
  };
  for (const auto& c : cases) {
    for (const char* command : kWritingCommands) {
      SCOPED_TRACE(c.output + " " + command);
      const testing::CoreOutcome o = RunCoreCliWith({command, kSample, "-o", c.output});
      EXPECT_EQ(o.exitCode, 1);
      EXPECT_EQ(o.out, "");
      EXPECT_EQ(o.err, std::string("zardi-ticket: cannot write the ") + command + " '" + c.output +
                           "': " + c.reason + "\n");
    }
  }
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"pipe"});
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}
#endif

#ifndef _WIN32
// The report, the export, the season and the memo, each by the name of another user's link in a
// shared sticky folder (/tmp): refused with the reason, the file the link names untouched.
TEST(CommandOutput, NoFileIsWrittenThroughAnotherUsersLinkInASharedFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may make a link of another user";
  TempDir dir;
  const std::string victim = dir.File("victim.txt");
  testing::WriteBytes(victim, "the user's own file");
  const fs::path shared = dir.path() / "shared";
  fs::create_directory(shared);
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  const auto plant = [&](const char* name) {
    const fs::path link = shared / name;
    fs::create_symlink(victim, link);
    EXPECT_EQ(lchown(link.c_str(), 4321, static_cast<gid_t>(-1)), 0);
    return link.string();
  };
  const std::string refusal =
      "the name is a link of another user (uid 4321) in a folder others may write; it is not "
      "followed";
  for (const char* command : kWritingCommands) {
    const std::string link = plant(command);
    const testing::CoreOutcome o = RunCoreCliWith({command, kSample, "-o", link});
    EXPECT_EQ(o.exitCode, 1) << command;
    EXPECT_NE(o.err.find(refusal), std::string::npos) << o.err;
  }
  Season season;
  std::ostringstream ignored;
  ASSERT_TRUE(LoadSeasonAsAtStartUp(kSample, season, ignored));
  std::string reason;
  EXPECT_EQ(SaveSeason(season, plant("season.kom"), &reason), SaveResult::NotCreated);
  EXPECT_EQ(reason, refusal);
  season.MemoPath = plant("tools.dat");
  reason.clear();
  EXPECT_FALSE(WriteMemo(season, &reason));
  EXPECT_EQ(reason, refusal);
  EXPECT_EQ(ReadBytes(victim), "the user's own file");
}
#endif

}  // namespace
}  // namespace zardi
