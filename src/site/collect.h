#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "season/season.h"
#include "site/fetch_page.h"
#include "site/staging.h"

namespace zardi {

struct CollectIds {
  int32_t ownClubId = 0;
  int32_t opponentId = 0;
  int32_t season = 0;
};

struct CollectOutcome {
  // The first page that did not come; nothing else was read after it.
  std::optional<PageFailure> failure;
  bool ok() const { return !failure; }
};

// The pages of one collection, in order: the league ratings, the own club's tournament page,
// base and games of the season (and of the season before while fewer than five games were
// found), then the opponent's tournament page and base. `progress` is told 0 first and then 10
// more after each of the six steps as it is parsed. The six pages and the season before are
// asked for together (the source's FetchAll), the season before as a page that may turn out not
// to be wanted: it is used only when the games page has fewer than five games, and when it is
// not, neither its coming nor its failure matters. The pages are parsed in the order above, and
// the failure is the first page in that order that did not come, as if they had been read one
// after another. The staging record takes the pages' values only when every page came; after a
// failure it is as it was.
CollectOutcome CollectSitePages(const SiteContext& site, const CollectIds& ids,
                                TScrapeStaging& staging, const std::function<void(int)>& progress);

// A value of the staging record that its field of the match record cannot hold or that no club
// has (an СС-14, СЗ-17 or league mean that is not above 0 and at most 1000, a stadium outside 1 to
// 255 thousand seats, a place by СС-14 outside 1..48, an index or a level outside a byte): what
// it is, in words for the user, and the page it came from. Nothing when every value fits, so that
// StoreStagingInRecord keeps every value as it came.
struct StagingProblem {
  std::string page;
  std::string what;
};
std::optional<StagingProblem> StagingOutOfRange(const TScrapeStaging& staging,
                                                const CollectIds& ids);

// The staging values into a match record, as the collect command stores them: places, name (at
// most 39 characters; the bytes after its terminator stay), the five figures, the last home
// game as item indexes (code - 1), the five recent games with their home flags, the opponent's
// success index 16 * division + place - 17, the stadium in thousands of seats and the three
// levels; each byte field keeps the low 8 bits. The fields the site does not supply stay.
void StoreStagingInRecord(const TScrapeStaging& staging, TMatchRecord& record);

}  // namespace zardi
