// A whole collection from the demo site over HTTP: the pages fetched side by side end in the
// same record as pages fetched one after another.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "../pages.h"
#include "demo_site.h"
#include "site/collect.h"
#include "site/http/http_page_source.h"

namespace zardi {
namespace {

using testing::All;
using testing::Stale;

// The HTTP source seen only through Fetch: the pages come one after another.
class OneByOne : public PageSource {
 public:
  PageResponse Fetch(const PageRequest& request) override { return http->Fetch(request); }
  std::shared_ptr<PageSource> http = MakeHttpPageSource();
};

struct Collection {
  CollectOutcome outcome;
  TScrapeStaging staging = Stale();
  std::vector<int> progress;
  int turns = 0;
};

Collection Collect(PageSource& source, int port) {
  Collection c;
  SiteContext context;
  context.source = &source;
  context.address = "http://127.0.0.1:" + std::to_string(port);
  context.timeoutSeconds = 10;
  context.whileLoading = [&c] {
    ++c.turns;
    return true;
  };
  context.skipIntertotoDefeats = [] { return true; };
  c.outcome = CollectSitePages(context, {520, 733, 23}, c.staging,
                               [&c](int p) { c.progress.push_back(p); });
  return c;
}

demo::DemoSiteOptions Pages(int delayMilliseconds = 0) {
  demo::DemoSiteOptions options;
  options.pages = std::string(ZARDI_TEST_DATA) + "/site";
  options.delayMilliseconds = delayMilliseconds;
  return options;
}

TEST(CollectOverHttp, TogetherAndOneByOneGiveTheSameRecord) {
  demo::DemoSite site(Pages());
  const int port = site.Start();
  ASSERT_NE(port, 0);
  OneByOne sequential;
  const Collection one = Collect(sequential, port);
  const auto http = MakeHttpPageSource();
  const Collection together = Collect(*http, port);
  ASSERT_TRUE(one.outcome.ok()) << one.outcome.failure->reason;
  ASSERT_TRUE(together.outcome.ok()) << together.outcome.failure->reason;
  EXPECT_EQ(All(together.staging), All(one.staging));
  EXPECT_EQ(testing::Name(together.staging), "Торпедо");
  EXPECT_EQ(together.progress, (std::vector<int>{0, 10, 20, 30, 40, 50, 60}));
  // A second collection with the same source (its connections kept) ends the same way.
  EXPECT_EQ(All(Collect(*http, port).staging), All(one.staging));
}

// Both base pages fail; the own club's comes first in the steps and is the one told.
TEST(CollectOverHttp, TheFirstFailingPageOfTheStepsIsToldAndNothingChanges) {
  demo::DemoSiteOptions options = Pages();
  options.failingKind = SitePageKind::ClubBase;
  demo::DemoSite site(options);
  const int port = site.Start();
  ASSERT_NE(port, 0);
  const auto http = MakeHttpPageSource();
  const Collection c = Collect(*http, port);
  ASSERT_FALSE(c.outcome.ok());
  EXPECT_EQ(c.outcome.failure->page, "база клуба 520");
  EXPECT_EQ(c.outcome.failure->reason, "сайт ответил HTTP 500");
  EXPECT_EQ(All(c.staging), All(Stale()));
  EXPECT_EQ(c.progress, (std::vector<int>{0, 10, 20}));
}

// With a slow site the seven pages, the season before among them, wait side by side: the
// collection takes about one delay, far from the seven of one page after another, and the
// window has its turns all the while. Side by side is told by when the site answered them, all
// within one delay of each other (one after another they would be a delay apart), since on a
// loaded machine the collection as a whole may take several delays longer.
TEST(CollectOverHttp, ASlowSiteIsWaitedForOnce) {
  constexpr int kDelay = 300;
  demo::DemoSiteOptions options = Pages(kDelay);
  std::mutex mutex;
  std::vector<std::chrono::steady_clock::time_point> answered;
  options.log = [&](const std::string&) {
    const std::lock_guard<std::mutex> lock(mutex);
    answered.push_back(std::chrono::steady_clock::now());
  };
  demo::DemoSite site(options);
  const int port = site.Start();
  ASSERT_NE(port, 0);
  const auto http = MakeHttpPageSource();
  const auto start = std::chrono::steady_clock::now();
  const Collection c = Collect(*http, port);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
  ASSERT_TRUE(c.outcome.ok()) << c.outcome.failure->reason;
  EXPECT_GE(took, kDelay);
  const std::lock_guard<std::mutex> lock(mutex);
  ASSERT_EQ(answered.size(), 7u);
  const auto [first, last] = std::minmax_element(answered.begin(), answered.end());
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(*last - *first).count(), kDelay);
  EXPECT_GT(c.turns, 10);
}

}  // namespace
}  // namespace zardi
