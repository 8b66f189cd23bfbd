// Runs the site benchmarks, several repetitions unless told otherwise, prints the usual table and
// then one line per goal, "goal NAME RATIO LIMIT", from the medians of this one run.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// The console table, keeping each benchmark's median real time as it goes by.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  // In colour only on a terminal, so that a copy of the table (make bench's) reads plainly.
  MedianReporter() : ConsoleReporter(::isatty(1) ? OO_Defaults : OO_Tabular) {}

  // In each benchmark's own time unit; a counter's under the benchmark's name, "." and its own.
  std::map<std::string, double> medians;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
          !run.error_occurred) {
        medians[run.run_name.str()] = run.GetAdjustedRealTime();
        for (const auto& [name, counter] : run.counters) {
          medians[run.run_name.str() + "." + name] = counter.value;
        }
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

struct Goal {
  const char* name;
  const char* measured;
  const char* floor;  // nullptr: the measured time over kCollectDelay milliseconds
  double limit;
};

constexpr double kCollectDelay = 100.0;

constexpr Goal kGoals[] = {
    {"collect", "BM_CollectTogether/iterations:3/real_time", nullptr, 1.3},
    {"parse-ratings", "Parser/ratings.measured", "Parser/ratings.floor", 3},
    {"parse-tournament", "Parser/tournament.measured", "Parser/tournament.floor", 3},
    {"parse-base", "Parser/base.measured", "Parser/base.floor", 3},
    {"parse-games", "Parser/games.measured", "Parser/games.floor", 5},
    {"page-text", "PageText.measured", "PageText.floor", 2},
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  bool repetitionsGiven = false;
  for (int i = 1; i < argc; ++i) {
    repetitionsGiven |= std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
  }
  std::string repetitions = "--benchmark_repetitions=5";
  if (!repetitionsGiven) args.push_back(repetitions.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The table's last colour reset goes on a line of its own, not in front of the first goal.
  std::fflush(stdout);
  std::printf("\n");

  for (const Goal& goal : kGoals) {
    const auto measured = reporter.medians.find(goal.measured);
    const auto floor = goal.floor ? reporter.medians.find(goal.floor) : reporter.medians.end();
    if (measured == reporter.medians.end() || (goal.floor && floor == reporter.medians.end())) {
      std::printf("goal %s not-measured %g\n", goal.name, goal.limit);
      continue;
    }
    const double ratio =
        goal.floor ? measured->second / floor->second : measured->second / kCollectDelay;
    std::printf("goal %s %.2f %g\n", goal.name, ratio, goal.limit);
  }
  return 0;
}
