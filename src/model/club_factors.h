#pragma once

namespace zardi {

// The coefficients that compare the two clubs and place them in their division. Division is the
// item index of the division list (0 = the first division).
long double HostStrengthFactor(double ownSS14, double opponentSS14);                  // K13
long double LeagueStrengthFactor(double opponentSS14, double leagueSS14);             // K14
long double StrongClubFairPlayFactor(int ownPlace, int opponentPlace, int division);  // K15
long double WeakClubFairPlayFactor(int ownPlace, int division);                       // K16
long double StatusFactor(int status);                                                 // K17
long double StarFactor(double ownSZ17, double opponentSZ17, double ownSS14,
                       double opponentSS14);                   // K18
long double PromotionBonusFactor(int ownPlace, int division);  // K19
long double FairPlayPenaltyFactor(long double fairPlayCount);  // K21

}  // namespace zardi
