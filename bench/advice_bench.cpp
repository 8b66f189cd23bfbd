#include <benchmark/benchmark.h>

#include "advice/price_advice.h"
#include "advice/stadium_advice.h"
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

// The stadium sizer asked once of a full season: every size from 10 to 200 thousand, every one of
// the 48 matches swept through its 90 prices at each (825 120 forecasts), as the command does it.
void BM_SizeStadium(benchmark::State& state) {
  const zardi::Season season = zardi::bench::FullSeason();
  for (auto _ : state) benchmark::DoNotOptimize(zardi::SizeStadium(season));
}
BENCHMARK(BM_SizeStadium)->Unit(benchmark::kMillisecond);

// What the adviser window pays after an edit of one match: its sizer sweeps that match again and
// sums the season anew.
void BM_StadiumSizerAfterOneEdit(benchmark::State& state) {
  zardi::Season season = zardi::bench::FullSeason();
  zardi::StadiumSizer sizer;
  benchmark::DoNotOptimize(sizer.Size(season));
  double& k5 = season.Coefficients[20][5];
  const double values[2] = {k5, k5 * 1.5};
  int n = 0;
  for (auto _ : state) {
    k5 = values[++n % 2];
    benchmark::DoNotOptimize(sizer.Size(season));
  }
}
BENCHMARK(BM_StadiumSizerAfterOneEdit)->Unit(benchmark::kMillisecond);

}  // namespace
