#pragma once

#include <string>

#include "model/forecast.h"
#include "season/season.h"
#include "season/season_file.h"

namespace zardi::bench {

// A full season of 48 complete matches, as a manager's file at the end of a season holds it.
inline Season FullSeason() {
  Season season;
  season.Header.MatchCount = kMaxMatches;
  season.Header.Constant = 2500;
  season.Header.Season = 41;
  StoreText(season.Header.TeamName, "Спартак-Зарди");
  for (int i = 0; i < kMaxMatches; ++i) {
    auto& m = season.Matches[static_cast<size_t>(i)];
    m.OwnPlace = 1 + i % 16;
    m.OpponentPlace = 16 - i % 16;
    m.OwnSS14 = 90 + i;
    m.OpponentSS14 = 100 - i * 0.5;
    m.LeagueSS14 = 95;
    m.OwnSZ17 = 15;
    m.OpponentSZ17 = 10 + i;
    m.Price = static_cast<int8_t>(10 + i);
    m.Stadium = static_cast<uint8_t>(20 + i);
    m.Attendance = 15000 + 300 * i;
    m.Tournament = static_cast<int8_t>(i % 28);
    StoreText(m.OpponentName, "Соперник " + std::to_string(i + 1));
    RecalcMatch(season, i);
  }
  ApplyConstantAndForecastAll(season);
  return season;
}

}  // namespace zardi::bench
