// The collect command's pages in their order, and the record it fills from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fake_site.h"
#include "pages.h"
#include "site/collect.h"
#include "support/temp_dir.h"

namespace zardi {
namespace {

using testing::All;
using testing::FakeSite;
using testing::Stale;

const std::string kSite = "http://site.test";

std::string Url(SitePageKind kind, int32_t club, int32_t season) {
  return *PageUrl(kSite, kind, club, season);
}

std::string Fixture(const std::string& name) {
  return zardi::testing::ReadBytes(std::string(ZARDI_TEST_DATA) + "/site/" + name);
}

// A games page of home wins, as many as asked.
std::string HomeWins(int count, const std::string& score = "1:0") {
  std::string page;
  for (int r = 1; r <= count; ++r) {
    page += ">" + std::to_string(r) + ".</td><td title='c'>Чемп</td><td><b class='v'>Д</b>" +
            "<td>_blank>x _blank>" + score + "<td>1<td>2<td>4-4-2<td class='p'>н";
  }
  return Utf8ToCp1251(page);
}

// One collection of 520 against 733 in season 23 from the demo pages.
struct SiteRun {
  SiteRun() {
    site.Add(Url(SitePageKind::LeagueRatings, 520, 23), Fixture("ratings.htm"));
    site.Add(Url(SitePageKind::ClubTournament, 520, 23), Fixture("tourn-520.htm"));
    site.Add(Url(SitePageKind::ClubBase, 520, 23), Fixture("base-520.htm"));
    site.Add(Url(SitePageKind::ClubGames, 520, 23), Fixture("games-520-23.htm"));
    site.Add(Url(SitePageKind::ClubGames, 520, 22), Fixture("games-520-22.htm"));
    site.Add(Url(SitePageKind::ClubTournament, 733, 23), Fixture("tourn-733.htm"));
    site.Add(Url(SitePageKind::ClubBase, 733, 23), Fixture("base-733.htm"));
    context.source = &site;
    context.address = kSite;
    context.timeoutSeconds = 5;
    context.whileLoading = [] { return true; };
    context.skipIntertotoDefeats = [this] { return skipIntertoto; };
  }

  CollectOutcome Run() {
    progress.clear();
    return CollectSitePages(context, {520, 733, 23}, staging,
                            [this](int p) { progress.push_back(p); });
  }

