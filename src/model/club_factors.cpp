/*
 * Computes the coefficients that depend on the strength, place and division of the clubs. Each
 * function works from its arguments alone, and 1 is the neutral result. Intermediates are rounded
 * to double at fixed points, so regrouping a formula can change its last digits.
 */
#include "model/club_factors.h"

#include <cmath>

#include "model/extended.h"

namespace zardi {
namespace {

constexpr double kStrengthCap = 20;

// Callers pass the larger value first, which keeps the result between 0 and the cap.
double CappedDifference(double larger, double smaller) {
  double d = D(static_cast<long double>(larger) - smaller);
  if (d > kStrengthCap) d = kStrengthCap;
  return d;
}

}  // namespace

// The two sides have different slopes: 60 against 50 gives (100 - 20) * 0.01 = 0.8, while 50
// against 60 gives 11250 * 0.0001 = 1.125. With the cap, results stay within 0.6 and 1.25.
long double HostStrengthFactor(double own, double opponent) {
  if (own > opponent) {
    const double d = CappedDifference(own, opponent);
    const double bracket = D(100 - 2 * static_cast<long double>(d));
    return D(bracket * X(0.01));
  }
  const double d = CappedDifference(opponent, own);
  const double bracket = D(125 * static_cast<long double>(d) + 10000);
  return D(bracket * X(0.0001));
}

long double LeagueStrengthFactor(double opponent, double league) {
  if (opponent > league) {
    const double d = CappedDifference(opponent, league);
    const double bracket = D(100 + static_cast<long double>(d));
    return D(bracket * X(0.01));
  }
  const double d = CappedDifference(league, opponent);
  const double bracket = D(100 - static_cast<long double>(d));
  return D(bracket * X(0.01));
}

// The own place subtracts what the opponent's place adds, so two clubs in the same band cancel
// out. In division 2, places 5 and 20 give 1 - 0.5 + 0.25 = 0.75.
long double StrongClubFairPlayFactor(int ownPlace, int opponentPlace, int division) {
  long double k = 1.0L;
  if (ownPlace <= 10) {
    if (division == 1) k -= X(0.25);
    if (division == 2) k -= X(0.5);
  } else if (ownPlace <= 26) {
    if (division == 2) k -= X(0.25);
  }
  if (opponentPlace <= 10) {
    if (division == 1) k += X(0.25);
    if (division == 2) k += X(0.5);
  } else if (opponentPlace <= 26) {
    if (division == 2) k += X(0.25);
  }
  return k;
}

// Place 40 in division 1 falls in band 1 and gives 1.25.
long double WeakClubFairPlayFactor(int ownPlace, int division) {
  // Additions by band (rows) and division (columns).
  static constexpr double kBonus[3][3] = {{0.75, 0.5, 0.25}, {0.5, 0.25, 0.0}, {0.25, 0.0, 0.0}};
  int band;
  if (ownPlace >= 52) {
    band = 0;
  } else if (ownPlace >= 36) {
    band = 1;
  } else if (ownPlace >= 20) {
    band = 2;
  } else {
    return 1.0L;
  }
  if (division < 0 || division > 2) return 1.0L;
  return 1.0L + X(kBonus[band][division]);
}

long double StatusFactor(int status) {
  if (status == 0) return X(1.5);
  if (status == 2) return X(0.5);
  return X(1.0);
}

// A zero own value becomes 1 because it is a divisor. The ratio is cut to thousandths: 75 against
// 60 with equal SS14 gives q = 1.25, m = 1250 and a factor of 1.0125.
long double StarFactor(double ownSZ17, double opponentSZ17, double ownSS14, double opponentSS14) {
  if (ownSZ17 == 0) ownSZ17 = 1.0;
  if (ownSS14 == 0) ownSS14 = 1.0;
  if (!(opponentSZ17 > ownSZ17)) return X(1.0);
  const double q = D((static_cast<long double>(opponentSZ17) / ownSZ17) *
                     (static_cast<long double>(opponentSS14) / ownSS14));
  const long double m = std::floor(static_cast<long double>(D(q * 1000.0L)));
  return D(m * 0.00001L + 1);
}

// Only places beyond 16 * division + 16 count: place 40 in division 1 is 8 past 32, giving 1.8.
long double PromotionBonusFactor(int ownPlace, int division) {
  const long long t = static_cast<long long>(ownPlace) - (16LL * division + 16);
  if (t <= 0) return X(1.0);
  return D(static_cast<long double>(t * 1000) * 0.0001L + 1);
}

// 197 still gives 0.015; from 198 on the factor, and with it the forecast product, is 0.
long double FairPlayPenaltyFactor(long double count) {
  if (count >= 198) return X(0.0);
  return 1 - count * X(0.005);
}

}  // namespace zardi
