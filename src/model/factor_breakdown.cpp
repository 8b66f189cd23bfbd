/*
 * Builds the second estimate from the match record and its stored coefficients, which therefore
 * have to be recalculated beforehand. The correction feeds the base, and the base is scaled by the
 * deviation.
 */
#include "model/factor_breakdown.h"

#include <cmath>

#include "model/extended.h"
#include "model/match_factors.h"

namespace zardi {

TFactorBreakdown FactorBreakdownOf(const Season& season, int i) {
  const TMatchRecord& m = season.Matches[static_cast<size_t>(i)];
  const TCoefficientRow& k = season.Coefficients[static_cast<size_t>(i)];
  TFactorBreakdown b;

  const auto outcome = [&m](int j) {
    const TRecentGame& g = m.RecentGames[j];
    return MatchOutcomeFactor(g.AtHome != 0, g.GoalsFor, g.GoalsAgainst);
  };
  double correction = D(outcome(0));
  for (int j = 1; j < 5; ++j) correction = D(correction * outcome(j));
  correction = D(correction * X(0.25));
  correction = D(correction * k[10]);
  b.Correction = correction;

  // The price enters through PriceTableFactor, in place of K4.
  double base = D(static_cast<long double>(correction) * k[1]);
  for (double factor : {k[2], k[3]}) base = D(base * static_cast<long double>(factor));
  base = D(base * PriceTableFactor(m.Price));
  for (double factor : {k[7], k[8]}) base = D(base * static_cast<long double>(factor));
  base = D(base * static_cast<long double>(m.Stadium));
  base = D(base * 1000.0L);
  b.Base = base;

  double sum = k[11];
  for (int n = 12; n <= 21; ++n) sum = D(sum + static_cast<long double>(k[static_cast<size_t>(n)]));
  // Eleven coefficients are summed, so 11 is the neutral total: with K11 = 1.08, K17 = 1.5 and the
  // rest 1, the sum 11.58 leaves 0.58.
  b.Deviation = D(sum - 11.0L);
  b.Estimate = std::floor(static_cast<long double>(D(1.0L + b.Deviation)) * base);
  return b;
}

}  // namespace zardi