  FakeSite site;
  SiteContext context;
  bool skipIntertoto = true;
  TScrapeStaging staging = Stale();
  std::vector<int> progress;
};

// A source that reads one page after another asks for the season before last, once the games
// page has shown that it is needed.
TEST(Collect, SevenPagesWhenTheSeasonHasFewerThanFiveGames) {
  SiteRun run;
  ASSERT_TRUE(run.Run().ok());
  EXPECT_EQ(run.site.asked, (std::vector<std::string>{
                                Url(SitePageKind::LeagueRatings, 520, 23),
                                Url(SitePageKind::ClubTournament, 520, 23),
                                Url(SitePageKind::ClubBase, 520, 23),
                                Url(SitePageKind::ClubGames, 520, 23),
                                Url(SitePageKind::ClubTournament, 733, 23),
                                Url(SitePageKind::ClubBase, 733, 23),
                                Url(SitePageKind::ClubGames, 520, 22),
                            }));
  EXPECT_EQ(run.progress, (std::vector<int>{0, 10, 20, 30, 40, 50, 60}));
  EXPECT_EQ(run.site.turns, 7);
  EXPECT_EQ(testing::Name(run.staging), "Торпедо");
  EXPECT_EQ(run.staging.LastFive[3].GoalsAgainst,
            3);  // season 22's newest game after three of 23's
}

TEST(Collect, FiveGamesOfTheSeasonAreEnough) {
  SiteRun run;
  run.site.Add(Url(SitePageKind::ClubGames, 520, 23), HomeWins(6));
  ASSERT_TRUE(run.Run().ok());
  EXPECT_EQ(run.site.asked.size(), 6u);
  EXPECT_EQ(run.progress, (std::vector<int>{0, 10, 20, 30, 40, 50, 60}));
}

// The season before fills the older games, but the last home game is the newest one there is.
TEST(Collect, TheLastHomeGameComesFromTheCurrentSeasonWhenItHasOne) {
  SiteRun run;
  ASSERT_TRUE(run.Run().ok());
  EXPECT_EQ(run.staging.LastHomeResult, 1);     // 2:0 against Локомотив in season 23
  EXPECT_EQ(run.staging.LastHomePressing, 3);   // "н"
  EXPECT_EQ(run.staging.LastHomeFormation, 7);  // 4-4-2

  // A season without a home game yet: the season before supplies it (2:3, "б", 4-2-4).
  const std::string awayOnly = Utf8ToCp1251(
      ">1.</td><td title='c'>Чемп</td><td><b class='v'>Г</b><td>_blank>x _blank>1:1"
      "<td>1<td>2<td>3-5-2<td class='p'>ж");
  run.site.Add(Url(SitePageKind::ClubGames, 520, 23), awayOnly);
  run.staging = Stale();
  ASSERT_TRUE(run.Run().ok());
  EXPECT_EQ(run.staging.LastHomeResult, 3);
  EXPECT_EQ(run.staging.LastHomePressing, 4);
  EXPECT_EQ(run.staging.LastHomeFormation, 4);
}

TEST(Collect, TheIntertotoChoiceIsReadWhenTheGamesPageIsParsed) {
  SiteRun run;
  int asked = 0;
  run.context.skipIntertotoDefeats = [&] {
    ++asked;
    return false;
  };
  ASSERT_TRUE(run.Run().ok());
  EXPECT_EQ(asked, 2);                                 // once per games page
  EXPECT_EQ(run.staging.LastFive[0].GoalsAgainst, 2);  // the Intertoto defeat 0:2 is kept
  EXPECT_EQ(run.staging.LastFive[4].GoalsAgainst, 3);  // so only one of season 22's games fits
}

// The pages in the order they are parsed, the season before in its place after the games page.
const std::vector<std::string>& StepUrls() {
  static const std::vector<std::string> urls = {
      Url(SitePageKind::LeagueRatings, 520, 23), Url(SitePageKind::ClubTournament, 520, 23),
      Url(SitePageKind::ClubBase, 520, 23),      Url(SitePageKind::ClubGames, 520, 23),
      Url(SitePageKind::ClubGames, 520, 22),     Url(SitePageKind::ClubTournament, 733, 23),
      Url(SitePageKind::ClubBase, 733, 23)};
  return urls;
}

TEST(Collect, APageThatDoesNotComeStopsAndLeavesTheStaging) {
  const std::vector<std::string> titles = {"рейтинги СС-14 лиги",
                                           "турнир клуба 520",
                                           "база клуба 520",
                                           "матчи клуба 520 в сезоне 23",
                                           "матчи клуба 520 в сезоне 22",
                                           "турнир клуба 733",
                                           "база клуба 733"};
  for (size_t failing = 0; failing < StepUrls().size(); ++failing) {
    SiteRun fresh;
    fresh.site.Fail(StepUrls()[failing], "сайт ответил HTTP 500");
    const CollectOutcome o = fresh.Run();
    ASSERT_FALSE(o.ok()) << failing;
    EXPECT_EQ(o.failure->page, titles[failing]);
    EXPECT_EQ(o.failure->url, StepUrls()[failing]);
    EXPECT_EQ(o.failure->reason, "сайт ответил HTTP 500");
    EXPECT_EQ(All(fresh.staging), All(Stale())) << failing;
    // The bar stops at the last step parsed before the failing page.
    const int parsed = static_cast<int>(failing < 4 ? failing : failing - 1);
    EXPECT_EQ(fresh.progress.back(), 10 * parsed) << failing;
  }
}

// The failure told is the first page in the order of the steps, whichever came back first.
TEST(Collect, OfTwoFailingPagesTheEarlierStepIsTold) {
  for (const auto& [first, second] : {std::pair{2, 5}, std::pair{4, 6}, std::pair{3, 5}}) {
    SiteRun run;
    run.site.Fail(StepUrls()[second], "second");
    run.site.Fail(StepUrls()[first], "first");
    const CollectOutcome o = run.Run();
    ASSERT_FALSE(o.ok());
    EXPECT_EQ(o.failure->url, StepUrls()[first]);
    EXPECT_EQ(o.failure->reason, "first");
    EXPECT_EQ(All(run.staging), All(Stale()));
  }
}

// Pages that came side by side end in the same record as pages one after another: with the
// season before needed or not, with its home game or without, with Intertoto defeats kept.
TEST(Collect, PagesFetchedTogetherEndAsPagesOneAfterAnother) {
  const std::string awayOnly = Utf8ToCp1251(
      ">1.</td><td title='c'>Чемп</td><td><b class='v'>Г</b><td>_blank>x _blank>1:1"
      "<td>1<td>2<td>3-5-2<td class='p'>ж");
  const std::vector<std::string> gamesPages = {Fixture("games-520-23.htm"), HomeWins(6),
                                               HomeWins(2, "3:1"), awayOnly};
  for (const std::string& games : gamesPages) {
    for (bool skip : {true, false}) {
      SiteRun sequential;
      sequential.site.Add(Url(SitePageKind::ClubGames, 520, 23), games);
      sequential.skipIntertoto = skip;
      ASSERT_TRUE(sequential.Run().ok());

      SiteRun together;
      testing::BatchFakeSite batch;
      batch.pages = together.site.pages;
      batch.Add(Url(SitePageKind::ClubGames, 520, 23), games);
      together.context.source = &batch;
      together.skipIntertoto = skip;
      ASSERT_TRUE(together.Run().ok());

      EXPECT_EQ(All(together.staging), All(sequential.staging));
      EXPECT_NE(All(together.staging), All(Stale()));
      EXPECT_EQ(together.progress, sequential.progress);
      // One batch of all seven pages, needed or not; one page after another asks for the
      // season before only when it is needed.
      EXPECT_EQ(batch.batches, std::vector<std::size_t>{7});
      EXPECT_EQ(batch.asked.size(), 7u);
      EXPECT_EQ(sequential.site.asked.size(), games == gamesPages[1] ? 6u : 7u);
    }
  }
}

// The season before goes out with the other pages whether it is needed or not. Not needed (six
// games this season), whatever became of it changes nothing; needed, its failure is the
// collection's, told before the opponent's pages, as one page after another tells it.
TEST(Collect, TheSeasonBeforeCountsOnlyWhenItIsNeeded) {
  const std::string before = Url(SitePageKind::ClubGames, 520, 22);
  const struct {
    const char* what;
    bool needed;
    bool batch;
    const char* opponentFails;  // "" for none
  } cases[] = {
      {"not needed, side by side", false, true, ""},
      {"not needed, one after another", false, false, ""},
      {"needed, side by side", true, true, ""},
      {"needed, side by side, the opponent failing too", true, true, "турнир"},
      {"needed, one after another, the opponent failing too", true, false, "база"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool comes : {true, false}) {
      SiteRun run;
      testing::BatchFakeSite batch;
      if (!c.needed) run.site.Add(Url(SitePageKind::ClubGames, 520, 23), HomeWins(6));
      const std::string opponentPage = std::string(c.opponentFails) == "турнир"
                                           ? Url(SitePageKind::ClubTournament, 733, 23)
                                           : Url(SitePageKind::ClubBase, 733, 23);
      if (*c.opponentFails) run.site.Fail(opponentPage, "opponent");
      if (!comes) run.site.Fail(before, "сайт ответил HTTP 503");
      batch.pages = run.site.pages;
      if (c.batch) run.context.source = &batch;
      const CollectOutcome o = run.Run();

      SiteRun reference;  // the same pages, the season before coming
      if (!c.needed) reference.site.Add(Url(SitePageKind::ClubGames, 520, 23), HomeWins(6));
      if (*c.opponentFails) reference.site.Fail(opponentPage, "opponent");
      const CollectOutcome expected = reference.Run();

      if (c.needed && !comes) {
        ASSERT_FALSE(o.ok());
        EXPECT_EQ(o.failure->page, "матчи клуба 520 в сезоне 22");
        EXPECT_EQ(o.failure->url, before);
        EXPECT_EQ(o.failure->reason, "сайт ответил HTTP 503");
        EXPECT_EQ(run.progress.back(), 30);
        EXPECT_EQ(All(run.staging), All(Stale()));
      } else {
        ASSERT_EQ(o.ok(), expected.ok());
        if (!o.ok()) {
          EXPECT_EQ(o.failure->reason, "opponent");
        }
        EXPECT_EQ(run.progress, reference.progress);
        EXPECT_EQ(All(run.staging), All(reference.staging));
      }
      const std::vector<std::string>& asked = c.batch ? batch.asked : run.site.asked;
      EXPECT_EQ(std::count(asked.begin(), asked.end(), before), c.needed || c.batch ? 1 : 0);
    }
  }
}

TEST(Collect, AFailingPageInTheMiddleOfABatchChangesNothing) {
  SiteRun run;
  testing::BatchFakeSite batch;
  batch.pages = run.site.pages;
  batch.Fail(Url(SitePageKind::ClubBase, 520, 23), "сайт ответил HTTP 500");
  run.context.source = &batch;
  const CollectOutcome o = run.Run();
  ASSERT_FALSE(o.ok());
  EXPECT_EQ(o.failure->page, "база клуба 520");
  EXPECT_EQ(All(run.staging), All(Stale()));
  EXPECT_EQ(run.progress, (std::vector<int>{0, 10, 20}));
  EXPECT_EQ(batch.asked.size(), 7u);  // all went out together, and nothing after them
}

TEST(Collect, AnAddressTooLongForAPageStopsThere) {
  SiteRun run;
  // Short enough for the first three pages, not for the games page.
  run.context.address = "http://" + std::string(140, 'a');
  const struct {
    SitePageKind kind;
    const char* file;
  } first[] = {{SitePageKind::LeagueRatings, "ratings.htm"},
               {SitePageKind::ClubTournament, "tourn-520.htm"},
               {SitePageKind::ClubBase, "base-520.htm"}};
  for (const auto& page : first) {
    run.site.Add(*PageUrl(run.context.address, page.kind, 520, 23), Fixture(page.file));
  }
  const CollectOutcome o = run.Run();
  ASSERT_FALSE(o.ok());
  EXPECT_EQ(o.failure->page, "матчи клуба 520 в сезоне 23");
  EXPECT_EQ(run.site.asked.size(), 3u);
  EXPECT_EQ(o.failure->url, "");
  EXPECT_EQ(o.failure->reason, "адрес страницы длиннее 199 знаков");
  EXPECT_EQ(All(run.staging), All(Stale()));
}

// A page that came but holds nothing usable stops the collection as a page that did not come:
// the staging stays, and the failure says the page holds no data.
TEST(Collect, APageWithoutItsDataStopsAndLeavesTheStaging) {
  const std::string portal = "<html><body>Войдите в сеть Wi-Fi</body></html>";
  const std::string ratingsNan = Utf8ToCp1251("<tr><td>1</td><td>nan</td></tr>");
  const struct {
    SitePageKind kind;
    int32_t club;
    std::string body;
    const char* reason;
  } cases[] = {
      {SitePageKind::LeagueRatings, 520, "", "на ней нет данных этой страницы"},
      {SitePageKind::LeagueRatings, 520, portal, "на ней нет данных этой страницы"},
      {SitePageKind::LeagueRatings, 520, ratingsNan, "на ней вместо чисел nan или бесконечность"},
      {SitePageKind::ClubTournament, 520, "garbage", "на ней нет данных этой страницы"},
      {SitePageKind::ClubBase, 520, portal, "на ней нет данных этой страницы"},
      {SitePageKind::ClubGames, 520, portal, "на ней нет данных этой страницы"},
      {SitePageKind::ClubTournament, 733, "", "на ней нет данных этой страницы"},
      {SitePageKind::ClubBase, 733, "<p>нет данных</p>", "на ней нет данных этой страницы"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(PageTitle(c.kind, c.club, 23));
    SiteRun run;
    run.site.Add(Url(c.kind, c.club, 23), c.body);
    const CollectOutcome o = run.Run();
    ASSERT_FALSE(o.ok());
    EXPECT_EQ(o.failure->page, PageTitle(c.kind, c.club, 23));
    EXPECT_EQ(o.failure->url, Url(c.kind, c.club, 23));
    EXPECT_EQ(o.failure->reason, c.reason);
    EXPECT_TRUE(o.failure->noData);
    EXPECT_EQ(All(run.staging), All(Stale()));
  }
}

// The site's tournament page of a club it does not know: the division table without the club.
TEST(Collect, AnOpponentTheSiteDoesNotKnowStops) {
  SiteRun run;
  std::string page = Fixture("tourn-733.htm");
  const std::string link = "cuid=733";
  for (std::size_t at = page.find(link); at != std::string::npos; at = page.find(link)) {
    page.replace(at, link.size(), "cuid=999");
  }
  run.site.Add(Url(SitePageKind::ClubTournament, 733, 23), page);
  const CollectOutcome o = run.Run();
  ASSERT_FALSE(o.ok());
  EXPECT_EQ(o.failure->page, "турнир клуба 733");
  EXPECT_TRUE(o.failure->noData);
  EXPECT_EQ(All(run.staging), All(Stale()));
}

TEST(Collect, GivingUpAPageIsAFailureToo) {
  SiteRun run;
  run.context.whileLoading = [] { return false; };
  const CollectOutcome o = run.Run();
  ASSERT_FALSE(o.ok());
  EXPECT_EQ(o.failure->reason, "given up");
  EXPECT_EQ(run.site.asked.size(), 1u);
}

TEST(StagingIntoRecord, EachValueAsTheRecordKeepsIt) {
  TScrapeStaging s;
  s.OwnPlace = 7;
  s.OpponentPlace = 2;
  std::strcpy(s.OpponentName, Utf8ToCp1251("Торпедо").c_str());
  s.OwnSS14 = 95.31;
  s.OpponentSS14 = 101.25;
  s.OwnSZ17 = 21.4;
  s.OpponentSZ17 = 30.2;
  s.LeagueSS14 = 93.795625;
  s.LastHomeResult = 1;
  s.LastHomePressing = 3;
  s.LastHomeFormation = 7;
  s.LastFive[0] = {1, 2, 0};
  s.LastFive[1] = {2, 1, 1};
  s.LastFive[2] = {0, 4, 4};
  s.OpponentDivision = 2;
  s.OpponentDivisionPlace = 5;
  s.StadiumSeats = 45999;
  s.Marketing = 4;
  s.FanClub = 3;
  s.GuestFanClub = 2;

  TMatchRecord m;
  std::memset(&m, 0x5A, sizeof m);
  const TMatchRecord before = m;
  StoreStagingInRecord(s, m);
  EXPECT_EQ(m.OwnPlace, 7);
  EXPECT_EQ(m.OpponentPlace, 2);
  EXPECT_STREQ(m.OpponentName, Utf8ToCp1251("Торпедо").c_str());
  EXPECT_EQ(m.OpponentName[8], 0x5A);  // the bytes after the terminator stay
  EXPECT_EQ(m.OwnSS14, 95.31);
  EXPECT_EQ(m.OpponentSS14, 101.25);
  EXPECT_EQ(m.OwnSZ17, 21.4);
  EXPECT_EQ(m.OpponentSZ17, 30.2);
  EXPECT_EQ(m.LeagueSS14, 93.795625);
  EXPECT_EQ(m.LastHomeResult, 0);     // "В"
  EXPECT_EQ(m.LastHomePressing, 2);   // "Н"
  EXPECT_EQ(m.LastHomeFormation, 6);  // "4-4-2"
  const int32_t games[5][3] = {{1, 2, 0}, {0, 1, 1}, {0, 4, 4}, {0, 0, 0}, {0, 0, 0}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(m.RecentGames[k].AtHome, games[k][0]) << k;
    EXPECT_EQ(m.RecentGames[k].GoalsFor, games[k][1]) << k;
    EXPECT_EQ(m.RecentGames[k].GoalsAgainst, games[k][2]) << k;
  }
  EXPECT_EQ(m.OpponentSuccess, 20);  // "Д2-5м"
  EXPECT_EQ(m.Stadium, 45);
  EXPECT_EQ(m.Marketing, 4);
  EXPECT_EQ(m.FanClub, 3);
  EXPECT_EQ(m.GuestFanClub, 2);
  // What the site does not supply.
  EXPECT_EQ(std::memcmp(&m.Weather, &before.Weather, 3), 0);  // Weather, Price, Tournament
  EXPECT_EQ(m.Status, before.Status);
  EXPECT_EQ(m.FairPlayCount, before.FairPlayCount);
  EXPECT_EQ(m.Attendance, before.Attendance);
  EXPECT_EQ(m.Skip, before.Skip);
  EXPECT_EQ(std::memcmp(m.Unused4, before.Unused4, 4), 0);
}

TEST(StagingIntoRecord, ValuesOutsideTheListsKeepTheirLowEightBits) {
  struct Case {
    int32_t division, place, seats, result;
    int8_t success;
    uint8_t stadium;
    int8_t resultIndex;
  } const cases[] = {
      {2, 5, 45000, 1, 20, 45, 0},        {3, 16, 999, 3, 47, 0, 2},
      {0, 0, 0, 0, -17, 0, -1},       // nothing read: no item, as the record always got it
      {1, 16, 300000, 2, 15, 44, 1},  // 300 thousand seats wrap to 44
      {9, 9, -45999, 300, -120, 211, 43},
  };
  for (const Case& c : cases) {
    TScrapeStaging s;
    s.OpponentDivision = c.division;
    s.OpponentDivisionPlace = c.place;
    s.StadiumSeats = c.seats;
    s.LastHomeResult = c.result;
    TMatchRecord m{};
    StoreStagingInRecord(s, m);
    EXPECT_EQ(m.OpponentSuccess, c.success) << c.division << "/" << c.place;
    EXPECT_EQ(m.Stadium, c.stadium) << c.seats;
    EXPECT_EQ(m.LastHomeResult, c.resultIndex) << c.result;
  }
}

// A value the record cannot hold stops the collection; the message names it and its page.
TEST(StagingOutOfRange, NamesTheValueAndItsPage) {
  SiteRun run;
  ASSERT_TRUE(run.Run().ok());
  const TScrapeStaging good = run.staging;
  const CollectIds ids{520, 733, 23};
  EXPECT_EQ(StagingOutOfRange(good, ids), std::nullopt);

  const struct {
    void (*spoil)(TScrapeStaging&);
    const char* page;
    const char* what;
  } cases[] = {
      {[](TScrapeStaging& s) { s.StadiumSeats = 300000; }, "турнир клуба 520",
       "стадион на 300000 мест, а матч хранит стадион от 1 до 255 тыс. мест"},
      {[](TScrapeStaging& s) { s.StadiumSeats = -1000; }, "турнир клуба 520",
       "стадион на -1000 мест, а матч хранит стадион от 1 до 255 тыс. мест"},
      {[](TScrapeStaging& s) { s.StadiumSeats = 999; }, "турнир клуба 520",
       "стадион на 999 мест, а матч хранит стадион от 1 до 255 тыс. мест"},
      {[](TScrapeStaging& s) { s.OpponentSS14 = -99999; }, "турнир клуба 733",
       "СС-14 -99999, а матч хранит такие числа больше 0 и до 1000"},
      {[](TScrapeStaging& s) { s.OwnSS14 = 1e308; }, "турнир клуба 520",
       "СС-14 1e+308, а матч хранит такие числа больше 0 и до 1000"},
      {[](TScrapeStaging& s) { s.OwnSZ17 = 0; }, "турнир клуба 520",
       "СЗ-17 0, а матч хранит такие числа больше 0 и до 1000"},
      {[](TScrapeStaging& s) { s.OpponentSZ17 = 9.9e307; }, "турнир клуба 733",
       "СЗ-17 9.9e+307, а матч хранит такие числа больше 0 и до 1000"},
      {[](TScrapeStaging& s) { s.LeagueSS14 = -6.25e306; }, "рейтинги СС-14 лиги",
       "средняя СС-14 лиги -6.25e+306, а матч хранит такие числа больше 0 и до 1000"},
      {[](TScrapeStaging& s) { s.LeagueSS14 = 1000.5; }, "рейтинги СС-14 лиги",
       "средняя СС-14 лиги 1000.5, а матч хранит такие числа больше 0 и до 1000"},
      {[](TScrapeStaging& s) { s.OwnPlace = 49; }, "турнир клуба 520",
       "место по СС-14 49, а матч хранит места от 1 до 48"},
      {[](TScrapeStaging& s) { s.OpponentPlace = 0; }, "турнир клуба 733",
       "место по СС-14 0, а матч хранит места от 1 до 48"},
      {[](TScrapeStaging& s) { s.OpponentDivision = 9; }, "турнир клуба 733",
       "дивизион 9 и место в нём 5 соперника"},
      {[](TScrapeStaging& s) { s.Marketing = 128; }, "база клуба 520", "уровень маркетинга 128"},
      {[](TScrapeStaging& s) { s.GuestFanClub = -129; }, "база клуба 733",
       "уровень фан-клуба -129"},
      {[](TScrapeStaging& s) { s.LastHomeFormation = 300; }, "матчи клуба 520",
       "схема последнего домашнего матча 299"},
  };
  for (const auto& c : cases) {
    TScrapeStaging s = good;
    c.spoil(s);
    const auto problem = StagingOutOfRange(s, ids);
    ASSERT_TRUE(problem.has_value()) << c.what;
    EXPECT_EQ(problem->page, c.page);
    EXPECT_EQ(problem->what, c.what);
  }
  // The edges themselves fit.
  TScrapeStaging edge = good;
  edge.StadiumSeats = 255999;
  edge.OwnSS14 = 1000;
  edge.OpponentSZ17 = 0.01;
  edge.OwnPlace = 48;
  edge.OpponentPlace = 1;
  EXPECT_EQ(StagingOutOfRange(edge, ids), std::nullopt);
}

}  // namespace
}  // namespace zardi
