#pragma once

#include "season/season.h"

namespace zardi {

// Expert mode's second estimate of match i: a base of the match's own factors, the recent
// results and the stadium, scaled by one plus the summed deviations of K11..K21 instead of their
// product. Every product and sum is rounded to a double in the order written.
struct TFactorBreakdown {
  double Correction = 0;  // the five recent results' outcome factors, times 0.25 and K10
  double Base = 0;
  double Deviation = 0;      // K11 + ... + K21 - 11
  long double Estimate = 0;  // floor((1 + deviation) * base)
};

TFactorBreakdown FactorBreakdownOf(const Season& season, int i);

}  // namespace zardi
