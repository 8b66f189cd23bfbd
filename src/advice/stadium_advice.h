#pragma once

#include <array>
#include <optional>
#include <vector>

#include "season/season.h"

namespace zardi {

// The smallest and the largest stadium the stadium control and the game allow, in thousands.
constexpr int kSmallestStadium = 10;
constexpr int kLargestStadium = 200;

// The season as it would have gone with one stadium size: every counted match at its best price.
struct StadiumSize {
  int stadium = 0;              // thousands of seats
  long long seasonIncome = 0;   // the sum of the counted matches' best incomes
  std::vector<int> bestPrices;  // one per counted match, in match order; the lowest on a tie
};

struct StadiumAdvice {
  std::vector<int> matches;        // the counted matches: stored and not skipped, 0-based
  std::vector<StadiumSize> sizes;  // kSmallestStadium..kLargestStadium in order
  // The stadium of the last stored match, the club's ground as it stands, and the season at it.
  int currentStadium = 0;
  long long currentSeasonIncome = 0;
  int bestStadium = kSmallestStadium;  // the most season income; the smallest such size on a tie
  long long bestSeasonIncome = 0;
};

// Every stadium size for the whole season: each counted match's forecast with the stadium
// coefficient of that size and the price coefficient of every price, all its other coefficients
// as its row holds them; the attendance the forecast within the size's maximum.
StadiumAdvice SizeStadium(const Season& season);

// The same answers for a window that asks after every edit: what each match brings at every size
// is kept with the coefficients it came from, so that only the matches whose coefficients changed
// since the last question are swept again (an edit changes one; the constant changes them all).
class StadiumSizer {
 public:
  StadiumAdvice Size(const Season& season);

  struct Best {
    int price = 0;
    long long income = 0;
  };

 private:
  struct Match {
    TCoefficientRow row;      // as swept: K4, K8 and the forecast slot left out
    std::vector<Best> sizes;  // kSmallestStadium..kLargestStadium
  };
  std::array<std::optional<Match>, kMaxMatches> matches_;
};

}  // namespace zardi
