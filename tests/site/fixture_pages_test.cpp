// The demo site's pages (tests/data/site), read as the collect command reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages.h"
#include "site/page_parsers.h"
#include "support/temp_dir.h"

namespace zardi {
namespace {

// Gives the page exactly as stored; ParseClubTournament takes these raw bytes alongside the
// converted text that Fixture makes.
std::string Bytes(const std::string& name) {
  return zardi::testing::ReadBytes(std::string(ZARDI_TEST_DATA) + "/site/" + name);
}
std::string Fixture(const std::string& name) { return MakePageText(Bytes(name)); }

// All three pages are parsed into one staging, so each parser has to leave the values of the pages
// before it alone.
TEST(FixturePages, TheOwnClubsPages) {
  TScrapeStaging s;
  ParseLeagueRatings(Fixture("ratings.htm"), ClubSide::Own, s);
  EXPECT_DOUBLE_EQ(s.LeagueSS14, 93.795625);
  ParseClubTournament(Fixture("tourn-520.htm"), Bytes("tourn-520.htm"), ClubSide::Own, 520, s);
  EXPECT_EQ(s.StadiumSeats, 45000);
  EXPECT_DOUBLE_EQ(s.OwnSS14, 95.31);
  EXPECT_EQ(s.OwnPlace, 7);
  EXPECT_DOUBLE_EQ(s.OwnSZ17, 21.4);
  ParseClubBase(Fixture("base-520.htm"), ClubSide::Own, s);
  EXPECT_EQ(s.Marketing, 4);
  EXPECT_EQ(s.FanClub, 3);
  // ClubSide::Own must not touch the opponent's values: they still hold what a fresh staging has.
  EXPECT_EQ(s.GuestFanClub, 0);
  EXPECT_EQ(s.OpponentDivision, 0);
  EXPECT_EQ(testing::Name(s), "");
}

TEST(FixturePages, TheOpponentsPages) {
  TScrapeStaging s;
  ParseClubTournament(Fixture("tourn-733.htm"), Bytes("tourn-733.htm"), ClubSide::Opponent, 733, s);
  EXPECT_EQ(s.OpponentDivision, 2);
  EXPECT_EQ(s.OpponentDivisionPlace, 5);
  EXPECT_EQ(testing::Name(s), "Торпедо");
  EXPECT_DOUBLE_EQ(s.OpponentSS14, 101.25);
  EXPECT_EQ(s.OpponentPlace, 2);
  EXPECT_DOUBLE_EQ(s.OpponentSZ17, 30.2);
  // For the opponent's side the seats stay unset, since the staging's one stadium value belongs to
  // the own club.
  EXPECT_EQ(s.StadiumSeats, 0);
  ParseClubBase(Fixture("base-733.htm"), ClubSide::Opponent, s);
  // The opponent's fan club level lands in GuestFanClub, while Marketing stays 0.
  EXPECT_EQ(s.GuestFanClub, 2);
  EXPECT_EQ(s.Marketing, 0);
}

TEST(FixturePages, TwoSeasonsOfGames) {
  // Season 23: four games played (the newest an Intertoto defeat), one still to come.
  TScrapeStaging s;
  // The 0 says that no slot of LastFive is filled yet, and true skips Intertoto defeats, so four
  // played games fill three slots.
  GamesPageResult r = ParseClubGames(Fixture("games-520-23.htm"), ClubSide::Own, 0, true, s);
  EXPECT_EQ(r.fillCount, 3);
  EXPECT_TRUE(r.homeGameFound);
  EXPECT_EQ(s.LastHomeResult, 1);
  EXPECT_EQ(s.LastHomePressing, 3);
  EXPECT_EQ(s.LastHomeFormation, 7);
  // Passing on the count of 3 makes this page continue at LastFive[3], so only its two newest
  // games fit: 3 + 2 = 5.
  r = ParseClubGames(Fixture("games-520-22.htm"), ClubSide::Own, r.fillCount, true, s);
  EXPECT_EQ(r.fillCount, 5);
  const std::vector<std::vector<int32_t>> expected{
      {1, 2, 0}, {2, 1, 1}, {1, 3, 1}, {1, 2, 3}, {2, 1, 0}};
  // Slots 0 to 2 come from season 23, and slots 3 and 4 from season 22.
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ((std::vector<int32_t>{s.LastFive[k].Venue, s.LastFive[k].GoalsFor,
                                    s.LastFive[k].GoalsAgainst}),
              expected[static_cast<size_t>(k)])
        << k;
  }
  // On its own, the older page gives its own last home game: a 2:3 defeat, 4-2-4, no pressing.
  EXPECT_EQ(s.LastHomeResult, 3);
  EXPECT_EQ(s.LastHomePressing, 4);
  EXPECT_EQ(s.LastHomeFormation, 4);

  TScrapeStaging all;
  // With false the defeat is kept: it takes slot 0 as the newest game, and the count rises from 3
  // to 4.
  EXPECT_EQ(ParseClubGames(Fixture("games-520-23.htm"), ClubSide::Own, 0, false, all).fillCount, 4);
  EXPECT_EQ(all.LastFive[0].GoalsAgainst, 2);  // the Intertoto defeat 0:2
}

}  // namespace
}  // namespace zardi
