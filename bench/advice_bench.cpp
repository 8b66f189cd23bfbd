#include <benchmark/benchmark.h>

#include "advice/price_advice.h"
#include "model/forecast.h"

namespace {

// A full season of 48 matches as a load leaves it: every match recalculated, every forecast.
zardi::Season FullSeason() {
  zardi::Season season;
  season.Header.MatchCount = zardi::kMaxMatches;
  season.Header.Constant = 2500;
  for (int i = 0; i < zardi::kMaxMatches; ++i) {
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
    zardi::RecalcMatch(season, i);
  }
  zardi::ApplyConstantAndForecastAll(season);
  return season;
}

// What the adviser window does whenever the shown match changes.
void BM_AdviseOneMatch(benchmark::State& state) {
  const zardi::Season season = FullSeason();
  for (auto _ : state) {
    benchmark::DoNotOptimize(zardi::AdvisePrice(season, 47));
    benchmark::DoNotOptimize(zardi::CalibrateConstant(season));
  }
}
BENCHMARK(BM_AdviseOneMatch);

// Every match of a full season, one after another.
void BM_AdviseWholeSeason(benchmark::State& state) {
  const zardi::Season season = FullSeason();
  for (auto _ : state) {
    for (int i = 0; i < zardi::kMaxMatches; ++i) {
      benchmark::DoNotOptimize(zardi::AdvisePrice(season, i));
    }
    benchmark::DoNotOptimize(zardi::CalibrateConstant(season));
  }
}
BENCHMARK(BM_AdviseWholeSeason);

}  // namespace
