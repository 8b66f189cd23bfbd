/*
 * Puts finished price, stadium and calibration results into the Russian sentences shown to the
 * user. The figures arrive already computed; what is decided here is the wording when a result is
 * absent, the noun's ending and the rounding of the ratios.
 */
#include "advice/advice_text.h"

#include "text/convert.h"

namespace zardi {

std::string BestPriceText(const PriceAdvice& a) {
  return "Больше всего денег: " + IntToStr(a.bestPrice) + "$, доход " + IntToStr(a.bestIncome);
}

std::string SelloutText(const PriceAdvice& a) {
  return a.selloutPrice ? "Полный стадион до " + IntToStr(*a.selloutPrice) + "$"
                        : std::string("Полного стадиона не будет ни при какой цене");
}

std::string BestStadiumText(const StadiumAdvice& a) {
  return "Больше всего денег за сезон: стадион на " + IntToStr(a.bestStadium) + " тыс., доход " +
         IntToStr(a.bestSeasonIncome) + " (сейчас " + IntToStr(a.currentStadium) + " тыс., доход " +
         IntToStr(a.currentSeasonIncome) + ")";
}

std::string MatchesAfterPo(long long n) {
  // The dative is singular for 1, 21 and 101, but plural for 11 and 111, hence the second
  // remainder.
  return IntToStr(n) + (n % 10 == 1 && n % 100 != 11 ? " матчу" : " матчам");
}

std::string CalibrationText(const Calibration& c, int constant, char sep) {
  if (!c.constant) {
    return "Для подбора константы нужно не меньше " + IntToStr(kCalibrationMinMatches) +
           " сыгранных матчей без аншлага; сейчас " + IntToStr(c.usedMatches) + ".";
  }
  // The first figure is the constant the caller passes, the last the one the calibration found;
  // dereferencing it relies on the early return above.
  return "Константа " + IntToStr(constant) + ": реально / прогноз в среднем " +
         FloatToStr(Truncate(c.meanRatio, 3), sep) + " (разброс " +
         FloatToStr(Truncate(c.spread, 3), sep) + ") по " + MatchesAfterPo(c.usedMatches) +
         " без аншлага; подходит " + IntToStr(*c.constant) + ".";
}

}  // namespace zardi
