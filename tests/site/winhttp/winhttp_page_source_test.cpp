// The WinHTTP page source against the demo sites the check starts on 127.0.0.1 (each named by
// an environment variable): the pages as they are, the site's failures, a slow site, and a whole
// collection, held byte for byte to the same collection from the saved pages.
#include "site/winhttp/winhttp_page_source.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../fake_site.h"
#include "../pages.h"
#include "site/collect.h"
#include "site/page_kind.h"
#include "support/temp_dir.h"

namespace zardi {
namespace {

using testing::All;
using testing::Stale;

const std::string kPages = std::string(ZARDI_TEST_DATA) + "/site";

std::string Fixture(const std::string& name) {
  return zardi::testing::ReadBytes(kPages + "/" + name);
}

// The address of one of the check's demo sites: plain, failing (every tournament page answered
// with HTTP 500), slow (every page two seconds late), utf8 (the pages in UTF-8), big (its
// ratings page 5 MiB long) or short (the opponent's base page cut off half way, under its whole
// Content-Length).
std::string Site(const char* which) {
  const std::string name = std::string("ZARDI_DEMO_SITE_") + which;
  const char* address = std::getenv(name.c_str());
  return address != nullptr ? address : "";
}

#define NEEDS_SITE(address)                                                            \
  if ((address).empty()) GTEST_SKIP() << "no demo site: run scripts/windows-check.sh"; \
  static_assert(true)

std::string Url(const std::string& address, SitePageKind kind, int32_t club = 520,
                int32_t season = 23) {
  return *PageUrl(address, kind, club, season);
}

PageResponse Get(const std::string& url, int timeoutSeconds = 10, int* turns = nullptr) {
  PageRequest request;
  request.url = url;
  request.timeoutSeconds = timeoutSeconds;
  request.whileLoading = [turns] {
    if (turns != nullptr) ++*turns;
    return true;
  };
  return MakeWinHttpPageSource()->Fetch(request);
}

TEST(WinHttpPageSource, APageComesAsTheSiteSentItAndARedirectIsFollowed) {
  const std::string site = Site("PLAIN");
  NEEDS_SITE(site);
  for (const auto& [kind, file] : {std::pair{SitePageKind::LeagueRatings, "ratings.htm"},
                                   std::pair{SitePageKind::ClubTournament, "tourn-520.htm"},
                                   std::pair{SitePageKind::ClubBase, "base-520.htm"},
                                   std::pair{SitePageKind::ClubGames, "games-520-23.htm"}}) {
    const PageResponse r = Get(Url(site, kind));
    ASSERT_TRUE(r.ok) << file << ": " << r.reason;
    EXPECT_EQ(r.bytes, Fixture(file)) << file;
  }
  const std::string page = PagePathAndQuery(SitePageKind::ClubBase, 733, 23);
  const PageResponse moved = Get(site + "/moved/" + page);
  ASSERT_TRUE(moved.ok) << moved.reason;
  EXPECT_EQ(moved.bytes, Fixture("base-733.htm"));
  // Ten moves are followed; the eleventh is one too many.
  std::string ten, eleven = "/moved";
  for (int i = 0; i < 10; ++i) ten += "/moved";
  eleven += ten;
  EXPECT_TRUE(Get(site + ten + "/" + page).ok);
  EXPECT_EQ(Get(site + eleven + "/" + page).reason, "сайт пересылает с адреса на адрес без конца");
}

TEST(WinHttpPageSource, AnHttpErrorIsAFailureWithItsStatus) {
  const std::string failing = Site("FAILING");
  NEEDS_SITE(failing);
  PageResponse r = Get(Url(failing, SitePageKind::ClubTournament));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.reason, "сайт ответил HTTP 500");
  EXPECT_TRUE(r.bytes.empty());
  r = Get(Url(failing, SitePageKind::ClubBase, 4444));  // a club the site has no page for
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.reason, "сайт ответил HTTP 404");
  EXPECT_TRUE(Get(Url(failing, SitePageKind::ClubBase)).ok);
}

TEST(WinHttpPageSource, ASlowSiteTimesOutWhileTheWindowKeepsItsTurns) {
  const std::string slow = Site("SLOW");
  NEEDS_SITE(slow);
  int turns = 0;
  const auto start = std::chrono::steady_clock::now();
  const PageResponse r = Get(Url(slow, SitePageKind::ClubBase), 1, &turns);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.reason, "сайт не ответил за 1 с");
  EXPECT_GE(took, std::chrono::milliseconds(900));
  EXPECT_LT(took, std::chrono::milliseconds(1900));
  // Every few milliseconds: the window is never left waiting for a page.
  EXPECT_GT(turns, 20);
}

