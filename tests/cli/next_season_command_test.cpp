// next-season: the season file after a season file, as the window's new season makes it; never
// over the season it reads, and over another file only when told.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "run_core_cli.h"
#include "season/season_file.h"
#include "support/temp_dir.h"

namespace zardi {
namespace {

namespace fs = std::filesystem;

using testing::ReadBytes;
using testing::RunCoreCliWith;
using testing::TempDir;

const std::string kSample = std::string(ZARDI_TEST_DATA) + "/sample.kom";

Season Loaded(const std::string& bytes) {
  Season season;
  EXPECT_EQ(LoadSeasonBytes(season, bytes), LoadResult::Loaded);
  return season;
}

// sample.kom: "Спартак-Зарди", id 520, second division, season 41, constant 2500, seven matches;
// the last one at a stadium of 40 thousand, marketing 7, fan club 7, against Алания.
TEST(NextSeasonCommand, KeepsTheTeamAndTheConstantAndStartsFromTheLastMatch) {
  TempDir dir;
  const std::string output = dir.File("сезон 42.kom");
  const testing::CoreOutcome o = RunCoreCliWith({"next-season", kSample, "-o", output});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "");

  const std::string before = ReadBytes(kSample);
  const std::string bytes = ReadBytes(output);
  ASSERT_EQ(bytes.size(), static_cast<size_t>(kHeaderSize + kRecordSize));
  // The name's buffer as it was, the bytes after its terminator too.
  EXPECT_EQ(bytes.substr(0, kTeamNameSize), before.substr(0, kTeamNameSize));
  const Season old = Loaded(before);
  const Season next = Loaded(bytes);
  const TSeasonHeader& h = next.Header;
  EXPECT_EQ(TextOf(h.TeamName), "Спартак-Зарди");
  EXPECT_EQ(h.TeamId, 520);
  EXPECT_EQ(h.Division, 1);
  EXPECT_EQ(h.Season, 42);
  EXPECT_EQ(h.SkipIntertoto, 1);
  EXPECT_EQ(h.Constant, 2500);
  EXPECT_EQ(h.MatchCount, 1);

