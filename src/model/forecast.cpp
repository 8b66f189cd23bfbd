/*
 * Fills each match's coefficient row from its record and multiplies the row into a forecast kept
 * in slot 0. The coefficients are shared state: RecalcMatch writes most of them, ApplyConstant
 * writes K9, and the product reads them all. A forecast is therefore current only if it is updated
 * after both.
 */
#include "model/forecast.h"

#include <cmath>

#include "model/club_factors.h"
#include "model/extended.h"
#include "model/match_factors.h"

namespace zardi {

// The header's division has to be set beforehand, since K15, K16 and K19 depend on it.
void RecalcMatch(Season& season, int i) {
  const TMatchRecord& m = season.Matches[static_cast<size_t>(i)];
  TCoefficientRow& k = season.Coefficients[static_cast<size_t>(i)];
  const int d = season.Header.Division;
  // The order matters: K20 reads the K1 just stored.
  k[13] = D(HostStrengthFactor(m.OwnSS14, m.OpponentSS14));
  k[14] = D(LeagueStrengthFactor(m.OpponentSS14, m.LeagueSS14));
  k[15] = D(StrongClubFairPlayFactor(m.OwnPlace, m.OpponentPlace, d));
  k[16] = D(WeakClubFairPlayFactor(m.OwnPlace, d));
  k[18] = D(StarFactor(m.OwnSZ17, m.OpponentSZ17, m.OwnSS14, m.OpponentSS14));
  k[19] = D(PromotionBonusFactor(m.OwnPlace, d));
  k[1] = D(LastHomeResultFactor(m.LastHomeResult));
  k[20] = D(PressingFactor(m.LastHomePressing, k[1]));
  k[2] = D(RecentResultsFactor(m.RecentGames));
  k[3] = D(WeatherFactor(m.Weather));
  k[4] = D(PriceFactor(m.Price));
  k[5] = D(TournamentFactor(m.Tournament));
  k[7] = D(OpponentSuccessFactor(m.OpponentSuccess));
  k[8] = D(StadiumFactor(m.Stadium));
  k[10] = D(FormationFactor(m.LastHomeFormation));
  k[11] = D(MarketingFactor(m.Marketing));
  k[12] = D(FanClubFactor(m.FanClub, m.GuestFanClub));
  k[17] = D(StatusFactor(m.Status));
  k[21] = D(FairPlayPenaltyFactor(m.FairPlayCount));
}

// Slot 0 is left out because it holds the previous result. One zero coefficient makes the whole
// forecast 0, and another order of multiplication could change the last digits.
double ForecastProduct(const TCoefficientRow& row) {
  double product = row[1];
  for (int k = 2; k <= 21; ++k)
    product = D(static_cast<long double>(row[static_cast<size_t>(k)]) * product);
  return product;
}

double UpdateForecastSlot(Season& season, int i) {
  TCoefficientRow& row = season.Coefficients[static_cast<size_t>(i)];
  row[0] = ForecastProduct(row);
  return row[0];
}

void ApplyConstant(Season& season, int constant) {
  for (auto& row : season.Coefficients) row[9] = constant;
}

// The caller has to rule out a zero forecast. For example, 45000 against 40000 gives 1125, which
// AttendanceRatio shows as 1.125.
long double RatioThousandths(long double actual, double forecast) {
  return std::floor(actual / forecast * 1000);
}

long double AttendanceRatio(long double actual, double forecast) {
  return RatioThousandths(actual, forecast) * 0.001L;
}

// K9 goes first because it is a factor of every product.
void ApplyConstantAndForecastAll(Season& season) {
  ApplyConstant(season, season.Header.Constant);
  for (int i = 0; i < kMatchSlots; ++i) UpdateForecastSlot(season, i);
}

}  // namespace zardi
