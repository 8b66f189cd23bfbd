#include <benchmark/benchmark.h>

#include "model/forecast.h"

namespace {

// What a load costs the model: every stored match recalculated, then every forecast.
void BM_RecalculateFullSeason(benchmark::State& state) {
  zardi::Season season;
  season.Header.MatchCount = zardi::kMaxMatches;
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
  }
  for (auto _ : state) {
    for (int i = 0; i < zardi::kMaxMatches; ++i) zardi::RecalcMatch(season, i);
    zardi::ApplyConstantAndForecastAll(season);
    benchmark::DoNotOptimize(season.Coefficients[0][0]);
  }
}
BENCHMARK(BM_RecalculateFullSeason);

}  // namespace
