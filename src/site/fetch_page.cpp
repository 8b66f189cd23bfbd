#include "site/fetch_page.h"

#include "site/page_parsers.h"
#include "site/page_text.h"

namespace zardi::site {

PageOutcome FetchSitePage(const SiteContext& site, TScrapeStaging& staging, ClubSide side,
                          SitePageKind kind, int32_t clubId, int32_t season, int filledCount) {
  PageOutcome outcome;
  outcome.fillCount = filledCount;
  const std::string title = PageTitle(kind, clubId, season);
  const std::optional<std::string> url = PageUrl(site.address, kind, clubId, season);
  if (!url) {
    outcome.failure = PageFailure{
        title, {}, "адрес страницы длиннее " + std::to_string(kMaxUrlLength) + " знаков"};
    return outcome;
  }
  if (site.source == nullptr) {
    outcome.failure = PageFailure{title, *url, "программе не дан источник страниц"};
    return outcome;
  }
  PageRequest request;
  request.url = *url;
  request.timeoutSeconds = site.timeoutSeconds;
  request.whileLoading = site.whileLoading;
  const PageResponse response = site.source->Fetch(request);
  if (!response.ok) {
    outcome.failure = PageFailure{title, *url, response.reason};
    return outcome;
  }
  const std::string text = MakePageText(response.bytes);
  if (kind == SitePageKind::ClubGames) {
    const bool skip = site.skipIntertotoDefeats ? site.skipIntertotoDefeats() : false;
    const GamesPageResult games = ParseClubGames(text, side, filledCount, skip, staging);
    outcome.fillCount = games.fillCount;
    outcome.homeGameFound = games.homeGameFound;
  } else {
    outcome.fillCount = ParseSitePage(text, kind, side, clubId, filledCount, false, staging);
  }
  return outcome;
}

}  // namespace zardi::site
