#include "site/fetch_page.h"

#include "site/page_parsers.h"
#include "site/page_text.h"

namespace zardi {

PlannedPage PlanSitePage(const SiteContext& site, const SitePage& page) {
  PlannedPage planned;
  const std::string title = PageTitle(page.kind, page.clubId, page.season);
  const std::optional<std::string> url = PageUrl(site.address, page.kind, page.clubId, page.season);
  // The address is checked before the source, so a failure over its length carries an empty url,
  // while one over a missing source still shows the URL.
  if (!url) {
    planned.failure = PageFailure{
        title, {}, "адрес страницы длиннее " + std::to_string(kMaxUrlLength) + " знаков"};
    return planned;
  }
  if (site.source == nullptr) {
    planned.failure = PageFailure{title, *url, "программе не дан источник страниц"};
    return planned;
  }
  planned.request.url = *url;
  planned.request.timeoutSeconds = site.timeoutSeconds;
  planned.request.whileLoading = site.whileLoading;
  return planned;
}

PageOutcome ParseSitePageResponse(const SiteContext& site, const SitePage& page,
                                  const PageResponse& response, TScrapeStaging& staging,
                                  int filledCount) {
  PageOutcome outcome;
  outcome.fillCount = filledCount;
  if (!response.ok) {
    outcome.failure = PageFailure{
        PageTitle(page.kind, page.clubId, page.season),
        PageUrl(site.address, page.kind, page.clubId, page.season).value_or(""), response.reason};
    return outcome;
  }
  const std::string text = MakePageText(response.bytes);
  // Scraped into a copy: a page that turns out to hold nothing usable changes nothing.
  TScrapeStaging scraped = staging;
  PageFindings found;
  if (page.kind == SitePageKind::ClubGames) {
    const bool skip = site.skipIntertotoDefeats ? site.skipIntertotoDefeats() : false;
    const GamesPageResult games = ParseClubGames(text, page.side, filledCount, skip, scraped);
    outcome.fillCount = games.fillCount;
    outcome.homeGameFound = games.homeGameFound;
    found = games.found;
  } else {
    outcome.fillCount = ParseSitePage(text, PageTextBytes(response.bytes), page.kind, page.side,
                                      page.clubId, filledCount, false, scraped, &found);
  }
  if (!found.Usable()) {
    outcome.fillCount = filledCount;
    outcome.homeGameFound = false;
    outcome.failure =
        PageFailure{PageTitle(page.kind, page.clubId, page.season),
                    PageUrl(site.address, page.kind, page.clubId, page.season).value_or(""),
                    found.markers == 0 ? "на ней нет данных этой страницы"
                                       : "на ней вместо чисел nan или бесконечность",
                    true};
    return outcome;
  }
  staging = scraped;
  return outcome;
}

}  // namespace zardi
