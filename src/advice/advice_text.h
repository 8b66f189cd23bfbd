#pragma once

#include <string>

#include "advice/price_advice.h"
#include "advice/stadium_advice.h"

namespace zardi {

// The adviser's findings as the window and the command line word them.
std::string BestPriceText(const PriceAdvice& advice);
std::string SelloutText(const PriceAdvice& advice);
// The stadium that earns the season most, beside the one the club has.
std::string BestStadiumText(const StadiumAdvice& advice);
// "1 матчу", "11 матчам", "21 матчу": the count of matches after "по".
std::string MatchesAfterPo(long long count);
// How the season's constant fits, with the constant suggested, or why none is.
std::string CalibrationText(const Calibration& calibration, int constant, char decimalSeparator);

}  // namespace zardi
