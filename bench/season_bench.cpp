#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "full_season.h"
#include "model/forecast.h"
#include "report/season_report.h"
#include "season/season_file.h"

namespace {

using zardi::bench::FullSeason;

// What a load costs the model: every stored match recalculated, then every forecast.
void BM_RecalculateFullSeason(benchmark::State& state) {
  zardi::Season season = FullSeason();
  for (auto _ : state) {
    for (int i = 0; i < zardi::kMaxMatches; ++i) zardi::RecalcMatch(season, i);
    zardi::ApplyConstantAndForecastAll(season);
    benchmark::DoNotOptimize(season.Coefficients[0][0]);
  }
}
BENCHMARK(BM_RecalculateFullSeason);

// A start-up's load of a full season: checked, read, every match recalculated as it comes in,
// the constant applied and every forecast made.
void BM_LoadFullSeason(benchmark::State& state) {
  const std::string bytes = zardi::SeasonFileBytes(FullSeason());
  for (auto _ : state) {
    zardi::Season season;
    zardi::LoadNotifications notify;
    notify.RecordRead = [&season](int i) { zardi::RecalcMatch(season, i); };
    zardi::LoadSeasonBytes(season, bytes, notify);
    zardi::ApplyConstantAndForecastAll(season);
    benchmark::DoNotOptimize(season.Coefficients[47][0]);
  }
}
BENCHMARK(BM_LoadFullSeason);

// "Сохранить": the file written beside the target, flushed to the disk, renamed over it.
void BM_SaveFullSeason(benchmark::State& state) {
  zardi::Season season = FullSeason();
  const auto folder = std::filesystem::temp_directory_path() /
                      ("zardi-bench-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "season.kom").u8string();
  for (auto _ : state) benchmark::DoNotOptimize(zardi::SaveSeason(season, path));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveFullSeason)->Unit(benchmark::kMicrosecond);

void BM_ReportFullSeason(benchmark::State& state) {
  const zardi::Season season = FullSeason();
  for (auto _ : state) benchmark::DoNotOptimize(zardi::BuildSeasonReport(season, ','));
}
BENCHMARK(BM_ReportFullSeason);

}  // namespace
