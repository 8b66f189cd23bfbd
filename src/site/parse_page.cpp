/*
 * Hands a page's text to the parser for its kind, which fills the shared staging record, and
 * returns the running fill count with that parser's findings.
 */
#include "site/page_parsers.h"

namespace zardi {

int ParseSitePage(std::string_view text, std::string_view asSent, SitePageKind kind, ClubSide side,
                  int32_t clubId, int fillCount, bool skipIntertotoDefeats, TScrapeStaging& staging,
                  PageFindings* found) {
  PageFindings findings;
  switch (kind) {
    case SitePageKind::LeagueRatings:
      findings = ParseLeagueRatings(text, side, staging);
      break;
    case SitePageKind::ClubTournament:
      findings = ParseClubTournament(text, asSent, side, clubId, staging);
      break;
    case SitePageKind::ClubBase:
      findings = ParseClubBase(text, side, staging);
      break;
    case SitePageKind::ClubGames: {
      const GamesPageResult games =
          ParseClubGames(text, side, fillCount, skipIntertotoDefeats, staging);
      findings = games.found;
      // Overwrites the by-value parameter, so the other kinds return the caller's count unchanged.
      fillCount = games.fillCount;
      break;
    }
  }
  // Null suits a caller that needs only the count; staging is already filled by then.
  if (found != nullptr) *found = findings;
  return fillCount;
}

}  // namespace zardi
