#include "cli/forecast_command.h"

#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "model/forecast.h"
#include "model/season_json.h"
#include "season/season_file.h"
#include "season/value_lists.h"
#include "text/convert.h"
#include "text/utf8.h"

namespace zardi {
namespace {

std::string Pad(const std::string& s, size_t width, bool right = false) {
  const size_t n = utf8::Length(s);
  const std::string fill(n < width ? width - n : 0, ' ');
  return right ? fill + s : s + fill;
}

void PrintTable(const Season& season, std::ostream& out) {
  const TSeasonHeader& h = season.Header;
  const auto& divisions = DivisionNames();
  const std::string division = h.Division >= 0 && h.Division < static_cast<int>(divisions.size())
                                   ? divisions[static_cast<size_t>(h.Division)]
                                   : IntToStr(h.Division);
  out << TextOf(h.TeamName) << " (id " << h.TeamId << "), " << division << ", сезон " << h.Season
      << ", матчей " << h.MatchCount << ", константа " << h.Constant << "\n";
  out << Pad("№", 3, true) << "  " << Pad("Соперник", 24) << Pad("Цена", 6, true)
      << Pad("Стадион", 9, true) << Pad("Реально", 9, true) << Pad("Прогноз", 9, true)
      << Pad("КФ", 8, true) << "\n";
  for (int i = 0; i < h.MatchCount; ++i) {
    const TMatchRecord& m = season.Matches[static_cast<size_t>(i)];
    const double forecast = season.Coefficients[static_cast<size_t>(i)][0];
    const std::string ratio =
        forecast >= 1 ? FloatToStr(AttendanceRatio(m.Attendance, forecast), ',') : "-";
    std::string name = TextOf(m.OpponentName);
    if (m.Skip) name += " (пропуск)";
    out << Pad(IntToStr(i + 1), 3, true) << "  " << Pad(name, 24) << Pad(IntToStr(m.Price), 6, true)
        << Pad(IntToStr(m.Stadium), 9, true) << Pad(IntToStr(m.Attendance), 9, true)
        << Pad(FloatToStr(std::floor(static_cast<long double>(forecast)), ','), 9, true)
        << Pad(ratio, 8, true) << "\n";
  }
}

}  // namespace

int RunForecastCommand(const std::string& path, bool json, std::ostream& out, std::ostream& err) {
  Season season;
  season.SeasonPath = path;
  LoadNotifications notify;
  notify.RecordRead = [&season](int i) { RecalcMatch(season, i); };
  switch (LoadSeason(season, notify)) {
    case LoadResult::NotOpened:
      err << "zardi-ticket: cannot open season file '" << path << "'\n";
      return 1;
    case LoadResult::FormatError:
      err << "zardi-ticket: '" << path << "' is not a season file (bad format)\n";
      return 1;
    case LoadResult::Loaded:
      break;
  }
  ApplyConstantAndForecastAll(season);
  if (json) {
    out << SeasonToJson(season).dump() << "\n";
  } else {
    PrintTable(season, out);
  }
  return 0;
}

}  // namespace zardi
