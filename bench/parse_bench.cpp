// The four page parsers on pages as large as they ever read, each beside the floor: one search
// over the same text for a marker that is not there.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "site/page_parsers.h"
#include "site/page_text.h"
#include "site/staging_json.h"
#include "site_pages.h"

namespace {

using zardi::bench::GamesPageOf;
using zardi::bench::PaddedPage;
using zardi::bench::SitePage;
using namespace zardi;

// One page kind's text and how it is parsed.
struct ParserCase {
  std::string text;
  SitePageKind kind;
  ClubSide side;
  int32_t clubId;
};

// Shaped as the parsers' own markers are, which mostly open with a tag's "<".
constexpr std::string_view kAbsentMarker = "<zardi-no-such-marker>";

TScrapeStaging Parse(const ParserCase& c, std::string_view text) {
  TScrapeStaging staging;
  ParseSitePage(text, c.kind, c.side, c.clubId, 0, true, staging);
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

void Parser(benchmark::State& state, const ParserCase& (*page)()) {
  const ParserCase& c = page();
  for (auto _ : state) {
    TScrapeStaging staging;
    benchmark::DoNotOptimize(ParseSitePage(c.text, c.kind, c.side, c.clubId, 0, true, staging));
    benchmark::DoNotOptimize(staging);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.text.size()));
}

void Floor(benchmark::State& state, const ParserCase& (*page)()) {
  const std::string_view text = page().text;
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(text.find(kAbsentMarker));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// For comparison only: glibc's memmem, which skips by pairs of bytes whatever the marker's first
// byte, on the games page.
void Memmem(benchmark::State& state, const ParserCase& (*page)()) {
  const std::string_view text = page().text;
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(
        ::memmem(text.data(), text.size(), kAbsentMarker.data(), kAbsentMarker.size()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK_CAPTURE(Parser, ratings, Ratings)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor, ratings, Ratings)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Parser, tournament, Tournament)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor, tournament, Tournament)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Parser, base, Base)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor, base, Base)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Parser, games, Games)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor, games, Games)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Memmem, games, Games)->Unit(benchmark::kMicrosecond);

}  // namespace
