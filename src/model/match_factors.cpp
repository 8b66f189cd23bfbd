/*
 * Maps the circumstances of one match to multipliers, through small tables, bands and linear
 * formulas. The functions keep no state, but PressingFactor takes the finished K1 as input. Codes
 * outside a table or band mostly fall back to a neutral 1.
 */
#include "model/match_factors.h"

#include <array>

#include "model/extended.h"

namespace zardi {
namespace {

// The weights add up to 3, so five draws give a K2 of 3, five wins 4.5 and five defeats 2.25.
constexpr std::array<double, 5> kRecentMatchWeights = {1.0, 0.8, 0.6, 0.4, 0.2};

constexpr std::array<double, 28> kTournamentInterest = {
    1.0,  0.7,  1.25, 0.33, 1.25, 1.25, 1.25, 1.4,  1.5,  1.7,  1.7,  2.0, 1.25, 1.25,
    1.25, 1.25, 1.4,  1.4,  1.5,  1.5,  1.7,  1.25, 1.25, 1.25, 1.25, 1.4, 1.4,  1.4};

}  // namespace

long double LastHomeResultFactor(int result) {
  if (result == 0) return X(1.25);
  if (result == 2) return X(0.8);
  return X(1.0);
}

long double RecentMatchTerm(int goalsFor, int goalsAgainst, int entry) {
  // Out-of-range entries cannot come from a record; weigh them as the last one rather than read
  // past the table.
  const long double w = X(kRecentMatchWeights[entry >= 0 && entry < 5 ? entry : 4]);
  if (goalsFor > goalsAgainst) return w * X(1.5);
  if (goalsFor < goalsAgainst) return w * X(0.75);
  return w;
}

// The sum is rounded to double after each game, so the order of the entries can affect the last
// digits.
long double RecentResultsFactor(const TRecentGame (&games)[5]) {
  double sum = D(RecentMatchTerm(games[0].GoalsFor, games[0].GoalsAgainst, 0));
  for (int j = 1; j < 5; ++j) {
    sum = D(sum + RecentMatchTerm(games[j].GoalsFor, games[j].GoalsAgainst, j));
  }
  return sum;
}

// The argument is ignored: K3 is the same for every weather.
long double WeatherFactor(int /*weather*/) { return X(1.32); }

long double PriceFactor(long double price) {
  if (price < 50) return X(24.584) / price - X(0.00604) * price;
  return (50 - price) * X(0.003) + X(0.19);
}

long double TournamentFactor(int tournament) {
  // A combo box with typed text reports -1; such an index must not read outside the table.
  if (tournament < 0 || tournament >= static_cast<int>(kTournamentInterest.size())) return X(1.0);
  return X(kTournamentInterest[static_cast<size_t>(tournament)]);
}

// The code packs division and place, 16 places to a division: 18 is division 2, place 3, so the
// base is 1.02 - 0.06 = 0.96 and the factor 0.96.
long double OpponentSuccessFactor(int success) {
  const int division = success / 16 + 1;
  const int place = success - 16 * (success / 16) + 1;
  const long double base = X(1.02) - place * 2 * 0.01L;
  switch (division) {
    case 1:
      return base * X(1.2);
    case 2:
      return base * X(1.0);
    case 3:
      return base * X(0.8);
    default:
      return base * X(0.7);
  }
}

// A size of 50 is neutral; smaller sizes raise the factor and 250 brings it to 0.
long double StadiumFactor(int size) { return (250 - size) * 0.005L; }

long double FormationFactor(int formation) {
  if (formation >= 0 && formation <= 1) return X(1.1);
  if (formation >= 2 && formation <= 4) return X(1.05);
  if (formation >= 5 && formation <= 9) return X(1.0);
  if (formation >= 10 && formation <= 12) return X(0.95);
  if (formation >= 13 && formation <= 14) return X(0.9);
  return X(1.0);
}

long double MarketingFactor(int level) { return level * X(0.08) + 1; }

long double FanClubFactor(int own, int guest) { return (own * X(0.04) + 1) + guest * X(0.04); }

// Exact comparison works because LastHomeResultFactor returns these same double constants, which
// survive being stored. A change to its values has to be repeated here.
long double PressingFactor(int pressing, double k1) {
  // K1 only ever takes these three values; anything else leaves the pressing without effect.
  int column;
  if (k1 == 1.25) {
    column = 0;
  } else if (k1 == 1.0) {
    column = 1;
  } else if (k1 == 0.8) {
    column = 2;
  } else {
    return X(1.0);
  }
  // Rows are the pressing, columns the K1 case: pressing 4 with a K1 of 0.8 gives 0.75.
  static constexpr double kTable[5][3] = {
      {1.05, 1.03, 1.0}, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}, {1.0, 0.95, 0.88}, {1.0, 0.9, 0.75}};
  if (pressing < 0 || pressing > 4) return X(1.0);
  return X(kTable[pressing][column]);
}

// A margin of three goals counts less after a home win, 1.05 against 1.1 away, and more after a
// home defeat, 0.8 against 0.9. Draws matter only at home.
long double MatchOutcomeFactor(int atHome, int goalsFor, int goalsAgainst) {
  const long long diff = static_cast<long long>(goalsFor) - goalsAgainst;
  if (diff >= 3) return atHome ? X(1.05) : X(1.1);
  if (-diff >= 3) return atHome ? X(0.8) : X(0.9);
  if (diff == 0 && atHome) return X(0.95);
  return X(1.0);
}

// Slopes are stored positive and multiplied by a negative distance: 12 lies right of knot 10,
// giving 2.4 + (10 - 12) * 0.18 = 2.04.
long double PriceTableFactor(int p) {
  // Knots of the piecewise-linear curve: price, value at the knot, slope towards the next knot.
  struct Knot {
    int price;
    double value;
    double slope;
  };
  static constexpr Knot kKnots[] = {
      {10, 2.4, 0.18},        {15, 1.5, 0.1},         {20, 1.0, 0.05},    {25, 0.75, 0.035},
      {30, 0.575, 0.02},      {40, 0.375, 0.0175},    {50, 0.2, 0.003},   {100, 0.05, 0.00025},
      {250, 0.0125, 0.00003}, {500, 0.005, 0.000006}, {1000, 0.002, 0.0},
  };
  if (p <= 10) return X(2.4);
  if (p > 1000) return X(0.0);
  const Knot* left = &kKnots[0];
  // Relies on the knots being sorted by price; left ends as the last knot below p.
  for (const Knot& k : kKnots) {
    if (k.price == p) return X(k.value);
    if (k.price > p) break;
    left = &k;
  }
  return X(left->value) + (left->price - p) * X(left->slope);
}

}  // namespace zardi
