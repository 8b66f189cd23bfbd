#pragma once

#include <optional>
#include <vector>

#include "season/season.h"

namespace zardi {

// The cheapest and the dearest ticket the price control and the season file allow.
constexpr int kLowestPrice = 10;
constexpr int kHighestPrice = 99;

// One price of the sweep, with every other coefficient of the match as it stands.
struct PricePoint {
  int price = 0;
  double k4 = 0;         // the price coefficient at this price
  double forecast = 0;   // the product of K1..K21, as the model keeps it
  long long shown = 0;   // its floor, as the forecast field shows it
  int attendance = 0;    // the forecast, within 0 and the attendance maximum
  long long income = 0;  // price times that attendance
};

struct PriceAdvice {
  int match = 0;                   // 0-based
  int maximum = 0;                 // the attendance maximum of the stadium
  std::vector<PricePoint> prices;  // kLowestPrice..kHighestPrice in order
  int bestPrice = kLowestPrice;    // the most income; the lowest such price on a tie
  long long bestIncome = 0;
  // The dearest price whose forecast still fills the stadium; none without a stadium or when no
  // price fills it.
  std::optional<int> selloutPrice;
};

// Every price for match i (0-based), from its coefficients as the last recalculation left them.
PriceAdvice AdvisePrice(const Season& season, int i);

// Every price for a row of coefficients, its K4 replaced by each price's, against an attendance
// maximum of `maximum` spectators; `match` is left 0.
PriceAdvice SweepPrices(TCoefficientRow row, int maximum);

// How well the season's constant fits: over the played matches that are not skipped, whose
// forecast is at least 1 and whose stadium was not full (a full stadium only says that demand was
// at least its size), the mean and spread of actual / forecast, and the constant that makes the
// mean 1 (the forecast is proportional to the constant). Fewer than three such matches: no
// constant is suggested.
struct Calibration {
  int usedMatches = 0;
  double meanRatio = 0;
  double spread = 0;  // the standard deviation of the ratios
  std::optional<int> constant;
};

constexpr int kCalibrationMinMatches = 3;

Calibration CalibrateConstant(const Season& season);

}  // namespace zardi