TEST(WinHttpPageSource, AGivenUpPageEndsAtOnce) {
  const std::string slow = Site("SLOW");
  NEEDS_SITE(slow);
  PageRequest request;
  request.url = Url(slow, SitePageKind::ClubBase);
  int turns = 0;
  request.whileLoading = [&turns] { return ++turns < 3; };
  const auto start = std::chrono::steady_clock::now();
  const PageResponse r = MakeWinHttpPageSource()->Fetch(request);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.reason, "загрузка прервана");
  EXPECT_EQ(turns, 3);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

// Four pages of a slow site at once take one delay, not four; each is told as it comes.
TEST(WinHttpPageSource, ThePagesOfOneCallLoadSideBySide) {
  const std::string slow = Site("SLOW");
  NEEDS_SITE(slow);
  std::vector<PageRequest> requests;
  int arrivals = 0;
  for (const int32_t club : {520, 733}) {
    for (const SitePageKind kind : {SitePageKind::ClubBase, SitePageKind::ClubTournament}) {
      PageRequest request;
      request.url = Url(slow, kind, club);
      request.whileLoading = [] { return true; };
      request.arrived = [&arrivals](const PageResponse&) { ++arrivals; };
      requests.push_back(request);
    }
  }
  const auto start = std::chrono::steady_clock::now();
  const std::vector<PageResponse> responses = MakeWinHttpPageSource()->FetchAll(requests);
  const auto took = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(responses.size(), 4u);
  const char* files[] = {"base-520.htm", "tourn-520.htm", "base-733.htm", "tourn-733.htm"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(responses[i].ok) << files[i] << ": " << responses[i].reason;
    EXPECT_TRUE(responses[i].bytes == Fixture(files[i])) << files[i];
  }
  EXPECT_EQ(arrivals, 4);
  EXPECT_LT(took, std::chrono::milliseconds(3500));  // the site answers each two seconds late
}

// A page asked for in case it is needed is not waited for once it is known not to be; while it
// is wanted, it is (the site answers each page two seconds late).
TEST(WinHttpPageSource, APageNoLongerWantedIsNotWaitedFor) {
  const std::string slow = Site("SLOW");
  NEEDS_SITE(slow);
  std::vector<PageRequest> requests(2);
  requests[0].url = Url(slow, SitePageKind::ClubBase);
  requests[1].url = Url(slow, SitePageKind::ClubGames);
  int turns = 0;
  for (PageRequest& r : requests) r.whileLoading = [&turns] { return ++turns > 0; };
  for (const bool firstWanted : {false, true}) {
    turns = 0;
    requests[0].stillWanted = [&turns, firstWanted] { return firstWanted || turns < 3; };
    requests[1].stillWanted = [&turns] { return turns < 3; };
    const auto start = std::chrono::steady_clock::now();
    const std::vector<PageResponse> r = MakeWinHttpPageSource()->FetchAll(requests);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(r.size(), 2u);
    // While the first is waited for, the second may come beside it, and is kept then.
    if (firstWanted) {
      ASSERT_TRUE(r[0].ok) << r[0].reason;
      EXPECT_TRUE(r[0].bytes == Fixture("base-520.htm"));
      EXPECT_GE(took, std::chrono::milliseconds(1900));
    } else {
      for (const PageResponse& page : r) {
        EXPECT_FALSE(page.ok);
        EXPECT_EQ(page.reason, kPageNoLongerWanted);
      }
      EXPECT_LT(took, std::chrono::milliseconds(1000));
    }
  }
}

TEST(WinHttpPageSource, AUtf8PageArrivesInWindows1251) {
  const std::string utf8 = Site("UTF8");
  NEEDS_SITE(utf8);
  const PageResponse r = Get(Url(utf8, SitePageKind::ClubTournament, 733));
  ASSERT_TRUE(r.ok) << r.reason;
  std::string expected = Fixture("tourn-733.htm");
  expected.replace(expected.find("charset=windows-1251"), 20, "charset=utf-8");
  EXPECT_EQ(r.bytes, expected);
}

