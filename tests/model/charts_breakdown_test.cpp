#include <gtest/gtest.h>

#include "model/charts.h"
#include "model/factor_breakdown.h"
#include "season/season.h"

namespace zardi {
namespace {

// A match that cannot be placed gets zeros instead of a division by zero.
TEST(ChartPoint, AMatchWithoutPriceFactorOrConstantHasNoKf49AndNoSpectators) {
  Season s;
  s.Header.MatchCount = 2;
  s.Matches[0].Price = 20;
  s.Matches[0].Attendance = 5000;
  s.Coefficients[0][0] = 1500;
  s.Coefficients[0][9] = 0;
  const TChartPoint a = ChartPointOf(s, 0);
  EXPECT_EQ(a.Kf49, 0);
  EXPECT_EQ(a.SpectatorsPerKf49, 0);
  EXPECT_EQ(a.Income, 100000);
  EXPECT_EQ(a.Price, 20);
  s.Coefficients[1][4] = 0;
  EXPECT_EQ(ChartPointOf(s, 1).Kf49, 0);
  TMatchRecord noGround{};
  noGround.Attendance = 9000;
  EXPECT_EQ(StadiumFill(noGround), 0);
  noGround.Stadium = 150;
  noGround.Attendance = 180000;
  EXPECT_EQ(StadiumFill(noGround), 120);
}

// Zeros never lower a minimum, but a 0 of match 1 is where the minimum starts and stays.
TEST(ChartRanges, ZerosNeverLowerTheMinimumButMatchOnesZeroStays) {
  TChartPoints points{};
  points[0].Income = 5000;
  points[1].Income = 0;
  points[2].Income = 9000;
  points[3].Income = 2000;
  TChartRanges ranges;
  WidenChartRanges(points, 4, ranges);
  EXPECT_EQ(ranges.Income.Min, 2000);
  EXPECT_EQ(ranges.Income.Max, 9000);
  points[0].Income = 0;
  WidenChartRanges(points, 4, ranges);
  EXPECT_EQ(ranges.Income.Min, 0);
  // Only the stored matches count.
  points[4].Income = 1e9;
  WidenChartRanges(points, 4, ranges);
  EXPECT_EQ(ranges.Income.Max, 9000);
}

// Worked by hand: recent results of a home 4:1 win (1,05), an away 0:3 defeat (0,9), a home 1:1
// draw (0,95) and two away 2:1 games (1): correction 1,05 * 0,9 * 0,95 * 0,25 * K10 1,1 =
// 0,24688125. Base 0,24688125 * K1 1,25 * K2 3 * K3 1,32 * 1 (the price table at 20$) * K7 1,2 *
// K8 1,2 * 40 * 1000 = 70390,782. K11 1,4 and K12 1,2 with the rest 1 add 0,6:
// floor(1,6 * 70390,782) = 112625.
TEST(FactorBreakdown, AddsTheDeviationsOfK11ToK21ToTheBase) {
  Season s;
  TMatchRecord& m = s.Matches[0];
  m.RecentGames[0] = {1, 4, 1};
  m.RecentGames[1] = {0, 0, 3};
  m.RecentGames[2] = {1, 1, 1};
  m.RecentGames[3] = {0, 2, 1};
  m.RecentGames[4] = {0, 2, 1};
  m.Price = 20;
  m.Stadium = 40;
  TCoefficientRow& k = s.Coefficients[0];
  k.fill(1.0);
  k[1] = 1.25;
  k[2] = 3;
  k[3] = 1.32;
  k[7] = 1.2;
  k[8] = 1.2;
  k[10] = 1.1;
  k[11] = 1.4;
  k[12] = 1.2;
  const TFactorBreakdown b = FactorBreakdownOf(s, 0);
  EXPECT_DOUBLE_EQ(b.Correction, 0.24688125);
  EXPECT_DOUBLE_EQ(b.Base, 70390.782);
  EXPECT_DOUBLE_EQ(b.Deviation, 0.6);
  EXPECT_EQ(b.Estimate, 112625);
  // With K11..K21 all 1 the estimate is the base itself, cut to a whole number.
  k[11] = k[12] = 1.0;
  EXPECT_EQ(FactorBreakdownOf(s, 0).Estimate, 70390);
}

}  // namespace
}  // namespace zardi
