/*
 * Pins the multipliers that come from the match itself: recent results, ticket price, tournament,
 * stadium, tactics and fan support. Most tables compare the text made by Shown, and a few compare
 * doubles directly where the factor is a plain constant. The cases sit on the edges of ranges and
 * just outside them, because an unknown code mostly has to give the neutral factor 1.
 * PressingFactor is the one that takes another factor, K1, as its input.
 */
#include "model/match_factors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "shown.h"

namespace zardi {
namespace {

using testing::Shown;

TEST(LastHomeResultFactor, WinDrawDefeatAndAnythingElse) {
  const std::pair<int, const char*> cases[] = {{0, "1,25"}, {1, "1"},  {2, "0,8"},
                                               {3, "1"},    {-1, "1"}, {127, "1"}};
  for (const auto& [result, k1] : cases)
    EXPECT_EQ(Shown(LastHomeResultFactor(result)), k1) << result;
}

// The expected sums fit weights of 1, 0.8, 0.6, 0.4 and 0.2 from the newest game to the oldest,
// times 1.5 for a win, 1 for a draw and 0.75 for a defeat. Five draws give 3, and losing only the
// oldest takes off 0.2 * 0.25 = 0.05. The margin of a win does not count.
TEST(RecentResultsFactor, WeightsTheLastFiveGames) {
  // Builds the five games, newest first, from goals for and against. A list may hold at most five
  // scores, as the index is not checked.
  auto games = [](std::initializer_list<std::pair<int, int>> scores) {
    std::array<TRecentGame, 5> g{};
    int j = 0;
    for (const auto& [f, a] : scores) {
      g[static_cast<size_t>(j)] = {j % 2, f, a};  // AtHome must not matter
      ++j;
    }
    return g;
  };
  struct Case {
    const char* what;
    std::array<TRecentGame, 5> g;
    const char* k2;
  } cases[] = {
      {"five wins", games({{1, 0}, {2, 0}, {3, 1}, {1, 0}, {5, 4}}), "4,5"},
      {"five draws", games({{0, 0}, {1, 1}, {2, 2}, {0, 0}, {3, 3}}), "3"},
      {"five losses", games({{0, 1}, {0, 2}, {1, 3}, {0, 1}, {2, 5}}), "2,25"},
      {"3:0 win, then goalless draws", games({{3, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}), "3,5"},
      {"only the oldest game lost", games({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 1}}), "2,95"},
  };
  for (const Case& c : cases) {
    // The function takes a built-in array, to which std::array does not convert, hence the copy.
    TRecentGame g[5];
    std::copy(c.g.begin(), c.g.end(), g);
    EXPECT_EQ(Shown(RecentResultsFactor(g)), c.k2) << c.what;
  }
  // The last argument is the game's index: a 2:1 win at index 1 gives 1.5 * 0.8 = 1,2.
  EXPECT_EQ(Shown(RecentMatchTerm(2, 1, 1)), "1,2");
  EXPECT_EQ(Shown(RecentMatchTerm(1, 2, 4)), "0,15");
}

// The argument has no influence, whether it is a plausible code or not.
TEST(WeatherFactor, IsAlwaysTheClearSkyValue) {
  for (int w : {0, 1, -1, 100}) EXPECT_EQ(static_cast<double>(WeatherFactor(w)), 1.32);
}

// From 50 on the factor falls in a straight line by 0,003 per unit, so 51 gives 0,187 and 99 gives
// 0,043. Below 50 it falls along a curve, steeply at first.
TEST(PriceFactor, TwoPiecesSplitAtFifty) {
  const std::pair<int, const char*> cases[] = {{10, "2,398"},
                                               {20, "1,1084"},
                                               {30, "0,638266666666667"},
                                               {40, "0,373"},
                                               {49, "0,205754285714286"},
                                               {50, "0,19"},
                                               {51, "0,187"},
                                               {99, "0,043"}};
  for (const auto& [price, k4] : cases) EXPECT_EQ(Shown(PriceFactor(price)), k4) << price;
}

TEST(TournamentFactor, TableAndIndexesOutsideIt) {
  const double expected[28] = {1.0, 0.7,  1.25, 0.33, 1.25, 1.25, 1.25, 1.4, 1.5, 1.7,
                               1.7, 2.0,  1.25, 1.25, 1.25, 1.25, 1.4,  1.4, 1.5, 1.5,
                               1.7, 1.25, 1.25, 1.25, 1.25, 1.4,  1.4,  1.4};
  for (int t = 0; t < 28; ++t)
    EXPECT_EQ(static_cast<double>(TournamentFactor(t)), expected[t]) << t;
  // Both neighbours of the table and the ends of a signed byte must give 1 and never read outside
  // the table.
  for (int t : {-1, 28, 127, -128}) EXPECT_EQ(static_cast<double>(TournamentFactor(t)), 1.0) << t;
}

// The code packs division * 16 + place. 4 is division 0, place 4: 1.2 * (1 - 4 * 0.02) = 1,104.
// Divisions 1 and 2 start from 1 and 0.8.
TEST(OpponentSuccessFactor, DivisionAndPlaceOfTheOpponent) {
  const std::pair<int, const char*> cases[] = {
      {0, "1,2"},   {15, "0,84"}, {16, "1"},   {31, "0,7"}, {32, "0,8"},
      {47, "0,56"}, {4, "1,104"}, {48, "0,7"},  // a fourth "division" keeps the formula's own
                                                // fallback factor
  };
  for (const auto& [s, k7] : cases) EXPECT_EQ(Shown(OpponentSuccessFactor(s)), k7) << s;
}

TEST(StadiumFactor, FallsWithTheSize) {
  const std::pair<int, const char*> cases[] = {
      {10, "1,2"}, {100, "0,75"}, {130, "0,6"}, {200, "0,25"}, {150, "0,5"}};
  for (const auto& [size, k8] : cases) EXPECT_EQ(Shown(StadiumFactor(size)), k8) << size;
}

// Both ends of each group are listed, so a bound moved by one fails.
TEST(FormationFactor, GroupsAndTheirBounds) {
  const std::pair<int, const char*> cases[] = {{0, "1,1"},  {1, "1,1"},  {2, "1,05"},  {4, "1,05"},
                                               {5, "1"},    {9, "1"},    {10, "0,95"}, {12, "0,95"},
                                               {13, "0,9"}, {14, "0,9"}, {15, "1"},    {-1, "1"}};
  for (const auto& [f, k10] : cases) EXPECT_EQ(Shown(FormationFactor(f)), k10) << f;
}

// Marketing adds 0.08 per level. The fan clubs add 0.04 per level of either side: 5 and 3 give 1 +
// 8 * 0.04 = 1,32.
TEST(LevelFactors, MarketingAndFanClubs) {
  EXPECT_EQ(Shown(MarketingFactor(0)), "1");
  EXPECT_EQ(Shown(MarketingFactor(5)), "1,4");
  EXPECT_EQ(Shown(MarketingFactor(10)), "1,8");
  EXPECT_EQ(Shown(FanClubFactor(10, 10)), "1,8");
  EXPECT_EQ(Shown(FanClubFactor(5, 3)), "1,32");
  EXPECT_EQ(Shown(FanClubFactor(0, 0)), "1");
}

// K1 is compared exactly with 1.25, 1.0 and 0.8. The next double after 1.25 already gives the
// neutral 1, so callers must pass the stored value without recomputing it.
TEST(PressingFactor, DependsOnTheLastHomeResult) {
  struct Case {
    int pressing;
    double k1;
    const char* k20;
  } cases[] = {
      {0, 1.25, "1,05"}, {0, 1.0, "1,03"}, {0, 0.8, "1"},   {1, 1.25, "1"},
      {1, 0.8, "1"},     {2, 1.0, "1"},    {3, 1.25, "1"},  {3, 1.0, "0,95"},
      {3, 0.8, "0,88"},  {4, 1.25, "1"},   {4, 1.0, "0,9"}, {4, 0.8, "0,75"},
      {5, 0.8, "1"},     {-1, 0.8, "1"},   {4, 0.9, "1"},   {0, 1.2500000000000002, "1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(PressingFactor(c.pressing, c.k1)), c.k20) << c.pressing << " " << c.k1;
  }
}

// A margin of three goals is needed, so 2:0 stays at 1. Away, a big win gains more and a big
// defeat costs less than at home, and only a home draw lowers the factor.
TEST(MatchOutcomeFactor, BigMarginsAndHomeDraws) {
  struct Case {
    int atHome, goalsFor, goalsAgainst;
    const char* factor;
  } cases[] = {
      {1, 3, 0, "1,05"}, {0, 3, 0, "1,1"}, {1, 1, 1, "0,95"}, {0, 1, 1, "1"},    {1, 2, 0, "1"},
      {1, 0, 3, "0,8"},  {0, 1, 4, "0,9"}, {0, 0, 2, "1"},    {1, 0, 0, "0,95"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(MatchOutcomeFactor(c.atHome, c.goalsFor, c.goalsAgainst)), c.factor)
        << c.atHome << " " << c.goalsFor << ":" << c.goalsAgainst;
  }
}

// Between knots the value is interpolated: 14 lies four fifths of the way from 2,4 at 10 to 1,5 at
// 15, giving 1,68. Past 1000 it drops to 0.
TEST(PriceTableFactor, KnotsAndSegments) {
  const std::pair<int, const char*> cases[] = {
      {1, "2,4"},     {10, "2,4"},   {14, "1,68"},      {15, "1,5"},     {17, "1,3"}, {40, "0,375"},
      {45, "0,2875"}, {100, "0,05"}, {999, "0,002006"}, {1000, "0,002"}, {1001, "0"}, {5000, "0"}};
  for (const auto& [price, factor] : cases)
    EXPECT_EQ(Shown(PriceTableFactor(price)), factor) << price;
}

TEST(PriceTableFactor, IsContinuousAtEveryKnot) {
  // The value just left of a knot must run into the knot's value.
  for (int knot : {15, 20, 25, 30, 40, 50, 100, 250, 500, 1000}) {
    // The fall over one unit inside the segment is carried on to the knot. For 15 the step is 1.86
    // - 1.68 = 0.18, and 1.68 - 0.18 meets 1.5. Both sample points must lie in the segment left of
    // the knot.
    const long double step = PriceTableFactor(knot - 2) - PriceTableFactor(knot - 1);
    EXPECT_NEAR(static_cast<double>(PriceTableFactor(knot - 1) - step),
                static_cast<double>(PriceTableFactor(knot)), 1e-12)
        << knot;
  }
}

}  // namespace
}  // namespace zardi