// A page larger than a page may be is refused, as the libcurl source refuses it: only a part of
// it would be read. A page cut short of its Content-Length is refused as well; WinHTTP itself ends
// it as if it were whole. (A chunked body without its last chunk Wine's WinHTTP ends as whole too,
// and tells nothing by which it could be known.)
TEST(WinHttpPageSource, APageTooLongOrCutShortIsRefused) {
  const std::string big = Site("BIG");
  NEEDS_SITE(big);
  const PageResponse r = Get(Url(big, SitePageKind::LeagueRatings));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.reason, "страница длиннее 4 МиБ, столько программа не читает");
  EXPECT_TRUE(Get(Url(big, SitePageKind::ClubBase)).ok);
  for (const char* which : {"SHORT"}) {
    const std::string cut = Site(which);
    NEEDS_SITE(cut);
    const PageResponse page = Get(Url(cut, SitePageKind::ClubBase, 733));
    EXPECT_FALSE(page.ok) << which;
    EXPECT_EQ(page.reason.rfind("страница пришла не вся (", 0), 0u) << which << ": " << page.reason;
    EXPECT_TRUE(Get(Url(cut, SitePageKind::ClubBase, 520)).ok) << which;
  }
}

TEST(WinHttpPageSource, NoSiteThereIsAFailure) {
  // Nothing listens on port 1 of the loopback.
  const PageResponse r = Get("http://127.0.0.1:1/modules.php");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.reason.rfind("нет соединения с сайтом (", 0), 0u) << r.reason;
  EXPECT_EQ(Get("ftp://127.0.0.1/x").reason.rfind("страница не получена (", 0), 0u);
  EXPECT_EQ(Get("not an address").reason.rfind("страница не получена (", 0), 0u);
}

// The saved pages by the addresses the collection asks for, as a site that never fails would
// serve them: the collection without the network.
testing::FakeSite SavedPages(const std::string& address) {
  testing::FakeSite saved;
  for (const auto& entry : std::filesystem::directory_iterator(kPages)) {
    const std::string name = entry.path().filename().string();
    const std::string bytes = Fixture(name);
    int club = 0, season = 0;
    if (name == "ratings.htm") {
      saved.Add(Url(address, SitePageKind::LeagueRatings), bytes);
    } else if (std::sscanf(name.c_str(), "tourn-%d.htm", &club) == 1) {
      saved.Add(Url(address, SitePageKind::ClubTournament, club), bytes);
    } else if (std::sscanf(name.c_str(), "base-%d.htm", &club) == 1) {
      saved.Add(Url(address, SitePageKind::ClubBase, club), bytes);
    } else if (std::sscanf(name.c_str(), "games-%d-%d.htm", &club, &season) == 2) {
      saved.Add(Url(address, SitePageKind::ClubGames, club, season), bytes);
    }
  }
  return saved;
}

struct Collection {
  CollectOutcome outcome;
  TScrapeStaging staging = Stale();
  std::vector<int> progress;
};

Collection Collect(PageSource& source, const std::string& address) {
  Collection c;
  SiteContext context;
  context.source = &source;
  context.address = address;
  context.timeoutSeconds = 10;
  context.whileLoading = [] { return true; };
  context.skipIntertotoDefeats = [] { return true; };
  c.outcome = CollectSitePages(context, {520, 733, 23}, c.staging,
                               [&c](int p) { c.progress.push_back(p); });
  return c;
}

TEST(CollectOverWinHttp, TheSiteGivesTheRecordOfTheSavedPages) {
  const std::string site = Site("PLAIN");
  NEEDS_SITE(site);
  testing::FakeSite saved = SavedPages(site);
  const Collection expected = Collect(saved, site);
  ASSERT_TRUE(expected.outcome.ok()) << expected.outcome.failure->reason;
  const auto winhttp = MakeWinHttpPageSource();
  const Collection c = Collect(*winhttp, site);
  ASSERT_TRUE(c.outcome.ok()) << c.outcome.failure->reason;
  EXPECT_EQ(All(c.staging), All(expected.staging));
  EXPECT_EQ(testing::Name(c.staging), "Торпедо");
  EXPECT_EQ(c.progress, (std::vector<int>{0, 10, 20, 30, 40, 50, 60}));
  // A second collection with the same source (its session kept) ends the same way.
  EXPECT_EQ(All(Collect(*winhttp, site).staging), All(expected.staging));
}

TEST(CollectOverWinHttp, AFailingPageIsToldAndNothingChanges) {
  const std::string failing = Site("FAILING");
  NEEDS_SITE(failing);
  const auto winhttp = MakeWinHttpPageSource();
  const Collection c = Collect(*winhttp, failing);
  ASSERT_FALSE(c.outcome.ok());
  EXPECT_EQ(c.outcome.failure->reason, "сайт ответил HTTP 500");
  EXPECT_EQ(c.outcome.failure->page.rfind("турнир", 0), 0u) << c.outcome.failure->page;
  EXPECT_EQ(All(c.staging), All(Stale()));
}

}  // namespace
}  // namespace zardi
