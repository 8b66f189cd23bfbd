/*
 * Loads the season through the shared start-up path, then prints either JSON or an aligned table
 * with a summary line above it. Nothing goes to `out` when loading fails.
 */
#include "cli/forecast_command.h"

#include <cmath>
#include <ostream>
#include <vector>

#include "cli/printable.h"
#include "cli/season_loading.h"
#include "cli/text_table.h"
#include "model/forecast.h"
#include "model/season_json.h"
#include "season/value_lists.h"
#include "text/convert.h"

namespace zardi {
namespace {

void PrintTable(const Season& season, char decimalSeparator, std::ostream& out) {
  const TSeasonHeader& h = season.Header;
  const auto& divisions = DivisionNames();
  // A division number outside the list of names is printed as the number itself.
  const std::string division = h.Division >= 0 && h.Division < static_cast<int>(divisions.size())
                                   ? divisions[static_cast<size_t>(h.Division)]
                                   : IntToStr(h.Division);
  out << Printable(TextOf(h.TeamName)) << " (id " << h.TeamId << "), " << division << ", сезон "
      << h.Season << ", матчей " << h.MatchCount << ", константа " << h.Constant << "\n";
  std::vector<std::vector<std::string>> rows{
      {"№", "Соперник", "Цена", "Стадион", "Реально", "Прогноз", "КФ"}};
  for (int i = 0; i < h.MatchCount; ++i) {
    const TMatchRecord& m = season.Matches[static_cast<size_t>(i)];
    const double forecast = season.Coefficients[static_cast<size_t>(i)][0];
    // A forecast below 1 shows "-" for its ratio. The ratio is taken from the unrounded forecast,
    // not from the whole number in the table.
    const std::string ratio =
        forecast >= 1 ? FloatToStr(AttendanceRatio(m.Attendance, forecast), decimalSeparator) : "-";
    std::string name = Printable(TextOf(m.OpponentName));
    if (m.Skip) name += " (пропуск)";
    // The forecast is rounded down, so 1234.9 shows as 1234. The cells follow the order of the
    // header row and of the seven alignments below.
    rows.push_back(
        {IntToStr(i + 1), name, IntToStr(m.Price), IntToStr(m.Stadium), IntToStr(m.Attendance),
         FloatToStr(std::floor(static_cast<long double>(forecast)), decimalSeparator), ratio});
  }
  const auto R = Align::Right;
  out << FormatTable(rows, {R, Align::Left, R, R, R, R, R});
}

}  // namespace

int RunForecastCommand(const std::string& path, bool json, char decimalSeparator, std::ostream& out,
                       std::ostream& err) {
  Season season;
  if (!LoadSeasonAsAtStartUp(path, season, err)) return 1;
  // The separator affects the table only.
  if (json) {
    out << SeasonToJson(season).dump() << "\n";
  } else {
    PrintTable(season, decimalSeparator, out);
  }
  return 0;
}

}  // namespace zardi
