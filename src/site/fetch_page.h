#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "site/page_kind.h"
#include "site/page_source.h"
#include "site/staging.h"

namespace zardi {

// What one collection reads the site with.
struct SiteContext {
  PageSource* source = nullptr;
  // Scheme and host, as the setting site/address holds them.
  std::string address;
  int timeoutSeconds = 30;
  // The window's turn while a page loads (see PageRequest); false gives the page up.
  std::function<bool()> whileLoading;
  // Asked right before a games page is parsed: whether Intertoto defeats are left out.
  std::function<bool()> skipIntertotoDefeats;
};

// A page that did not come, and why, for the user.
struct PageFailure {
  std::string page;  // PageTitle
  std::string url;   // empty when no URL could be made
  std::string reason;
  // The page came, but held nothing to fill a match with.
  bool noData = false;
};

struct PageOutcome {
  int fillCount = 0;
  // ClubGames: the page had a home game (see GamesPageResult).
  bool homeGameFound = false;
  std::optional<PageFailure> failure;
};

// One page of a collection: whose, which kind, of which season.
struct SitePage {
  ClubSide side = ClubSide::Own;
  SitePageKind kind = SitePageKind::LeagueRatings;
  int32_t clubId = 0;
  int32_t season = 0;
};

// The request for `page`, or why there can be none (no URL within the length limit, no page
// source): then `failure` is set.
struct PlannedPage {
  PageRequest request;
  std::optional<PageFailure> failure;
};
PlannedPage PlanSitePage(const SiteContext& site, const SitePage& page);

// Scrapes a page that came (or records that it did not) into `staging`; `filledCount` entries
// of LastFive are filled before it. A response that is not ok is a failure and leaves `staging`
// as it was.
PageOutcome ParseSitePageResponse(const SiteContext& site, const SitePage& page,
                                  const PageResponse& response, TScrapeStaging& staging,
                                  int filledCount);

}  // namespace zardi
