/*
 * Pins the club-dependent multipliers of the attendance forecast. Tables of inputs run through
 * Shown, which rounds the extended result to a double and writes it with a decimal comma, so an
 * expected text checks the printed value and not the last bit. The numbers in k13 to k21 are those
 * of the coefficient slots the results fill.
 */
#include "model/club_factors.h"

#include <gtest/gtest.h>

#include "shown.h"

namespace zardi {
namespace {

using testing::Shown;

// The slopes differ by side: 130 against 100 is a gap of 30 cut to 20, and 1 - 20/50 gives 0,6,
// while 100 against 108 gives 1 + 8/80 = 1,1.
TEST(HostStrengthFactor, DifferenceCappedAtTwenty) {
  struct Case {
    double own, opponent;
    const char* k13;
  } cases[] = {{93.57, 93.57, "1"}, {130, 100, "0,6"}, {100, 108, "1,1"},      {110, 100, "0,8"},
               {100, 150, "1,25"},  {0, 0, "1"},       {100, 100.5, "1,00625"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(HostStrengthFactor(c.own, c.opponent)), c.k13) << c.own << " " << c.opponent;
  }
}

// One slope serves both directions: 25 above the league counts as 20 and gives 1,2, 50 below gives
// 0,8, and 9.53 above stays whole as 1,0953.
TEST(LeagueStrengthFactor, DifferenceCappedAtTwenty) {
  struct Case {
    double opponent, league;
    const char* k14;
  } cases[] = {{125, 100, "1,2"},
               {95, 100, "0,95"},
               {100, 100, "1"},
               {50, 100, "0,8"},
               {107.93, 98.4, "1,0953"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(LeagueStrengthFactor(c.opponent, c.league)), c.k14) << c.opponent;
  }
}

// A good own place lowers the factor and a good guest's place raises it, so equal places cancel to
// 1. Swapping 5 and 20 in division 2 mirrors 0,75 into 1,25.
TEST(StrongClubFairPlayFactor, PlacesByDivision) {
  struct Case {
    int own, opponent, division;
    const char* k15;
  } cases[] = {
      {5, 20, 2, "0,75"}, {5, 5, 0, "1"},     {30, 30, 0, "1"},    {5, 5, 1, "1"},
      {5, 30, 1, "0,75"}, {20, 5, 2, "1,25"}, {0, 27, 2, "0,5"},   {27, 1, 2, "1,5"},
      {26, 26, 2, "1"},   {11, 11, 1, "1"},   {10, 27, 1, "0,75"}, {5, 5, 3, "1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(StrongClubFairPlayFactor(c.own, c.opponent, c.division)), c.k15)
        << c.own << " " << c.opponent << " d" << c.division;
  }
}

// In division 0 the factor rises by 0,25 at places 20, 36 and 52. Each division further down takes
// one step off: place 52 gives 1,75, then 1,5, then 1,25.
TEST(WeakClubFairPlayFactor, BandsByDivision) {
  struct Case {
    int place, division;
    const char* k16;
  } cases[] = {{36, 0, "1,5"},  {35, 0, "1,25"}, {52, 2, "1,25"}, {19, 0, "1"}, {20, 0, "1,25"},
               {51, 1, "1,25"}, {52, 0, "1,75"}, {52, 1, "1,5"},  {40, 2, "1"}, {60, 3, "1"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(WeakClubFairPlayFactor(c.place, c.division)), c.k16)
        << c.place << " d" << c.division;
  }
}

TEST(StatusFactor, PromotedUnchangedRelegated) {
  const std::pair<int, const char*> cases[] = {
      {0, "1,5"}, {1, "1"}, {2, "0,5"}, {-1, "1"}, {3, "1"}};
  for (const auto& [status, k17] : cases) EXPECT_EQ(Shown(StatusFactor(status)), k17) << status;
}

// In the first case q = 32.65/16.24 * 107.93/93.57 = 2.31901, floored to 2.319, and the factor is
// 1 + q/100 = 1,02319.
TEST(StarFactor, StarsOfAStrongerGuest) {
  struct Case {
    double ownSZ, oppSZ, ownSS, oppSS;
    const char* k18;
  } cases[] = {
      {16.24, 32.65, 93.57, 107.93, "1,02319"},
      {16.24, 16.24, 93.57, 107.93, "1"},  // equal stars: no bonus
      {20, 10, 90, 120, "1"},              // the guest has fewer stars
      {0, 0.5, 100, 100, "1"},             // a missing own figure counts as 1.0
      {0, 2, 100, 100, "1,02"},            // ... and divides by 1.0
      {2, 4, 0, 3, "1,06"},                // a missing own strength counts as 1.0 too
      {1, 1.9999999, 1, 1, "1,01999"},     // q * 1000 is floored
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(StarFactor(c.ownSZ, c.oppSZ, c.ownSS, c.oppSS)), c.k18)
        << c.ownSZ << " " << c.oppSZ;
  }
}

// The bonus is 0,1 for each place beyond 16 * (division + 1): place 20 in division 0 is four
// beyond 16, hence 1,4.
TEST(PromotionBonusFactor, PlacesBelowTheDivisionsSize) {
  struct Case {
    int place, division;
    const char* k19;
  } cases[] = {{16, 0, "1"},   {17, 0, "1,1"}, {20, 0, "1,4"}, {32, 1, "1"},
               {33, 1, "1,1"}, {48, 2, "1"},   {1, 0, "1"},    {26, 0, "2"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(PromotionBonusFactor(c.place, c.division)), c.k19)
        << c.place << " d" << c.division;
  }
}

TEST(FairPlayPenaltyFactor, HalfAPercentPerPointAndZeroFrom198) {
  const std::pair<int, const char*> cases[] = {{0, "1"},      {100, "0,5"}, {197, "0,015"},
                                               {198, "0"},    {199, "0"},   {999, "0"},
                                               {-10, "1,05"}, {12, "0,94"}};
  for (const auto& [count, k21] : cases)
    EXPECT_EQ(Shown(FairPlayPenaltyFactor(count)), k21) << count;
  // The number itself must be zero, since this factor has to bring the whole forecast product to
  // nothing.
  EXPECT_EQ(static_cast<double>(FairPlayPenaltyFactor(198)), 0.0);
}

}  // namespace
}  // namespace zardi
