#include <gtest/gtest.h>

#include "advice/advice_text.h"
#include "advice/price_advice.h"
#include "season/season.h"

namespace zardi {
namespace {

// Every coefficient 1 but the constant: the forecast is K4 at the price times the constant.
Season PlainSeason(int constant, int stadium) {
  Season s;
  s.Header.MatchCount = 1;
  s.Header.Constant = constant;
  s.Coefficients[0].fill(1.0);
  s.Coefficients[0][9] = constant;
  s.Matches[0].Stadium = static_cast<uint8_t>(stadium);
  return s;
}

const PricePoint& At(const PriceAdvice& a, int price) {
  return a.prices[static_cast<size_t>(price - kLowestPrice)];
}

TEST(PriceAdvice, SweepsEveryPriceThroughBothPiecesOfThePriceCoefficient) {
  const PriceAdvice a = AdvisePrice(PlainSeason(1000, 200), 0);
  ASSERT_EQ(a.prices.size(), 90u);
  EXPECT_EQ(a.prices.front().price, 10);
  EXPECT_EQ(a.prices.back().price, 99);
  // Below 50: 24,584 / p - 0,00604 * p; from 50 on: (50 - p) * 0,003 + 0,19.
  const struct {
    int price;
    long long shown;
  } cases[] = {{10, 2398}, {11, 2168}, {49, 205}, {50, 190}, {51, 187}, {99, 43}};
  for (const auto& c : cases) {
    EXPECT_EQ(At(a, c.price).shown, c.shown) << c.price;
    EXPECT_EQ(At(a, c.price).attendance, c.shown) << c.price;
    EXPECT_EQ(At(a, c.price).income, c.price * c.shown) << c.price;
  }
  EXPECT_DOUBLE_EQ(At(a, 50).k4, 0.19);
}

// A stadium of 1200 seats: full up to 18$ (forecast 1257), then the forecast falls below it.
// 19$ brings 19 * 1179 = 22401, more than 18 * 1200 = 21600 and 20 * 1108 = 22160.
TEST(PriceAdvice, TheCapIsReachedAndLeftAndTheBestPriceMayLieBeyondIt) {
  const PriceAdvice a = AdvisePrice(PlainSeason(1000, 1), 0);
  EXPECT_EQ(a.maximum, 1200);
  EXPECT_EQ(At(a, 17).attendance, 1200);
  EXPECT_EQ(At(a, 18).shown, 1257);
  EXPECT_EQ(At(a, 18).attendance, 1200);
  EXPECT_EQ(At(a, 19).attendance, 1179);
  ASSERT_TRUE(a.selloutPrice.has_value());
  EXPECT_EQ(*a.selloutPrice, 18);
  EXPECT_EQ(a.bestPrice, 19);
  EXPECT_EQ(a.bestIncome, 22401);
}

TEST(PriceAdvice, NoStadiumOrNoForecastBringsNothingAndTheLowestPriceWinsTheTie) {
  const PriceAdvice none = AdvisePrice(PlainSeason(1000, 0), 0);
  EXPECT_EQ(none.bestPrice, 10);
  EXPECT_EQ(none.bestIncome, 0);
  EXPECT_FALSE(none.selloutPrice.has_value());
  // A constant of 1: every forecast is below 1 from 11$ on (2,17 at 11$... 0,043 at 99$).
  const PriceAdvice small = AdvisePrice(PlainSeason(1, 200), 0);
  EXPECT_EQ(At(small, 99).shown, 0);
  EXPECT_EQ(At(small, 99).income, 0);
  EXPECT_EQ(At(small, 10).shown, 2);
  // A negative constant: no spectators at all, not a negative number of them.
  EXPECT_EQ(At(AdvisePrice(PlainSeason(-5, 200), 0), 10).attendance, 0);
}

// Forecasts of 1000 each; ratios 1,1, 0,9 and 1,3 count. A full stadium (1200 of 1200), a match
// not played yet and a skipped one do not.
TEST(Calibration, FitsTheConstantToTheMatchesThatSayHowManyWanted) {
  Season s;
  s.Header.MatchCount = 6;
  s.Header.Constant = 1000;
  const struct {
    int attendance;
    int stadium;
    bool skip;
  } matches[] = {{1100, 10, false}, {900, 10, false},  {1200, 1, false},
                 {0, 10, false},    {1300, 10, false}, {5000, 10, true}};
  for (int i = 0; i < 6; ++i) {
    s.Coefficients[static_cast<size_t>(i)].fill(1.0);
    s.Coefficients[static_cast<size_t>(i)][9] = 1000;
    s.Matches[static_cast<size_t>(i)].Attendance = matches[i].attendance;
    s.Matches[static_cast<size_t>(i)].Stadium = static_cast<uint8_t>(matches[i].stadium);
    s.Matches[static_cast<size_t>(i)].Skip = matches[i].skip;
  }
  const Calibration c = CalibrateConstant(s);
  EXPECT_EQ(c.usedMatches, 3);
  EXPECT_DOUBLE_EQ(c.meanRatio, 1.1);
  EXPECT_NEAR(c.spread, 0.2, 1e-12);
  ASSERT_TRUE(c.constant.has_value());
  EXPECT_EQ(*c.constant, 1100);

  // Two usable matches are too few to suggest anything.
  s.Matches[4].Attendance = 0;
  const Calibration few = CalibrateConstant(s);
  EXPECT_EQ(few.usedMatches, 2);
  EXPECT_FALSE(few.constant.has_value());
}

// "по 11 матчам", but "по 21 матчу": the count of matches fitted on takes its ending.
TEST(Calibration, TheTextCountsTheMatchesWithTheEndingTheirNumberNeeds) {
  const struct {
    int used;
    const char* text;
  } cases[] = {
      {3,
       "Константа 1000: реально / прогноз в среднем 1,5 (разброс 0,25) по 3 матчам без "
       "аншлага; подходит 1500."},
      {11,
       "Константа 1000: реально / прогноз в среднем 1,5 (разброс 0,25) по 11 матчам без "
       "аншлага; подходит 1500."},
      {21,
       "Константа 1000: реально / прогноз в среднем 1,5 (разброс 0,25) по 21 матчу без "
       "аншлага; подходит 1500."},
  };
  for (const auto& c : cases) {
    Calibration fit;
    fit.usedMatches = c.used;
    fit.meanRatio = 1.5;
    fit.spread = 0.25;
    fit.constant = 1500;
    EXPECT_EQ(CalibrationText(fit, 1000, ','), c.text) << c.used;
  }
}

TEST(Calibration, ASeasonWithoutPlayedMatchesSuggestsNothing) {
  Season s;
  s.Header.MatchCount = 3;
  const Calibration c = CalibrateConstant(s);
  EXPECT_EQ(c.usedMatches, 0);
  EXPECT_FALSE(c.constant.has_value());
}

}  // namespace
}  // namespace zardi
