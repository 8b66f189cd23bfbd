/*
 * Answers two questions about a season file: which ticket price suits one match, and which stadium
 * size suits the season. Both commands load the season first, compute the complete advice, and
 * only then write it, either as one line of JSON or as a Russian text table followed by sentences.
 * The printing functions only lay out results and calculate no advice themselves. A season that
 * does not load ends the command with exit code 1 and nothing on the output stream.
 */
#include "cli/advise_command.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "advice/advice_text.h"
#include "advice/price_advice.h"
#include "advice/stadium_advice.h"
#include "cli/printable.h"
#include "cli/season_loading.h"
#include "cli/text_table.h"
#include "text/convert.h"

namespace zardi {
namespace {

// Uses ordered_json so that the keys come out in the order written here; plain nlohmann::json
// would sort them by name.
nlohmann::ordered_json AdviceToJson(const PriceAdvice& a, const Calibration& c) {
  // Created as an array explicitly, so an empty price list is printed as [] and not as null.
  nlohmann::ordered_json prices = nlohmann::ordered_json::array();
  for (const PricePoint& p : a.prices) {
    prices.push_back({{"price", p.price},
                      {"forecast", p.shown},
                      {"attendance", p.attendance},
                      {"income", p.income}});
  }
  // A default-constructed ordered_json is null. The constant is null when none could be fitted,
  // and the mean ratio is null when no match was used, so a reader can tell "no value" from a real
  // zero.
  nlohmann::ordered_json calibration = {
      {"constant", c.constant ? nlohmann::ordered_json(*c.constant) : nlohmann::ordered_json()},
      {"used_matches", c.usedMatches},
      {"mean_ratio",
       c.usedMatches > 0 ? nlohmann::ordered_json(c.meanRatio) : nlohmann::ordered_json()}};
  // Match numbers are 0-based inside the program and 1-based for the user: index 4 is printed as
  // match 5, here and in the table's heading.
  return {{"match", a.match + 1},
          {"prices", prices},
          {"best_price", a.bestPrice},
          {"best_income", a.bestIncome},
          {"sellout_price",
           a.selloutPrice ? nlohmann::ordered_json(*a.selloutPrice) : nlohmann::ordered_json()},
          {"calibration", calibration}};
}

void PrintAdvice(const Season& season, const PriceAdvice& a, const Calibration& c, char sep,
                 std::ostream& out) {
  // The match number is used as an index unchecked, so the caller must have checked it against the
  // season's match count.
  const TMatchRecord& m = season.Matches[static_cast<size_t>(a.match)];
  out << "Матч " << a.match + 1 << ": " << Printable(TextOf(m.OpponentName)) << ", стадион на "
      << a.maximum << " зрителей\n";
  // The first row is the heading; each later row must have the same four cells, one for each
  // alignment passed to FormatTable.
  std::vector<std::vector<std::string>> rows{{"Цена", "Прогноз", "Зрители", "Доход"}};
  for (const PricePoint& p : a.prices) {
    rows.push_back(
        {IntToStr(p.price), IntToStr(p.shown), IntToStr(p.attendance), IntToStr(p.income)});
  }
  out << FormatTable(rows, {Align::Right, Align::Right, Align::Right, Align::Right});
  out << BestPriceText(a) << "\n"
      << SelloutText(a) << "\n"
      << CalibrationText(c, season.Header.Constant, sep) << "\n";
}

// Unlike the table, the JSON carries every size in the advice, with its best prices too.
nlohmann::ordered_json StadiumToJson(const StadiumAdvice& a) {
  nlohmann::ordered_json sizes = nlohmann::ordered_json::array();
  for (const StadiumSize& s : a.sizes) {
    sizes.push_back(
        {{"stadium", s.stadium}, {"season_income", s.seasonIncome}, {"best_prices", s.bestPrices}});
  }
  return {{"current_stadium", a.currentStadium},
          {"current_season_income", a.currentSeasonIncome},
          {"best_stadium", a.bestStadium},
          {"best_season_income", a.bestSeasonIncome},
          {"sizes", sizes}};
}

// Every tenth size is enough to see the curve; the best one is put in its place among them.
void PrintStadiumAdvice(const StadiumAdvice& a, std::ostream& out) {
  out << "Доход за сезон по " << MatchesAfterPo(static_cast<long long>(a.matches.size()))
      << " в счёт при каждом стадионе\n";
  std::vector<std::vector<std::string>> rows{{"Стадион", "Доход за сезон", ""}};
  for (const StadiumSize& s : a.sizes) {
    const bool best = s.stadium == a.bestStadium;
    // With 57 as the best size, 50 and 60 stay because they divide by ten, 57 stays because it is
    // the best, and 58 is dropped. A best size of 60 still gives a single row, with the mark in
    // its last column.
    if (s.stadium % 10 != 0 && !best) continue;
    rows.push_back(
        {IntToStr(s.stadium) + " тыс.", IntToStr(s.seasonIncome), best ? "больше всего" : ""});
  }
  out << FormatTable(rows, {Align::Right, Align::Right, Align::Left});
  out << BestStadiumText(a) << "\n";
}

}  // namespace

int RunStadiumAdviseCommand(const std::string& path, bool json, std::ostream& out,
                            std::ostream& err) {
  Season season;
  if (!LoadSeasonAsAtStartUp(path, season, err)) return 1;
  const StadiumAdvice advice = SizeStadium(season);
  if (json) {
    out << StadiumToJson(advice).dump() << "\n";
  } else {
    PrintStadiumAdvice(advice, out);
  }
  return 0;
}

int RunAdviseCommand(const std::string& path, std::optional<int> match, bool json,
                     char decimalSeparator, std::ostream& out, std::ostream& err) {
  Season season;
  if (!LoadSeasonAsAtStartUp(path, season, err)) return 1;
  const int count = season.Header.MatchCount;
  // Without --match this is the last match. A season with no matches makes it 0, which the range
  // check below refuses, so AdvisePrice is not reached with an index of -1.
  const int n = match.value_or(count);
  if (n < 1 || n > count) {
    err << "zardi-ticket: there is no match " << n << "; the season holds 1 to " << count << "\n";
    return 1;
  }
  const PriceAdvice advice = AdvisePrice(season, n - 1);
  // The constant is fitted to the whole season, so this result does not depend on the match
  // chosen.
  const Calibration calibration = CalibrateConstant(season);
  if (json) {
    out << AdviceToJson(advice, calibration).dump() << "\n";
  } else {
    PrintAdvice(season, advice, calibration, decimalSeparator, out);
  }
  return 0;
}

}  // namespace zardi
