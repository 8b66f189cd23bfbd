// The HTTP page source against the demo site on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "demo_site.h"
#include "site/http/curl_library.h"
#include "site/http/http_page_source.h"
#include "support/temp_dir.h"

namespace zardi {
namespace {

const std::string kPages = std::string(ZARDI_TEST_DATA) + "/site";

// Unlike the text the parsers read, these bytes are not lowered or cut, so comparing with them
// shows that the source hands a page on unchanged.
std::string Fixture(const std::string& name) {
  return zardi::testing::ReadBytes(kPages + "/" + name);
}

// A demo site of its own for one test, on a free port.
struct Site {
  // A port of 0 after this means the site did not start. The server lives as long as this object,
  // so a test must keep it in scope until its last fetch.
  explicit Site(demo::DemoSiteOptions options = {}) : site(WithPages(std::move(options))) {
    port = site.Start();
  }
  // Static because it runs while the site member is still being built. It sets the pages folder
  // itself, so a test gives only the options it is about.
  static demo::DemoSiteOptions WithPages(demo::DemoSiteOptions options) {
    options.pages = kPages;
    return options;
  }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }
  // PageUrl gives nothing for an address over 199 characters, but here it can be dereferenced: at
  // most 22 characters of address, a slash and 79 of path and query make 102.
  std::string Url(SitePageKind kind, int32_t club = 520, int32_t season = 23) const {
    return *PageUrl(Address(), kind, club, season);
  }

  demo::DemoSite site;
  int port = 0;
};

// Each call makes a new source, so no connection is carried from one fetch to the next. The
// callback returns true every time, which leaves the answer, an error or the timeout to end the
// load.
PageResponse Get(const std::string& url, int timeoutSeconds = 10, int* turns = nullptr) {
  PageRequest request;
  request.url = url;
  request.timeoutSeconds = timeoutSeconds;
  request.whileLoading = [turns] {
    if (turns != nullptr) ++*turns;
    return true;
  };
  return MakeHttpPageSource()->Fetch(request);
}

TEST(HttpPageSource, APageComesAsTheSiteSentIt) {
  Site site;
  ASSERT_NE(site.port, 0);
  for (const auto& [kind, file] : {std::pair{SitePageKind::LeagueRatings, "ratings.htm"},
                                   std::pair{SitePageKind::ClubTournament, "tourn-520.htm"},
                                   std::pair{SitePageKind::ClubBase, "base-520.htm"},
                                   std::pair{SitePageKind::ClubGames, "games-520-23.htm"}}) {
    const PageResponse r = Get(site.Url(kind));
    ASSERT_TRUE(r.ok) << file << ": " << r.reason;
    EXPECT_EQ(r.bytes, Fixture(file)) << file;
  }
}

TEST(HttpPageSource, ARedirectIsFollowed) {
  Site site;
  const std::string moved =
      site.Address() + "/moved/" + PagePathAndQuery(SitePageKind::ClubBase, 733, 23);
  const PageResponse r = Get(moved);
  ASSERT_TRUE(r.ok) << r.reason;
  EXPECT_EQ(r.bytes, Fixture("base-733.htm"));
}

TEST(HttpPageSource, AnHttpErrorIsAFailure) {
  demo::DemoSiteOptions failing;
  failing.failingKind = SitePageKind::ClubTournament;
  Site site(failing);
  PageResponse r = Get(site.Url(SitePageKind::ClubTournament));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.reason, "сайт ответил HTTP 500");
  // The body sent along with an error status must not be passed on as if it were the page.
  EXPECT_TRUE(r.bytes.empty());
  r = Get(site.Url(SitePageKind::ClubBase, 4444));  // a club the site has no page for
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.reason, "сайт ответил HTTP 404");
}

TEST(HttpPageSource, ASlowSiteTimesOutWhileTheWindowKeepsItsTurns) {
  demo::DemoSiteOptions slow;
  slow.delayMilliseconds = 5000;
  Site site(slow);
  int turns = 0;
  const auto start = std::chrono::steady_clock::now();
  const PageResponse r = Get(site.Url(SitePageKind::ClubBase), 1, &turns);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.reason, "сайт не ответил за 1 с");
  // The limit lies between the 1 s timeout and the 5 s delay, so it fails if the source sits out
  // the site's answer, yet leaves a slow machine some room.
  EXPECT_LT(took, std::chrono::seconds(4));
  // Every few milliseconds: the window is never left waiting for a page.
  EXPECT_GT(turns, 20);
}

TEST(HttpPageSource, AGivenUpPageEndsAtOnce) {
  demo::DemoSiteOptions slow;
  slow.delayMilliseconds = 5000;
  Site site(slow);
  PageRequest request;
  request.url = site.Url(SitePageKind::ClubBase);
  int turns = 0;
  // The first two turns go on and the third gives up. The exact count of 3 below also shows that
  // the callback is not asked again once it has said no.
  request.whileLoading = [&turns] { return ++turns < 3; };
  const auto start = std::chrono::steady_clock::now();
  const PageResponse r = MakeHttpPageSource()->Fetch(request);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.reason, "загрузка прервана");
  EXPECT_EQ(turns, 3);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// Pages that stop being wanted while they load are not waited for; a page still wanted is, and
