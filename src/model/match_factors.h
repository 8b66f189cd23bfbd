#pragma once

#include "season/season.h"

namespace zardi {

// The coefficients that follow from a match's own circumstances. Each returns an extended
// value; the caller rounds it to a double when it stores it.
long double LastHomeResultFactor(int result);                            // K1
long double RecentMatchTerm(int goalsFor, int goalsAgainst, int entry);  // one term of K2
long double RecentResultsFactor(const TRecentGame (&games)[5]);          // K2
long double WeatherFactor(int weather);                                  // K3
long double PriceFactor(long double price);                              // K4
long double TournamentFactor(int tournament);                            // K5
long double OpponentSuccessFactor(int success);                          // K7
long double StadiumFactor(int size);                                     // K8
long double FormationFactor(int formation);                              // K10
long double MarketingFactor(int level);                                  // K11
long double FanClubFactor(int own, int guest);                           // K12
long double PressingFactor(int pressing, double k1);                     // K20

// Used only by the factor breakdown of expert mode.
long double MatchOutcomeFactor(int atHome, int goalsFor, int goalsAgainst);
long double PriceTableFactor(int price);

}  // namespace zardi
