/*
 * Drives the command line through the hooks that MakeCliHooks builds, against a settings file on
 * disk, and checks exit codes and printed text. The fixture points an environment variable at a
 * file in a temporary folder and makes that folder current. Run builds new hooks for its call, so
 * the tests look to the file for what one Run leaves to the next. The variable and the current
 * folder belong to the whole process, which is why the destructor clears the one and restores the
 * other.
 */
#include "app/cli_hooks.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <filesystem>
#include <initializer_list>

#include "run_cli.h"
#include "support/temp_dir.h"

namespace zardi {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// Runs the command line as the program does, with ZARDI_TICKET_SETTINGS naming a file in a
// folder of the test's own, and in that folder.
class CommandLine : public ::testing::Test {
 protected:
  // The old folder is saved in the initializer list, before the body leaves it. The "config"
  // folder is only named here, not created, so a test starts with neither the file nor its folder.
  CommandLine() : before_(std::filesystem::current_path()) {
    settings_ = (dir_.path() / "config" / "zardi-ticket.ini").u8string();
    qputenv("ZARDI_TICKET_SETTINGS", QByteArray::fromStdString(settings_));
    std::filesystem::current_path(dir_.path());
  }
  // This body runs before the members are destroyed, so the process has already left the temporary
  // folder when dir_ goes.
  ~CommandLine() override {
    std::filesystem::current_path(before_);
    qunsetenv("ZARDI_TICKET_SETTINGS");
  }

  testing::CliOutcome Run(std::initializer_list<std::string> args) {
    testing::CliOutcome o = testing::RunCliWith(args, MakeCliHooks());
    EXPECT_TRUE(o.result.handled);
    return o;
  }

  testing::TempDir dir_;
  std::filesystem::path before_;
  std::string settings_;
};

TEST_F(CommandLine, ConfigShowsTheFileAndTheSettingsInEffect) {
  const testing::CliOutcome shipped = Run({"config"});
  EXPECT_EQ(shipped.result.exitCode, 0);
  EXPECT_EQ(shipped.err, "");
  EXPECT_EQ(shipped.out, "settings file: " + settings_ +
                             "\n"
                             "site/address = http://www.zardi.ru\n"
                             "site/timeout = 30\n"
                             "developer/code = zrdv\n"
                             "expert/code_hash = not set\n");
  EXPECT_FALSE(std::filesystem::exists(settings_)) << "showing writes nothing";

  // WriteBytes follows a run that created nothing, so the folder has to be made first.
  std::filesystem::create_directories(dir_.path() / "config");
  WriteBytes(settings_, "[developer]\ncode=ab\n[expert]\ncode_hash=s3cr3t-hash\n");
  const testing::CliOutcome mixed = Run({"config"});
  EXPECT_EQ(mixed.result.exitCode, 0);
  // The two-character code falls back to zrdv, while the hash from the same file still counts: one
  // bad value does not discard the others.
  EXPECT_NE(mixed.out.find("developer/code = zrdv\n"), std::string::npos) << mixed.out;
  EXPECT_NE(mixed.out.find("expert/code_hash = set\n"), std::string::npos) << mixed.out;
  EXPECT_EQ(mixed.out.find("s3cr3t"), std::string::npos) << "the hash is never shown";
  EXPECT_EQ(mixed.err, "zardi-ticket: developer/code in " + settings_ +
                           " is ignored: it must be exactly 4 characters, not 2; using zrdv\n");
}

TEST_F(CommandLine, ConfigSetsAKeyOrRefusesWithExitOne) {
  const testing::CliOutcome refused = Run({"config", "developer/code", "abc"});
  EXPECT_EQ(refused.result.exitCode, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            "zardi-ticket: developer/code is not changed: it must be exactly 4 characters, not "
            "3\n");
  EXPECT_FALSE(std::filesystem::exists(settings_));

  const testing::CliOutcome set = Run({"config", "developer/code", "1234"});
  EXPECT_EQ(set.result.exitCode, 0) << set.err;
  EXPECT_EQ(set.out, "developer/code = 1234\n");
  // A second run has to find 1234 in the file; the line printed by the first shows only what was
  // accepted.
  EXPECT_NE(Run({"config"}).out.find("developer/code = 1234\n"), std::string::npos);

  // Taken after the successful change, so the comparison at the end covers both refusals, byte for
  // byte.
  const std::string before = ReadBytes(settings_);
  const testing::CliOutcome hash = Run({"config", "expert/code_hash", "x"});
  EXPECT_EQ(hash.result.exitCode, 1);
  EXPECT_NE(hash.err.find("set-access-code"), std::string::npos) << hash.err;
  const testing::CliOutcome unknown = Run({"config", "site/adress", "http://x.ru"});
  EXPECT_EQ(unknown.result.exitCode, 1);
  EXPECT_NE(unknown.err.find("unknown setting 'site/adress'"), std::string::npos);
  EXPECT_EQ(ReadBytes(settings_), before);
}

// The settings file decides a scenario run's settings: what it ignores is said on the run's
// standard error, and the run goes on with the default.
TEST_F(CommandLine, ScenarioRunsReadTheSettingsFile) {
  std::filesystem::create_directories(dir_.path() / "config");
  WriteBytes(settings_, "[site]\ntimeout=soon\n");
  WriteBytes(dir_.File("run.scn"), "print Edit23.Text\n");
  const testing::CliOutcome o = Run({"script", dir_.File("run.scn")});
  EXPECT_EQ(o.result.exitCode, 0) << o.err;
  EXPECT_EQ(o.out, "1,32\n");
  EXPECT_EQ(o.err, "zardi-ticket: site/timeout in " + settings_ +
                       " is ignored: it must be a positive whole number of seconds; using 30\n");
}

}  // namespace
}  // namespace zardi