// comes whole.
TEST(HttpPageSource, APageNoLongerWantedIsNotWaitedFor) {
  demo::DemoSiteOptions slow;
  slow.delayMilliseconds = 1500;
  Site site(slow);
  std::vector<PageRequest> requests(2);
  requests[0].url = site.Url(SitePageKind::ClubBase);
  requests[1].url = site.Url(SitePageKind::ClubGames);
  int turns = 0;
  for (PageRequest& r : requests) {
    r.timeoutSeconds = 10;
    // True on every turn, so the load is never given up as a whole; it is here to count. Both
    // requests share the counter, and stillWanted reads it to change its answer in the middle of
    // the load.
    r.whileLoading = [&turns] { return ++turns > 0; };
  }
  // In the first round both pages stop being wanted at the third turn, and the batch must end well
  // before the site's 1500 ms delay. In the second round the first page stays wanted, so the full
  // delay has to be waited out.
  for (const bool firstWanted : {false, true}) {
    // The callbacks hold this counter by reference; without the reset the second round would start
    // with its pages already unwanted.
    turns = 0;
    requests[0].stillWanted = [&turns, firstWanted] { return firstWanted || turns < 3; };
    requests[1].stillWanted = [&turns] { return turns < 3; };
    const auto start = std::chrono::steady_clock::now();
    const std::vector<PageResponse> r = MakeHttpPageSource()->FetchAll(requests);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(r.size(), 2u);
    // While the first is waited for, the second may come beside it, and is kept then.
    if (firstWanted) {
      ASSERT_TRUE(r[0].ok) << r[0].reason;
      EXPECT_EQ(r[0].bytes, Fixture("base-520.htm"));
      EXPECT_GE(took, std::chrono::milliseconds(1500));
    } else {
      for (const PageResponse& page : r) {
        EXPECT_FALSE(page.ok);
        EXPECT_EQ(page.reason, kPageNoLongerWanted);
      }
      EXPECT_LT(took, std::chrono::milliseconds(1000));
    }
  }
}

TEST(HttpPageSource, AUtf8PageArrivesInWindows1251) {
  demo::DemoSiteOptions utf8;
  utf8.utf8 = true;
  Site site(utf8);
  const PageResponse r = Get(site.Url(SitePageKind::ClubTournament, 733));
  ASSERT_TRUE(r.ok) << r.reason;
  std::string expected = Fixture("tourn-733.htm");
  // Only the encoding is turned back, not the page's own charset line, so the expected text
  // differs from the fixture there. The 20 is the length of "charset=windows-1251"; if that text
  // were not found, replace would throw.
  expected.replace(expected.find("charset=windows-1251"), 20, "charset=utf-8");
  EXPECT_EQ(r.bytes, expected);
}

TEST(HttpPageSource, NoSiteThereIsAFailure) {
  int port = 0;
  {
    // Taking the port from a site that has just run gives a valid number with nobody listening
    // once the block closes.
    Site gone;
    port = gone.port;
  }
  const PageResponse r = Get("http://127.0.0.1:" + std::to_string(port) + "/modules.php");
  EXPECT_FALSE(r.ok);
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the detail in the brackets free.
  EXPECT_EQ(r.reason.rfind("нет соединения с сайтом (", 0), 0u) << r.reason;
  EXPECT_EQ(Get("ftp://127.0.0.1/x").reason.rfind("страница не получена (", 0), 0u);
}

// libcurl is found when the first page is wanted; a system without it, or with one too old,
// gets a reason naming what is missing instead of a program that does not start.
TEST(CurlLibrary, LoadsTheSystemsLibcurlAndNamesWhatIsMissingOtherwise) {
  const CurlLoad system = LoadCurlLibrary(kCurlSoname);
  // Must stop the test on failure, since the next lines use function pointers from the loaded
  // table.
  ASSERT_TRUE(system.ok) << system.reason;
  EXPECT_NE(system.api.multi_poll, nullptr);
  EXPECT_STREQ(system.api.easy_strerror(CURLE_OK), "No error");

  const CurlLoad absent = LoadCurlLibrary("libzardi-no-such-curl.so.4");
  EXPECT_FALSE(absent.ok);
  EXPECT_EQ(absent.reason.rfind("не загружена библиотека libzardi-no-such-curl.so.4 (", 0), 0u)
      << absent.reason;

  // A library without libcurl's functions in it: every one missing is named.
  const CurlLoad wrong = LoadCurlLibrary("libc.so.6");
  EXPECT_FALSE(wrong.ok);
  EXPECT_EQ(wrong.reason.rfind("в библиотеке libc.so.6 нет curl_global_init, curl_easy_init, ", 0),
            0u)
      << wrong.reason;
  // One of the later names is looked for as well, to show that the list does not end at the first
  // few missing functions.
  EXPECT_NE(wrong.reason.find("curl_multi_cleanup"), std::string::npos) << wrong.reason;
}

}  // namespace
}  // namespace zardi
