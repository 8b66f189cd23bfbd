// The four page parsers and the page text on pages as large as they ever read, each timed beside
// the floor: one pass of the C library's substring search over the same text for a marker that
// is not there. Floor and parser take turns within every iteration, so that both see the same
// state of a shared machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "site/page_parsers.h"
#include "site/page_text.h"
#include "site/staging_json.h"
#include "site_pages.h"

namespace {

using zardi::bench::GamesPageOf;
using zardi::bench::PaddedPage;
using zardi::bench::SitePage;
using namespace zardi;

// Eight bytes, shaped as the parsers' markers mostly are (a tag's "<" first); no page has it.
constexpr std::string_view kAbsentMarker = "<zardi/>";

// The search the parsers use: glibc's memmem, else (a C library without it) a Horspool search.
const void* FloorSearch(std::string_view text) {
#if defined(__GLIBC__)
  return ::memmem(text.data(), text.size(), kAbsentMarker.data(), kAbsentMarker.size());
#else
  static const std::boyer_moore_horspool_searcher searcher(kAbsentMarker.begin(),
                                                           kAbsentMarker.end());
  const auto found = std::search(text.begin(), text.end(), searcher);
  return found == text.end() ? nullptr : &*found;
#endif
}

// One page kind's text and how it is parsed.
struct ParserCase {
  std::string text;
  SitePageKind kind;
  ClubSide side;
  int32_t clubId;
};

TScrapeStaging Parse(const ParserCase& c, std::string_view text) {
  TScrapeStaging staging;
  ParseSitePage(text, text, c.kind, c.side, c.clubId, 0, true, staging);
  return staging;
}

ParserCase Case(const std::string& page, SitePageKind kind, ClubSide side, int32_t clubId) {
  ParserCase c{MakePageText(PaddedPage(page)), kind, side, clubId};
  if (c.text.size() != kMaxPageTextBytes) std::abort();
  // The padding must not change what the page says, or the parser would be timed on other work.
  if (StagingToJson(Parse(c, c.text), 0) != StagingToJson(Parse(c, MakePageText(page)), 0)) {
    std::abort();
  }
  return c;
}

const ParserCase& Ratings() {
  static const ParserCase c =
      Case(SitePage("ratings.htm"), SitePageKind::LeagueRatings, ClubSide::Own, 520);
  return c;
}
const ParserCase& Tournament() {
  static const ParserCase c =
      Case(SitePage("tourn-733.htm"), SitePageKind::ClubTournament, ClubSide::Opponent, 733);
  return c;
}
const ParserCase& Base() {
  static const ParserCase c =
      Case(SitePage("base-520.htm"), SitePageKind::ClubBase, ClubSide::Own, 520);
  return c;
}
const ParserCase& Games() {
  static const ParserCase c =
      Case(GamesPageOf(kMaxGameRows), SitePageKind::ClubGames, ClubSide::Own, 520);
  return c;
}

// Times `measured` and the floor over `floorText` one after the other in every iteration; the
// counters "measured" and "floor" are their mean times in microseconds.
template <typename Measured>
void Alternating(benchmark::State& state, std::string_view floorText, Measured measured) {
  using Clock = std::chrono::steady_clock;
  Clock::duration floorTime{}, measuredTime{};
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(floorText.data());
    benchmark::DoNotOptimize(FloorSearch(floorText));
    const auto middle = Clock::now();
    measured();
    floorTime += middle - start;
    measuredTime += Clock::now() - middle;
  }
  const auto micros = [&](Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count() /
           static_cast<double>(state.iterations());
  };
  state.counters["floor"] = micros(floorTime);
  state.counters["measured"] = micros(measuredTime);
}

void Parser(benchmark::State& state, const ParserCase& (*page)()) {
  const ParserCase& c = page();
  Alternating(state, c.text, [&] {
    TScrapeStaging staging;
    benchmark::DoNotOptimize(
        ParseSitePage(c.text, c.text, c.kind, c.side, c.clubId, 0, true, staging));
    benchmark::DoNotOptimize(staging);
  });
}

// The page text of the padded games page as it arrives, capitals and all.
void PageText(benchmark::State& state) {
  static const std::string page = PaddedPage(GamesPageOf(kMaxGameRows));
  Alternating(state, page, [&] {
    std::string text = MakePageText(page);
    benchmark::DoNotOptimize(text.data());
  });
}

BENCHMARK_CAPTURE(Parser, ratings, Ratings)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Parser, tournament, Tournament)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Parser, base, Base)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Parser, games, Games)->Unit(benchmark::kMicrosecond);
BENCHMARK(PageText)->Unit(benchmark::kMicrosecond);

}  // namespace
