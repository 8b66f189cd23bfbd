#include "advice/stadium_advice.h"

#include <algorithm>

#include "advice/price_advice.h"
#include "model/extended.h"
#include "model/match_factors.h"

namespace zardi {
namespace {

StadiumSize SeasonAt(const Season& season, const std::vector<int>& matches, int stadium) {
  StadiumSize size;
  size.stadium = stadium;
  size.bestPrices.reserve(matches.size());
  const double k8 = D(StadiumFactor(stadium));
  for (const int i : matches) {
    TCoefficientRow row = season.Coefficients[static_cast<size_t>(i)];
    row[8] = k8;
    const PriceAdvice best = SweepPrices(row, AttendanceMaximumAt(stadium));
    size.bestPrices.push_back(best.bestPrice);
    size.seasonIncome += best.bestIncome;
  }
  return size;
}

}  // namespace

StadiumAdvice SizeStadium(const Season& season) {
  StadiumAdvice advice;
  const int count = std::min(season.Header.MatchCount, kMaxMatches);
  for (int i = 0; i < count; ++i) {
    if (season.Matches[static_cast<size_t>(i)].Skip == 0) advice.matches.push_back(i);
  }
  advice.sizes.reserve(kLargestStadium - kSmallestStadium + 1);
  for (int s = kSmallestStadium; s <= kLargestStadium; ++s) {
    advice.sizes.push_back(SeasonAt(season, advice.matches, s));
    const StadiumSize& size = advice.sizes.back();
    if (size.seasonIncome > advice.bestSeasonIncome || advice.sizes.size() == 1) {
      advice.bestStadium = s;
      advice.bestSeasonIncome = size.seasonIncome;
    }
  }
  if (count < 1) return advice;
  advice.currentStadium = season.Matches[static_cast<size_t>(count - 1)].Stadium;
  // A file may hold a ground the control would not allow; its season is worked out all the same.
  advice.currentSeasonIncome =
      advice.currentStadium >= kSmallestStadium && advice.currentStadium <= kLargestStadium
          ? advice.sizes[static_cast<size_t>(advice.currentStadium - kSmallestStadium)].seasonIncome
          : SeasonAt(season, advice.matches, advice.currentStadium).seasonIncome;
  return advice;
}

}  // namespace zardi
