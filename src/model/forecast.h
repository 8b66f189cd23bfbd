#pragma once

#include "season/season.h"

namespace zardi {

// Recomputes every formula coefficient of match i (K1..K5, K7, K8, K10..K21) from its record and
// the season's division. Slot 0, K6 and K9 stay as they are.
void RecalcMatch(Season& season, int i);

// K1 * K2 * ... * K21, rounded to a double after every step, in increasing order.
double ForecastProduct(const TCoefficientRow& row);

// Slot 0 of row i = the product of its coefficients; returns it.
double UpdateForecastSlot(Season& season, int i);

// K9 of all rows (used or not) = the constant.
void ApplyConstant(Season& season, int constant);

// floor(actual / forecast * 1000): the ratio of reality to forecast in whole thousandths.
long double RatioThousandths(long double actual, double forecast);

// The shown ratio: the thousandths times 0.001 (an extended constant).
long double AttendanceRatio(long double actual, double forecast);

// What start-up does with a freshly read season: K9 = Constant and every forecast computed.
void ApplyConstantAndForecastAll(Season& season);

}  // namespace zardi
