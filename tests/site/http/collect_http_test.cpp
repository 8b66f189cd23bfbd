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

// One page of the demo site answered as `failWith` says, with `replace` made `by` for Replaced.
demo::DemoSiteOptions Spoiled(const char* file, demo::DemoSiteOptions::FailWith failWith,
                              const char* replace = "", const char* by = "") {
  demo::DemoSiteOptions options = Pages();
  options.failingFile = file;
  options.failWith = failWith;
  options.replace = replace;
  options.by = by;
  return options;
}

// A page that did not come whole (half of it under the whole one's Content-Length, chunked
// without its last chunk, longer than a page may be) stops the collection at that page: taken, it
// would give another page's values or none.
TEST(CollectOverHttp, APageThatCameCutStopsTheCollectionNamingIt) {
  using FailWith = demo::DemoSiteOptions::FailWith;
  const struct {
    FailWith way;
    const char* reason;
  } cases[] = {{FailWith::ShortOfLength, "страница пришла не вся ("},
               {FailWith::BrokenChunks, "страница пришла не вся ("},
               {FailWith::OverCap, "страница длиннее 4 МиБ, столько программа не читает"}};
  for (const auto& c : cases) {
    demo::DemoSite site(Spoiled("base-733.htm", c.way));
    const int port = site.Start();
    ASSERT_NE(port, 0);
    const auto http = MakeHttpPageSource();
    const Collection got = Collect(*http, port);
    ASSERT_FALSE(got.outcome.ok()) << c.reason;
    EXPECT_EQ(got.outcome.failure->page, "база клуба 733");
    EXPECT_EQ(got.outcome.failure->reason.rfind(c.reason, 0), 0u) << got.outcome.failure->reason;
    EXPECT_EQ(All(got.staging), All(Stale())) << c.reason;
  }
}

// A zero byte in a page is one more byte: what follows it is read as before, and the opponent's
// name keeps the letters the site wrote it in, Latin capitals too.
TEST(CollectOverHttp, AZeroByteIsReadPastAndANameKeepsItsLetters) {
  using FailWith = demo::DemoSiteOptions::FailWith;
  demo::DemoSite plain(Pages());
  const int plainPort = plain.Start();
  ASSERT_NE(plainPort, 0);
  const auto http = MakeHttpPageSource();
  const Collection expected = Collect(*http, plainPort);
  ASSERT_TRUE(expected.outcome.ok());
  for (const char* file :
       {"ratings.htm", "tourn-520.htm", "tourn-733.htm", "base-520.htm", "games-520-23.htm"}) {
    demo::DemoSite site(Spoiled(file, FailWith::ZeroByte));
    const int port = site.Start();
    ASSERT_NE(port, 0);
    const Collection got = Collect(*http, port);
    ASSERT_TRUE(got.outcome.ok()) << file << ": " << got.outcome.failure->reason;
    EXPECT_EQ(All(got.staging), All(expected.staging)) << file;
  }
  demo::DemoSite latin(Spoiled("tourn-733.htm", FailWith::Replaced, "cuid=733\">Торпедо",
                               "cuid=733\">FC Torpedo-ZIL"));
  const int port = latin.Start();
  ASSERT_NE(port, 0);
  const Collection got = Collect(*http, port);
  ASSERT_TRUE(got.outcome.ok());
  EXPECT_EQ(testing::Name(got.staging), "FC Torpedo-ZIL");
}

// A figure no club has, written on its page, is named with its page and the collection stores
// nothing; the match would otherwise get a forecast of no meaning (a negative attendance).
TEST(CollectOverHttp, AFigureNoClubHasIsNamedWithItsPage) {
  using FailWith = demo::DemoSiteOptions::FailWith;
  const struct {
    const char* file;
    const char* replace;
    const char* by;
    const char* page;
    const char* what;
  } cases[] = {
      {"tourn-733.htm", "101.25 (", "-99999 (", "турнир клуба 733",
       "СС-14 -99999, а матч хранит такие числа больше 0 и до 1000"},
      {"tourn-520.htm", "95.31 (", "1e308 (", "турнир клуба 520",
       "СС-14 1e+308, а матч хранит такие числа больше 0 и до 1000"},
      {"tourn-520.htm", "<BR>21.40", "<BR>0", "турнир клуба 520",
       "СЗ-17 0, а матч хранит такие числа больше 0 и до 1000"},
      {"tourn-733.htm", "30.20", "9.9e307", "турнир клуба 733",
       "СЗ-17 9.9e+307, а матч хранит такие числа больше 0 и до 1000"},
      {"ratings.htm", "<TD>104.80</TD>", "<TD>-1e308</TD>", "рейтинги СС-14 лиги",
       "средняя СС-14 лиги -6.25e+306, а матч хранит такие числа больше 0 и до 1000"},
      {"tourn-520.htm", "(45000 мест)", "(0 мест)", "турнир клуба 520",
       "стадион на 0 мест, а матч хранит стадион от 1 до 255 тыс. мест"},
      {"tourn-520.htm", "(45000 мест)", "(2147483648 мест)", "турнир клуба 520",
       "стадион на 0 мест, а матч хранит стадион от 1 до 255 тыс. мест"},
  };
  const CollectIds ids{520, 733, 23};
  for (const auto& c : cases) {
    demo::DemoSite site(Spoiled(c.file, FailWith::Replaced, c.replace, c.by));
    const int port = site.Start();
    ASSERT_NE(port, 0);
    const auto http = MakeHttpPageSource();
    const Collection got = Collect(*http, port);
    ASSERT_TRUE(got.outcome.ok()) << c.by << ": " << got.outcome.failure->reason;
    const auto problem = StagingOutOfRange(got.staging, ids);
    ASSERT_TRUE(problem.has_value()) << c.by;
    EXPECT_EQ(problem->page, c.page) << c.by;
    EXPECT_EQ(problem->what, c.what) << c.by;
  }
}

}  // namespace
}  // namespace zardi
