/*
 * Finds the stadium size that would have earned the season most, with each counted match sold at
 * its best price for that size. Size first refreshes the kept sweeps of matches whose coefficients
 * changed, then sums them per size, and last works out the season at the current ground. The sums
 * rely on the refresh having filled an entry for each counted match.
 */
#include "advice/stadium_advice.h"

#include <algorithm>

#include "advice/price_advice.h"
#include "model/extended.h"
#include "model/match_factors.h"

namespace zardi {
namespace {

// The sweep replaces K4 and K8 and never reads the forecast slot: rows that differ only there
// give the same answers.
TCoefficientRow SweptPart(TCoefficientRow row) {
  // Zeroed so that a changed price, stadium or forecast alone does not make the kept row differ
  // and force a new sweep.
  row[0] = row[4] = row[8] = 0;
  return row;
}

StadiumSizer::Best BestAt(const TCoefficientRow& swept, int stadium) {
  TCoefficientRow row = swept;
  row[8] = D(StadiumFactor(stadium));
  const PriceAdvice sweep = SweepPrices(row, AttendanceMaximumAt(stadium));
  return {sweep.bestPrice, sweep.bestIncome};
}

}  // namespace

StadiumAdvice StadiumSizer::Size(const Season& season) {
  StadiumAdvice advice;
  const int count = std::min(season.Header.MatchCount, kMaxMatches);
  for (int i = 0; i < count; ++i) {
    if (season.Matches[static_cast<size_t>(i)].Skip == 0) advice.matches.push_back(i);
  }
  constexpr size_t kSizes = kLargestStadium - kSmallestStadium + 1;
  for (const int i : advice.matches) {
    const TCoefficientRow swept = SweptPart(season.Coefficients[static_cast<size_t>(i)]);
    std::optional<Match>& known = matches_[static_cast<size_t>(i)];
    // A miss costs 191 sizes times 90 prices, 17190 forecasts for one match.
    if (known && known->row == swept) continue;
    known.emplace();
    known->row = swept;
    known->sizes.reserve(kSizes);
    for (int s = kSmallestStadium; s <= kLargestStadium; ++s)
      known->sizes.push_back(BestAt(swept, s));
  }

  advice.sizes.resize(kSizes);
  for (size_t n = 0; n < kSizes; ++n) {
    StadiumSize& size = advice.sizes[n];
    size.stadium = kSmallestStadium + static_cast<int>(n);
    size.bestPrices.reserve(advice.matches.size());
    for (const int i : advice.matches) {
      // Index n means the same size in both vectors, since both start at kSmallestStadium: n = 15
      // is stadium 25.
      const Best& best = matches_[static_cast<size_t>(i)]->sizes[n];
      size.bestPrices.push_back(best.price);
      size.seasonIncome += best.income;
    }
    // The strict comparison keeps the smallest size on a tie; n == 0 sets a best even when no size
    // earns anything.
    if (size.seasonIncome > advice.bestSeasonIncome || n == 0) {
      advice.bestStadium = size.stadium;
      advice.bestSeasonIncome = size.seasonIncome;
    }
  }

  if (count < 1) return advice;
  // The last stored match counts here even when it is skipped.
  const int current = season.Matches[static_cast<size_t>(count - 1)].Stadium;
  advice.currentStadium = current;
  if (current >= kSmallestStadium && current <= kLargestStadium) {
    advice.currentSeasonIncome =
        advice.sizes[static_cast<size_t>(current - kSmallestStadium)].seasonIncome;
  } else {
    // A file may hold a ground the control would not allow; its season is worked out all the same.
    for (const int i : advice.matches) {
      // Sizes outside the range are not kept, so this sweep runs again on each call.
      advice.currentSeasonIncome += BestAt(matches_[static_cast<size_t>(i)]->row, current).income;
    }
  }
  return advice;
}

StadiumAdvice SizeStadium(const Season& season) { return StadiumSizer().Size(season); }

}  // namespace zardi
