#pragma once

#include <cstdint>
#include <string_view>

#include "site/page_kind.h"
#include "site/staging.h"

namespace zardi {

// The scrapers of the four page kinds. Each takes a page text as MakePageText makes it and
// writes what it finds into the staging record, the side choosing the fields (some values are
// kept for one side only); a marker that is missing leaves what depends on it as it was. An
// empty text changes nothing.

// What a scraper made of its page: how many of its markers it found, and whether every figure it
// read is a finite number. A page with no marker of its kind (an empty page, another site's, the
// site's answer for a club it does not know) or with a figure such as "nan" holds nothing to fill
// a match with.
struct PageFindings {
  int markers = 0;
  bool finite = true;
  bool Usable() const { return markers > 0 && finite; }
};

// The league's average СС-14 (own side only).
PageFindings ParseLeagueRatings(std::string_view text, ClubSide side, TScrapeStaging& staging);

// Stadium, СС-14 with the place by it and СЗ-17 of the own club; division, name, division place,
// СС-14, place and СЗ-17 of the opponent, whose club id finds its row in the division table.
// For the opponent, a page without the club's row in the division table is not the club's page.
// The name is found in `text` and read at the same place from `asSent`, the page's bytes before
// their capitals were made small (PageTextBytes), so that it keeps the site's own letters; an
// `asSent` that is not the same length as `text` is not that page's, and the name comes from
// `text`.
PageFindings ParseClubTournament(std::string_view text, std::string_view asSent, ClubSide side,
                                 int32_t clubId, TScrapeStaging& staging);

// The levels of the marketing centre (own side only) and of the fan club.
PageFindings ParseClubBase(std::string_view text, ClubSide side, TScrapeStaging& staging);

struct GamesPageResult {
  // How many entries of LastFive are filled now.
  int fillCount = 0;
  // Whether the page had a counted home game, which then gave the last home game's values.
  bool homeGameFound = false;
  // The table's first row counts as the page's marker, played or not.
  PageFindings found;
};

// The own club's games of one season (own side only): the newest games appended to LastFive
// from `fillCount` on, leaving out Intertoto defeats when `skipIntertotoDefeats`, and the last
// home game.
GamesPageResult ParseClubGames(std::string_view text, ClubSide side, int fillCount,
                               bool skipIntertotoDefeats, TScrapeStaging& staging);

// The scraper of `kind` on a page's `text` (MakePageText) and its bytes as sent (PageTextBytes);
// returns the new fill count of LastFive (unchanged but for ClubGames). `found`, when given,
// tells what the scraper made of the page.
int ParseSitePage(std::string_view text, std::string_view asSent, SitePageKind kind, ClubSide side,
                  int32_t clubId, int fillCount, bool skipIntertotoDefeats, TScrapeStaging& staging,
                  PageFindings* found = nullptr);

}  // namespace zardi
