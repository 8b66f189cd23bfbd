/*
 * Checks how a season's coefficient rows are filled and turned into attendance forecasts.
 * RecalcMatch writes the formula slots of one row from its match record, ApplyConstant puts the
 * constant into slot 9, and the product of slots 1 to 21 lands in slot 0. Most comparisons are
 * exact, because the order of the multiplications and the rounding between them are part of the
 * result.
 */
#include "model/forecast.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/club_factors.h"
#include "model/match_factors.h"
#include "shown.h"

namespace zardi {
namespace {

using testing::Shown;

// A record whose fields mostly give factors other than 1, so that a value written to the wrong
// slot shows.
TMatchRecord SampleMatch() {
  TMatchRecord m{};
  m.OwnPlace = 12;
  m.OpponentPlace = 5;
  m.OwnSS14 = 93.57;
  m.OwnSZ17 = 16.24;
  m.OpponentSS14 = 107.93;
  m.OpponentSZ17 = 32.65;
  m.LeagueSS14 = 98.4;
  m.LastHomeResult = 0;
  m.LastHomePressing = 0;
  m.RecentGames[0] = {1, 2, 1};
  m.RecentGames[1] = {0, 0, 0};
  m.RecentGames[2] = {1, 1, 3};
  m.Price = 25;
  m.Tournament = 7;
  m.OpponentSuccess = 4;
  m.Stadium = 150;  // above 127: must be read unsigned
  m.LastHomeFormation = 13;
  m.Marketing = 5;
  m.FanClub = 5;
  m.GuestFanClub = 3;
  m.Status = 0;
  m.FairPlayCount = 12;
  return m;
}

TEST(RecalcMatch, ComputesEveryFormulaSlotAndLeavesTheRest) {
  Season s;
  s.Header.Division = 1;
  s.Matches[3] = SampleMatch();
  TCoefficientRow& row = s.Coefficients[3];
  row.fill(-7.0);  // stale values: only the formula slots may change
  RecalcMatch(s, 3);
  const TMatchRecord& m = s.Matches[3];
  // Slots 0, 6 and 9 keep the stale -7: the forecast and the constant are written by other calls,
  // and slot 6 is not touched by RecalcMatch either.
  const double expected[22] = {
      -7.0,
      1.25,
      static_cast<double>(RecentResultsFactor(m.RecentGames)),
      1.32,
      static_cast<double>(PriceFactor(25)),
      1.4,
      -7.0,
      static_cast<double>(OpponentSuccessFactor(4)),
      0.5,  // 150 thousand seats
      -7.0,
      0.9,
      1.4,
      1.32,
      static_cast<double>(HostStrengthFactor(93.57, 107.93)),
      static_cast<double>(LeagueStrengthFactor(107.93, 98.4)),
      1.25,  // opponent in the top ten of the second division
      1.0,
      1.5,
      1.02319,
      1.0,
      1.05,  // pressing "Ж" after a won home match, read from the fresh K1
      0.94,
  };
  for (int k = 0; k <= 21; ++k) EXPECT_EQ(row[static_cast<size_t>(k)], expected[k]) << "K" << k;
  for (int k = 22; k < kCoefficientSlots; ++k) EXPECT_EQ(row[static_cast<size_t>(k)], -7.0);
}

TEST(Forecast, InitialRowWithTheDefaultConstant) {
  Season s;
  ApplyConstant(s, 1000);
  // The untouched row multiplies to 1.32 without its constant, so 1000 gives 1320.
  EXPECT_EQ(UpdateForecastSlot(s, 0), 1320.0);
  // The constant reaches row 49 as well, although a forecast was asked for row 0 alone.
  EXPECT_EQ(s.Coefficients[49][9], 1000.0);
  EXPECT_EQ(s.Coefficients[49][0], 1.0);  // only the row asked for is recomputed
}

TEST(Forecast, MultipliesInIncreasingOrderRoundingEachStep) {
  TCoefficientRow row;
  row.fill(1.0);
  // Chosen so that the order and the rounding after each step show in the last bit.
  row[1] = 0.1;
  row[2] = 0.7;
  row[3] = 1.32;
  row[9] = 2500;
  row[13] = 1.0953;
  row[21] = 0.94;
  double expected = row[1];
  for (int k = 2; k <= 21; ++k) {
    // Each product is formed in extended precision and then cut to a double before the next
    // factor. Keeping the long double throughout could change the last bit.
    expected =
        static_cast<double>(static_cast<long double>(row[static_cast<size_t>(k)]) * expected);
  }
  EXPECT_EQ(ForecastProduct(row), expected);
  long double unrounded = 1;
  for (int k = 1; k <= 21; ++k) unrounded *= row[static_cast<size_t>(k)];
  // Only a check of the size, about 237.8: the unrounded product may differ in the last bits, so
  // the tolerance is wide.
  EXPECT_NEAR(ForecastProduct(row), static_cast<double>(unrounded), 1e-9);
}

TEST(Forecast, FairPlayPenaltyOrNegativeConstant) {
  Season s;
  s.Coefficients[0][21] = 0.0;
  ApplyConstant(s, 1000);
  EXPECT_EQ(UpdateForecastSlot(s, 0), 0.0);
  ApplyConstant(s, -500);
  // Row 1 is used because row 0 still holds the zero penalty. A negative constant passes through
  // without being clamped at zero.
  EXPECT_LT(UpdateForecastSlot(s, 1), 0.0);
}

// 6241 / 6241.97 is 0.99984, which rounding would show as 1, but cutting after the third decimal
// gives 0,999.
TEST(AttendanceRatio, TruncatedToThousandths) {
  struct Case {
    int actual;
    double forecast;
    double thousandths;
    const char* shown;
  } cases[] = {
      {6241, 6241.97, 999, "0,999"},
      {6241, 6241, 1000, "1"},
      {6242, 6241, 1000, "1"},  // one spectator more: still 1 shown, but above 1.0
      {7490, 6241, 1200, "1,2"},
      {0, 1320, 0, "0"},
      {1320, 1320 * 1.0009999, 999, "0,999"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<double>(RatioThousandths(c.actual, c.forecast)), c.thousandths)
        << c.actual << "/" << c.forecast;
    EXPECT_EQ(FloatToStr(AttendanceRatio(c.actual, c.forecast), ','), c.shown);
  }
}

// The constant comes from the season's header here, and 2000 * 1.32 = 2640 must stand in slot 0 of
// every row.
TEST(ApplyConstantAndForecastAll, EveryRowUsedOrNot) {
  Season s;
  s.Header.Constant = 2000;
  ApplyConstantAndForecastAll(s);
  for (const auto& row : s.Coefficients) {
    EXPECT_EQ(row[9], 2000.0);
    EXPECT_EQ(row[0], 2640.0);
  }
}

}  // namespace
}  // namespace zardi
