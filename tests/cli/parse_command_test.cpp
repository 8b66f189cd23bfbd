// `zardi-ticket parse`: one saved page through one parser, the staging record printed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "run_core_cli.h"
#include "support/temp_dir.h"
#include "text/cp1251.h"

namespace zardi {
namespace {

// parse needs no window: it runs through the command line that the Windows build has too.
using testing::RunCoreCliWith;

const std::string kPages = std::string(ZARDI_TEST_DATA) + "/site/";

nlohmann::json Printed(const testing::CoreOutcome& o) {
  EXPECT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.err, "");
  return nlohmann::json::parse(o.out);
}

TEST(ParseCommand, PrintsWhatOnePageGives) {
  const nlohmann::json j =
      Printed(RunCoreCliWith({"parse", "--kind", "ClubTournament", "--side", "2", "--club", "733",
                              kPages + "tourn-733.htm"}));
  EXPECT_EQ(j["OpponentName"], "Торпедо");
  EXPECT_EQ(j["OpponentDivision"], 2);
  EXPECT_EQ(j["OpponentDivisionPlace"], 5);
  EXPECT_EQ(j["OpponentSS14"], 101.25);
  EXPECT_EQ(j["OpponentPlace"], 2);
  EXPECT_EQ(j["OpponentSZ17"], 30.2);
  EXPECT_EQ(j["StadiumSeats"], 0);
  EXPECT_EQ(j["FillCount"], 0);
  EXPECT_EQ(j["LastFive"].size(), 5u);
}

// The second season's page continues the record the first one printed, as the collect command
// reads them one after the other.
TEST(ParseCommand, AStagingRecordCarriesOnFromTheLastPage) {
  zardi::testing::TempDir dir;
  const testing::CoreOutcome first =
      RunCoreCliWith({"parse", "--kind", "ClubGames", "--side", "1", "--skip-intertoto",
                      kPages + "games-520-23.htm"});
  ASSERT_EQ(Printed(first)["FillCount"], 3);
  zardi::testing::WriteBytes(dir.File("23.json"), first.out);
  const nlohmann::json j =
      Printed(RunCoreCliWith({"parse", "--kind", "ClubGames", "--side", "1", "--fill", "3",
                              "--staging", dir.File("23.json"), kPages + "games-520-22.htm"}));
  EXPECT_EQ(j["FillCount"], 5);
  EXPECT_EQ(j["LastFive"][0].dump(), R"({"GoalsAgainst":0,"GoalsFor":2,"Venue":1})");
  EXPECT_EQ(j["LastFive"][3].dump(), R"({"GoalsAgainst":3,"GoalsFor":2,"Venue":1})");
  // One page at a time, as the site's parser: the older page's last home game, a 2:3 defeat.
  EXPECT_EQ(j["LastHomeResult"], 3);
}

TEST(ParseCommand, ThePageIsReadAsTheProgramReadsPages) {
  zardi::testing::TempDir dir;
  // Capital tags, the ASCII lowercased only; a comma ends a figure.
  zardi::testing::WriteBytes(dir.File("page.htm"),
                             Utf8ToCp1251("<TR><TD>1</TD><TD>93,57</TD></TR><TR><TD>2</TD>"
                                          "<TD>94.43</TD></TR>"));
  EXPECT_DOUBLE_EQ(Printed(RunCoreCliWith({"parse", "--kind", "LeagueRatings", "--side", "1",
                                           dir.File("page.htm")}))["LeagueSS14"]
                       .get<double>(),
                   93.715);
}

// A page with nothing usable is refused as the window refuses it, not printed as an all-zero
// record: an empty page, a page of another kind, a ratings page for the opponent, numbers that
// are none.
TEST(ParseCommand, APageWithNothingUsableIsRefused) {
  zardi::testing::TempDir dir;
  zardi::testing::WriteBytes(dir.File("empty.htm"), "");
  zardi::testing::WriteBytes(dir.File("ratings.htm"),
                             Utf8ToCp1251("<TR><TD>1</TD><TD>93,57</TD></TR>"));
  zardi::testing::WriteBytes(dir.File("nan.htm"), Utf8ToCp1251("<TR><TD>1</TD><TD>nan</TD></TR>"));
  const std::string none = "none of that page's data is on it\n";
  const struct {
    std::initializer_list<std::string> args;
    std::string err;
  } cases[] = {
      {{"parse", "--kind", "ClubBase", "--side", "1", dir.File("empty.htm")},
       "zardi-ticket: '" + dir.File("empty.htm") + "' gives nothing as a ClubBase page: " + none},
      {{"parse", "--kind", "ClubBase", "--side", "1", kPages + "ratings.htm"},
       "zardi-ticket: '" + kPages + "ratings.htm' gives nothing as a ClubBase page: " + none},
      {{"parse", "--kind", "LeagueRatings", "--side", "2", dir.File("ratings.htm")},
       "zardi-ticket: '" + dir.File("ratings.htm") +
           "' gives nothing as a LeagueRatings page: " + none},
      {{"parse", "--kind", "LeagueRatings", "--side", "1", dir.File("nan.htm")},
       "zardi-ticket: '" + dir.File("nan.htm") +
           "' gives nothing as a LeagueRatings page: it has nan or infinity in place of "
           "numbers\n"},
  };
  for (const auto& c : cases) {
    const testing::CoreOutcome o = RunCoreCliWith(c.args);
    EXPECT_EQ(o.exitCode, 1) << c.err;
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(o.out, "");
  }
}

TEST(ParseCommand, MistakesAreNamedAndNothingIsPrinted) {
  zardi::testing::TempDir dir;
  zardi::testing::WriteBytes(dir.File("bad.json"), R"({"Stadium": 1})");
  const std::string page = kPages + "base-520.htm";
  struct Case {
    std::initializer_list<std::string> args;
    std::string err;
  } const cases[] = {
      {{"parse", "--kind", "Games", "--side", "1", page},
       "zardi-ticket: --kind must be LeagueRatings, ClubTournament, ClubBase or ClubGames, not "
       "'Games'\n"},
      {{"parse", "--kind", "ClubBase", "--side", "3", page},
       "zardi-ticket: --side must be 1 (the own club) or 2 (the opponent), not 3\n"},
      {{"parse", "--kind", "ClubGames", "--side", "1", "--fill", "6", page},
       "zardi-ticket: --fill must be 0 to 5 (the games already in LastFive), not 6\n"},
      {{"parse", "--kind", "ClubBase", "--side", "1", dir.File("missing.htm")},
       "zardi-ticket: cannot open page '" + dir.File("missing.htm") +
           "': No such file or directory\n"},
      {{"parse", "--kind", "ClubBase", "--side", "1", "--staging", dir.File("bad.json"), page},
       "zardi-ticket: '" + dir.File("bad.json") +
           "' is not a staging record: unknown field 'Stadium'\n"},
      {{"parse", "--kind", "ClubBase", "--side", "1", "--staging", dir.File("none.json"), page},
       "zardi-ticket: cannot open staging record '" + dir.File("none.json") +
           "': No such file or directory\n"},
  };
  for (const Case& c : cases) {
    const testing::CoreOutcome o = RunCoreCliWith(c.args);
    EXPECT_EQ(o.exitCode, 1) << c.err;
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(o.out, "");
  }
  const testing::CoreOutcome o = RunCoreCliWith({"parse", "--side", "1", page});
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_NE(o.err.find("--kind is required"), std::string::npos) << o.err;
}

}  // namespace
}  // namespace zardi
