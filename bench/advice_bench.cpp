#include <benchmark/benchmark.h>

#include "advice/price_advice.h"
#include "full_season.h"

namespace {

// What the adviser window does whenever the shown match changes.
void BM_AdviseOneMatch(benchmark::State& state) {
  const zardi::Season season = zardi::bench::FullSeason();
  for (auto _ : state) {
    benchmark::DoNotOptimize(zardi::AdvisePrice(season, 47));
    benchmark::DoNotOptimize(zardi::CalibrateConstant(season));
  }
}
BENCHMARK(BM_AdviseOneMatch);

// Every match of a full season, one after another.
void BM_AdviseWholeSeason(benchmark::State& state) {
  const zardi::Season season = zardi::bench::FullSeason();
  for (auto _ : state) {
    for (int i = 0; i < zardi::kMaxMatches; ++i) {
      benchmark::DoNotOptimize(zardi::AdvisePrice(season, i));
    }
    benchmark::DoNotOptimize(zardi::CalibrateConstant(season));
  }
}
BENCHMARK(BM_AdviseWholeSeason);

}  // namespace
