// A whole collection from the loopback demo site that answers every page 100 ms late: the six
// pages and last season's games page side by side, and for comparison one page after another.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "demo_site.h"
#include "site/collect.h"
#include "site/http/http_page_source.h"

namespace {

using namespace zardi;

constexpr int kDelayMilliseconds = 100;

// The demo site on a free port, for the whole run.
int DemoPort() {
  static zardi::demo::DemoSite* site = [] {
    zardi::demo::DemoSiteOptions options;
    options.pages = ZARDI_SITE_PAGES;
    options.delayMilliseconds = kDelayMilliseconds;
    return new zardi::demo::DemoSite(options);
  }();
  static const int port = site->Start();
  return port;
}

// The HTTP source seen only through Fetch: the pages come one after another.
class OneByOne : public PageSource {
 public:
  PageResponse Fetch(const PageRequest& request) override { return http->Fetch(request); }
  std::shared_ptr<PageSource> http = MakeHttpPageSource();
};

void Collect(benchmark::State& state, PageSource& source) {
  const int port = DemoPort();
  if (port == 0) {
    state.SkipWithError("the demo site could not listen");
    return;
  }
  SiteContext context;
  context.source = &source;
  context.address = "http://127.0.0.1:" + std::to_string(port);
  context.timeoutSeconds = 10;
  context.whileLoading = [] { return true; };
  context.skipIntertotoDefeats = [] { return true; };
  for (auto _ : state) {
    TScrapeStaging staging;
    const CollectOutcome outcome = CollectSitePages(context, {520, 733, 23}, staging, {});
    if (!outcome.ok()) {
      state.SkipWithError(outcome.failure->reason.c_str());
      return;
    }
    benchmark::DoNotOptimize(staging);
  }
}

void BM_CollectTogether(benchmark::State& state) {
  const auto http = MakeHttpPageSource();
  Collect(state, *http);
}
BENCHMARK(BM_CollectTogether)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CollectOneByOne(benchmark::State& state) {
  OneByOne source;
  Collect(state, source);
}
BENCHMARK(BM_CollectOneByOne)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
