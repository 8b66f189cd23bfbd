/*
 * Sweeps the ticket prices for one match and measures how well the season's constant fits.
 * AdvisePrice hands a match's stored row and attendance maximum to SweepPrices, which recomputes
 * the forecast at each price and tracks the best income and the sellout price as it goes.
 * CalibrateConstant stands apart: it compares stored forecasts with actual attendances.
 */
#include "advice/price_advice.h"

#include <cmath>
#include <limits>

#include "model/extended.h"
#include "model/forecast.h"
#include "model/match_factors.h"

namespace zardi {
namespace {

int AttendanceMaximumOf(const TMatchRecord& m) { return AttendanceMaximumAt(m.Stadium); }

// A forecast as a number of spectators the ground can hold: cut down to a whole number, never
// below none nor above the maximum (a forecast that is not a number counts as none).
int Capped(long double shown, int maximum) {
  if (!(shown > 0)) return 0;
  if (shown > maximum) return maximum;
  return static_cast<int>(shown);
}

}  // namespace

PriceAdvice SweepPrices(TCoefficientRow row, int maximum) {
  PriceAdvice advice;
  advice.maximum = maximum;
  advice.prices.reserve(kHighestPrice - kLowestPrice + 1);
  for (int price = kLowestPrice; price <= kHighestPrice; ++price) {
    PricePoint p;
    p.price = price;
    p.k4 = D(PriceFactor(price));
    row[4] = p.k4;
    p.forecast = ForecastProduct(row);
    const long double shown = std::floor(static_cast<long double>(p.forecast));
    // Casting a value outside long long is undefined, so NaN, infinity and anything from 9e18 up
    // show as 0. The attendance takes the uncast floor, so an infinite forecast still fills the
    // ground.
    p.shown = std::isfinite(shown) && std::fabs(shown) < 9e18L ? static_cast<long long>(shown) : 0;
    p.attendance = Capped(shown, advice.maximum);
    p.income = static_cast<long long>(price) * p.attendance;
    // The strict comparison keeps the cheapest price on a tie; the empty test admits the first
    // price even at zero income.
    if (p.income > advice.bestIncome || advice.prices.empty()) {
      advice.bestPrice = price;
      advice.bestIncome = p.income;
    }
    // Each dearer price that still fills the ground overwrites the last.
    if (advice.maximum > 0 && shown >= advice.maximum) advice.selloutPrice = price;
    advice.prices.push_back(p);
  }
  return advice;
}

PriceAdvice AdvisePrice(const Season& season, int i) {
  PriceAdvice advice = SweepPrices(season.Coefficients[static_cast<size_t>(i)],
                                   AttendanceMaximumOf(season.Matches[static_cast<size_t>(i)]));
  advice.match = i;
  return advice;
}

Calibration CalibrateConstant(const Season& season) {
  std::vector<long double> ratios;
  for (int i = 0; i < season.Header.MatchCount && i < kMatchSlots; ++i) {
    const TMatchRecord& m = season.Matches[static_cast<size_t>(i)];
    const double forecast = ForecastProduct(season.Coefficients[static_cast<size_t>(i)]);
    if (m.Skip != 0 || m.Attendance <= 0 || m.Attendance >= AttendanceMaximumOf(m)) continue;
    // Negated so that a NaN forecast is dropped too.
    if (!(forecast >= 1)) continue;
    ratios.push_back(static_cast<long double>(m.Attendance) / forecast);
  }
  Calibration c;
  c.usedMatches = static_cast<int>(ratios.size());
  if (ratios.empty()) return c;
  long double sum = 0;
  for (long double r : ratios) sum += r;
  const long double mean = sum / ratios.size();
  long double squares = 0;
  for (long double r : ratios) squares += (r - mean) * (r - mean);
  c.meanRatio = D(mean);
  // Divides by n - 1: ratios 0.9, 1.0 and 1.1 give sqrt(0.02 / 2) = 0.1. A lone ratio would divide
  // by zero.
  c.spread = ratios.size() > 1 ? D(std::sqrt(squares / (ratios.size() - 1))) : 0.0;
  if (c.usedMatches < kCalibrationMinMatches) return c;
  const long double suggested = std::round(season.Header.Constant * mean);
  // A constant of 500 with mean 1.1 suggests 550; a result outside int must not be cast and leaves
  // the suggestion empty.
  if (suggested >= std::numeric_limits<int32_t>::min() &&
      suggested <= std::numeric_limits<int32_t>::max()) {
    c.constant = static_cast<int>(suggested);
  }
  return c;
}

}  // namespace zardi
