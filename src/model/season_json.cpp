/*
 * Converts a season to JSON: the header fields, then one object for each stored match with its
 * record, coefficients and forecast. It only reads the season, so coefficients and forecasts have
 * to be computed before the call. The ordered JSON type keeps the keys in the order written here.
 */
#include "model/season_json.h"

#include "model/forecast.h"

namespace zardi {

nlohmann::ordered_json HeaderToJson(const TSeasonHeader& h) {
  return {{"TeamName", TextOf(h.TeamName)},
          {"TeamId", h.TeamId},
          {"Division", h.Division},
          {"Season", h.Season},
          {"SkipIntertoto", static_cast<int>(h.SkipIntertoto)},
          {"MatchCount", h.MatchCount},
          {"Constant", h.Constant}};
}

// Index i is zero-based, while the number written out is i + 1.
nlohmann::ordered_json MatchToJson(const Season& season, int i) {
  const TMatchRecord& m = season.Matches[static_cast<size_t>(i)];
  const TCoefficientRow& row = season.Coefficients[static_cast<size_t>(i)];
  nlohmann::ordered_json games = nlohmann::ordered_json::array();
  for (const TRecentGame& g : m.RecentGames) {
    games.push_back(
        {{"AtHome", g.AtHome}, {"GoalsFor", g.GoalsFor}, {"GoalsAgainst", g.GoalsAgainst}});
  }
  nlohmann::ordered_json k = nlohmann::ordered_json::array();
  // Slot 0 is left out because it is written separately as the forecast; element 0 of the array is
  // therefore K1.
  for (int slot = 1; slot <= 21; ++slot) k.push_back(row[static_cast<size_t>(slot)]);
  const double forecast = row[0];
  // Stays null for a forecast below 1, which also keeps the division away from zero. An attendance
  // of 45000 against a forecast of 40000 is written as 1125.
  nlohmann::ordered_json ratio = nullptr;
  if (forecast >= 1) ratio = static_cast<double>(RatioThousandths(m.Attendance, forecast));
  // Widens the one-byte fields to int, so they are handed over as plain numbers.
  const auto s = [](int8_t v) { return static_cast<int>(v); };
  return {{"number", i + 1},
          {"OwnPlace", m.OwnPlace},
          {"OwnSS14", m.OwnSS14},
          {"OwnSZ17", m.OwnSZ17},
          {"OpponentName", TextOf(m.OpponentName)},
          {"OpponentPlace", m.OpponentPlace},
          {"OpponentSS14", m.OpponentSS14},
          {"OpponentSZ17", m.OpponentSZ17},
          {"LeagueSS14", m.LeagueSS14},
          {"LastHomeResult", s(m.LastHomeResult)},
          {"LastHomePressing", s(m.LastHomePressing)},
          {"RecentGames", games},
          {"Weather", s(m.Weather)},
          {"Price", s(m.Price)},
          {"Tournament", s(m.Tournament)},
          {"OpponentSuccess", s(m.OpponentSuccess)},
          {"Stadium", static_cast<unsigned>(m.Stadium)},
          {"LastHomeFormation", s(m.LastHomeFormation)},
          {"Marketing", s(m.Marketing)},
          {"FanClub", s(m.FanClub)},
          {"GuestFanClub", s(m.GuestFanClub)},
          {"Status", s(m.Status)},
          {"FairPlayCount", m.FairPlayCount},
          {"Attendance", m.Attendance},
          {"Skip", s(static_cast<int8_t>(m.Skip))},
          {"K", k},
          {"Forecast", forecast},
          {"RatioThousandths", ratio}};
}

nlohmann::ordered_json SeasonToJson(const Season& season) {
  // Created as an array explicitly, so a season without matches gives an empty list and not null.
  nlohmann::ordered_json matches = nlohmann::ordered_json::array();
  // The second bound keeps a match count larger than the storage from reading past the last slot.
  for (int i = 0; i < season.Header.MatchCount && i < kMatchSlots; ++i) {
    matches.push_back(MatchToJson(season, i));
  }
  return {{"header", HeaderToJson(season.Header)}, {"matches", matches}};
}

}  // namespace zardi