  const TMatchRecord& last = old.Matches[6];
  const TMatchRecord& m = next.Matches[0];
  EXPECT_EQ(TextOf(last.OpponentName), "Алания");
  EXPECT_EQ(m.Stadium, 40);
  EXPECT_EQ(m.Marketing, 7);
  EXPECT_EQ(m.FanClub, 7);
  EXPECT_EQ(m.OwnSS14, last.OwnSS14);
  EXPECT_EQ(m.LeagueSS14, last.LeagueSS14);
  EXPECT_EQ(m.Status, last.Status);
  EXPECT_EQ(TextOf(m.OpponentName), "");
  EXPECT_EQ(m.OpponentSS14, 0.0);
  EXPECT_EQ(m.Price, 10);
  EXPECT_EQ(m.Attendance, 0);
  EXPECT_EQ(m.Skip, 0);
  // The record's unused bytes start clean, as those of a match "Добавить" adds.
  EXPECT_EQ(m.Unused4[0], 0);
  EXPECT_EQ(m.OpponentName[1], 0);
  EXPECT_EQ(ReadBytes(kSample), before);
}

// The window's way to the next season ends in a scenario that saves it and holds the saved file
// byte for byte (tests/ui/new_season.scn): from the season that scenario loads, the command must
// give that very file.
TEST(NextSeasonCommand, GivesTheFileTheWindowsNewSeasonSaves) {
  const std::string ui = std::string(ZARDI_TEST_DATA) + "/../ui/";
  const std::string scenario = ReadBytes(ui + "new_season.scn");
  const std::string marker = "expect file next.kom \"";
  const size_t at = scenario.find(marker);
  ASSERT_NE(at, std::string::npos);
  const size_t from = at + marker.size();
  const std::string hex = scenario.substr(from, scenario.find('"', from) - from);
  std::string saved;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    saved += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  TempDir dir;
  ASSERT_EQ(RunCoreCliWith(
                {"next-season", ui + "new_season.files/sample.kom", "-o", dir.File("next.kom")})
                .exitCode,
            0);
  EXPECT_EQ(ReadBytes(dir.File("next.kom")), saved);
}

// The season number moves on, but never past what a season file holds.
TEST(NextSeasonCommand, TheSeasonNumberStopsAtTheLast) {
  for (const auto& [from, to] : {std::pair{22, 23}, {99, 100}, {100, 100}}) {
    SCOPED_TRACE(from);
    TempDir dir;
    std::string bytes = ReadBytes(kSample);
    for (int i = 0; i < 4; ++i) bytes[58 + i] = static_cast<char>((from >> (8 * i)) & 0xFF);
    testing::WriteBytes(dir.File("in.kom"), bytes);
    const testing::CoreOutcome o =
        RunCoreCliWith({"next-season", dir.File("in.kom"), "-o", dir.File("out.kom")});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(Loaded(ReadBytes(dir.File("out.kom"))).Header.Season, to);
  }
}

TEST(NextSeasonCommand, NeverWritesOverItsSeasonAndOverAnotherFileOnlyWithForce) {
  struct Case {
    const char* name;
    // The output's name, made in the folder that holds season.kom.
    std::function<std::string(const TempDir&)> output;
    bool force;
    const char* says;  // empty: written
  } cases[] = {
      {"TheSeasonItself", [](const TempDir& d) { return d.File("season.kom"); }, true,
       "would overwrite the season file it is made from; nothing written"},
      {"TheSeasonOtherwiseSpelt", [](const TempDir& d) { return d.File("./season.kom"); }, true,
       "would overwrite the season file it is made from; nothing written"},
#ifndef _WIN32
      {"ALinkToTheSeason",
       [](const TempDir& d) {
         fs::create_symlink("season.kom", d.path() / "link.kom");
         return d.File("link.kom");
       },
       true, "would overwrite the season file it is made from; nothing written"},
      {"AHardLinkOfTheSeason",
       [](const TempDir& d) {
         fs::create_hard_link(d.path() / "season.kom", d.path() / "other.kom");
         return d.File("other.kom");
       },
       true, "would overwrite the season file it is made from; nothing written"},
      {"ALinkToNothing",
       [](const TempDir& d) {
         fs::create_symlink("nowhere.kom", d.path() / "dangling.kom");
         return d.File("dangling.kom");
       },
       false, "exists; nothing written (--force replaces it)"},
#endif
      {"AnotherFile",
       [](const TempDir& d) {
         testing::WriteBytes(d.File("old.kom"), "another season");
         return d.File("old.kom");
       },
       false, "exists; nothing written (--force replaces it)"},
      {"AnotherFileWithForce",
       [](const TempDir& d) {
         testing::WriteBytes(d.File("old.kom"), "another season");
         return d.File("old.kom");
       },
       true, ""},
  };
  TempDir reference;
  ASSERT_EQ(RunCoreCliWith({"next-season", kSample, "-o", reference.File("next.kom")}).exitCode, 0);
  const std::string next = ReadBytes(reference.File("next.kom"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string season = dir.File("season.kom");
    fs::copy_file(kSample, season);
    const std::string output = c.output(dir);
    std::error_code ec;
    const std::string was = fs::is_regular_file(output, ec) ? ReadBytes(output) : std::string();
    const std::vector<std::string> before = dir.Entries();
    const testing::CoreOutcome o =
        c.force ? RunCoreCliWith({"next-season", season, "-o", output, "--force"})
                : RunCoreCliWith({"next-season", season, "-o", output});
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(ReadBytes(season), ReadBytes(kSample));
    EXPECT_EQ(dir.Entries(), before);
    if (*c.says == '\0') {
      EXPECT_EQ(o.exitCode, 0) << o.err;
      EXPECT_EQ(ReadBytes(output), next);
      continue;
    }
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(o.err,
              "zardi-ticket: the next season '" + output + "' " + std::string(c.says) + "\n");
    if (!was.empty()) {
      EXPECT_EQ(ReadBytes(output), was);
    }
  }
}

// A file that is no season writes nothing; the output is required.
TEST(NextSeasonCommand, BadInputWritesNothing) {
  TempDir dir;
  testing::WriteBytes(dir.File("short.kom"), "not a season");
  const testing::CoreOutcome bad =
      RunCoreCliWith({"next-season", dir.File("short.kom"), "-o", dir.File("out.kom")});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_NE(bad.err.find("is not a season file"), std::string::npos) << bad.err;
  const testing::CoreOutcome missing = RunCoreCliWith({"next-season", kSample});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("--output is required"), std::string::npos) << missing.err;
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"short.kom"});
}

}  // namespace
}  // namespace zardi
