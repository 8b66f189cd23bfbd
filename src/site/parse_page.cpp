#include "site/page_parsers.h"

namespace zardi {

int ParseSitePage(std::string_view text, SitePageKind kind, ClubSide side, int32_t clubId,
                  int fillCount, bool skipIntertotoDefeats, TScrapeStaging& staging) {
  switch (kind) {
    case SitePageKind::LeagueRatings:
      ParseLeagueRatings(text, side, staging);
      break;
    case SitePageKind::ClubTournament:
      ParseClubTournament(text, side, clubId, staging);
      break;
    case SitePageKind::ClubBase:
      ParseClubBase(text, side, staging);
      break;
    case SitePageKind::ClubGames:
      return ParseClubGames(text, side, fillCount, skipIntertotoDefeats, staging).fillCount;
  }
  return fillCount;
}

}  // namespace zardi
